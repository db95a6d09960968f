#!/usr/bin/env bash
# End to end on a virtual X screen: the screen check and the help window of
# the shell's demo program.
#   shell_e2e_test.sh DEMO_PROGRAM HELP_FILE SCREENSHOT_DIR
source "$(dirname "$0")/e2e_lib.sh"

demo=$1
help_file=$2
shots=$3

# A screen below 800 by 600 gets the error box, nothing else, and exit code 0.
for size in 799x600 800x599; do
    e2e_start_xvfb "$size"
    e2e_new_workdir
    e2e_start "$demo"
    box=$(e2e_wait_window '^Fehler$')
    e2e_screenshot "$shots/screen-$size.png"
    e2e_no_window '^Hilfe zu Tarv$' || e2e_fail "$size: the program went on on a small screen"
    e2e_key "$box" Return
    e2e_wait_exit 20
    [[ $E2E_STATUS == 0 ]] || e2e_fail "$size: exit code $E2E_STATUS"
    e2e_stop_xvfb
done

# The help window opens the help file of the current directory at its contents.
for size in 800x600 1024x768; do
    e2e_start_xvfb "$size"
    e2e_new_workdir
    cp "$help_file" "$E2E_WORKDIR/"
    e2e_start "$demo"
    e2e_wait_window '^Hilfe zu Tarv$' >/dev/null
    e2e_no_window '^Fehler$' || e2e_fail "$size: error box on a large enough screen"
    sleep 0.5 # let the page paint before the picture is taken
    e2e_screenshot "$shots/help-$size.png"
    e2e_stop
    e2e_stop_xvfb
done

echo "e2e: passed"
