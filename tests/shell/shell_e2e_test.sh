#!/usr/bin/env bash
# End to end on a virtual X screen: the screen check, the program-information
# dialog and the help window of the shell's demo program.
#   shell_e2e_test.sh DEMO_PROGRAM HELP_FILE SCREENSHOT_DIR
source "$(dirname "$0")/e2e_lib.sh"

demo=$1
help_file=$2
shots=$3

# A screen below 800 by 600 gets the error box, nothing else, and exit code 0.
for size in 799x600 800x599; do
    e2e_start_xvfb "$size"
    e2e_new_workdir
    e2e_start "$demo" about
    box=$(e2e_wait_window '^Fehler$')
    e2e_screenshot "$shots/screen-$size.png"
    e2e_no_window '^Programminfo$' || e2e_fail "$size: the dialog came up on a small screen"
    e2e_key "$box" Return
    e2e_wait_exit 20
    [[ $E2E_STATUS == 0 ]] || e2e_fail "$size: exit code $E2E_STATUS"
    e2e_stop_xvfb
done

# 800 by 600 is enough: the dialog is centred on the screen and OK closes it.
for size in 800x600 1024x768; do
    e2e_start_xvfb "$size"
    e2e_new_workdir
    e2e_start "$demo" about
    about=$(e2e_wait_window '^Programminfo$')
    e2e_no_window '^Fehler$' || e2e_fail "$size: error box on a large enough screen"
    read -r x y w h < <(e2e_window_geometry "$about")
    [[ "$w $h" == "400 300" ]] || e2e_fail "$size: dialog is $w x $h"
    width=${size%x*} height=${size#*x}
    [[ $x == $(((width - 400) / 2)) && $y == $(((height - 300) / 2)) ]] ||
        e2e_fail "$size: dialog at $x,$y is not centred"
    e2e_screenshot "$shots/about-$size.png"
    xdotool mousemove --window "$about" $((358 + 14)) $((264 + 12))
    sleep 0.3 # the flat button draws its edge once the pointer is over it
    e2e_screenshot "$shots/about-hover-$size.png"
    e2e_click "$about" $((358 + 14)) $((264 + 12))
    e2e_wait_exit 20
    [[ $E2E_STATUS == 0 ]] || e2e_fail "$size: exit code $E2E_STATUS after OK"
    e2e_stop_xvfb
done

# The help window opens the help file of the current directory at its contents.
e2e_start_xvfb 1024x768
e2e_new_workdir
cp "$help_file" "$E2E_WORKDIR/"
e2e_start "$demo" help
e2e_wait_window '^Hilfe zu Tarv$' >/dev/null
sleep 0.5 # let the page paint before the picture is taken
e2e_screenshot "$shots/help-1024x768.png"
e2e_stop

echo "e2e: passed"
