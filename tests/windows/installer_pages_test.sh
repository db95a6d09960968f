#!/usr/bin/env bash
# The installer and the uninstaller as a player clicks through them, with a
# picture of every page: the desktop shortcut ticked is made, "Tarv jetzt
# starten" starts the game; a second install while it runs stops at the box
# that asks to end Tarv and, cancelled there, changes nothing; the uninstaller
# removes both shortcuts. Clicks land where the pages' buttons lie in a window
# of the size the page has, as NSIS lays its dialogs out in dialog units.
#   installer_pages_test.sh SETUP.exe SCREENSHOT_DIR
set -euo pipefail
setup=$1 shots=$2
source "$(dirname "$0")/installer_lib.sh"

[[ -f $setup ]] || e2e_fail "no installer $setup: run scripts/windows first"
mkdir -p "$shots"
rm -f "$shots"/*.png

# The wizard's window: the largest of those whose names begin so (NSIS adds
# a page's own caption; its message boxes have the bare name).
wizard()
{
    local title=$1 id best="" area best_area=0
    for id in $(xdotool search --onlyvisible --name "^$title" 2>/dev/null); do
        read -r _ _ width height < <(e2e_window_geometry "$id")
        area=$((width * height))
        ((area <= best_area)) || { best=$id; best_area=$area; }
    done
    [[ -n $best ]] && echo "$best"
}

wait_wizard()
{
    local title=$1 waited=0 id
    until id=$(wizard "$title"); do
        ((waited++ < 300)) || e2e_fail "no window '$title' within 30 s"
        sleep 0.1
    done
    echo "$id"
}

# click WINDOW FX FY: a left click at that fraction of the window's size.
click()
{
    local id=$1 x y width height
    read -r _ _ width height < <(e2e_window_geometry "$id")
    x=$(awk -v f="$2" -v w="$width" 'BEGIN { printf "%d", f * w }')
    y=$(awk -v f="$3" -v h="$height" 'BEGIN { printf "%d", f * h }')
    xdotool mousemove --window "$id" "$x" "$y" click 1
}

# page WINDOW NAME: waits until the window's picture changes from the last
# one taken, then keeps the new one as NAME.
last_page=
page()
{
    local id=$1 name=$2 waited=0
    while :; do
        sleep 0.3
        import -window "$id" "$shots/$name.png" 2>/dev/null || true
        if [[ -s $shots/$name.png ]] && { [[ -z $last_page ]] || ! cmp -s "$last_page" "$shots/$name.png"; }; then
            # A page drawn in part: once more when it has settled.
            sleep 0.5
            import -window "$id" "$shots/$name.png"
            last_page="$shots/$name.png"
            e2e_log "page $name"
            return
        fi
        ((waited++ < 60)) || e2e_fail "the page after ${last_page##*/} did not come"
    done
}

# finish_page WINDOW NAME: waits until the wizard shows a page with the
# picture down its left side (the installing page, which comes between,
# lasts as long as the copying), then keeps it as NAME.
finish_page()
{
    local id=$1 name=$2 waited=0 shot="$E2E_SCRATCH/page.png" grey
    while :; do
        sleep 0.3
        grey=1
        if import -window "$id" "$shot" 2>/dev/null; then
            grey=$(convert "$shot" -colorspace Gray -format '%[fx:p{20,100}.r]' info:)
        fi
        awk -v g="$grey" 'BEGIN { exit !(g < 0.2) }' && break
        ((waited++ < 200)) || e2e_fail "no finish page after ${last_page##*/}"
    done
    page "$id" "$name"
}

# Where the wizard's buttons and the components' second box lie.
next_x=0.71 next_y=0.937 cancel_x=0.89 desktop_box_x=0.372 desktop_box_y=0.459

e2e_start_xvfb 1024x768
inst_new_prefix
desktop_link=$(inst_unix_path "$(inst_shell_folder Desktop)\\Tarv.lnk")
start_link=$(inst_unix_path "$(inst_shell_folder Programs)\\Tarv.lnk")
instdir="$(inst_folder LOCALAPPDATA)\\Programs\\Tarv"

wine "$setup" >/dev/null 2>&1 &
installer=$!
w=$(wait_wizard "Installation von Tarv")
page "$w" 1-welcome
click "$w" $next_x $next_y
page "$w" 2-components
click "$w" $desktop_box_x $desktop_box_y
page "$w" 3-components-desktop-ticked
click "$w" $next_x $next_y
page "$w" 4-directory
click "$w" $next_x $next_y
finish_page "$w" 5-finish
[[ -f $desktop_link ]] || e2e_fail "the ticked desktop shortcut was not made"
[[ -f $start_link ]] || e2e_fail "no Start-menu shortcut"
# "Tarv jetzt starten" is ticked: finishing starts the game.
click "$w" $next_x $next_y
timeout 20 tail --pid="$installer" -f /dev/null || e2e_fail "the installer did not end"
game=$(e2e_wait_window "$GAME_WINDOW" 60)
e2e_log "the finish page started the game"

# A second install while the game runs.
unix_exe=$(inst_unix_path "$instdir\\tarv.exe")
cp "$unix_exe" "$E2E_SCRATCH/tarv.exe"
last_page=
wine "$setup" >/dev/null 2>&1 &
installer=$!
w=$(wait_wizard "Installation von Tarv")
page "$w" 6-again-welcome
click "$w" $next_x $next_y
page "$w" 6-again-components
click "$w" $next_x $next_y
page "$w" 6-again-directory
click "$w" $next_x $next_y
box=
waited=0
until [[ -n $box ]]; do
    ((waited++ < 100)) || e2e_fail "no box asking to end the running Tarv"
    sleep 0.1
    for id in $(xdotool search --onlyvisible --name '^Installation von Tarv' 2>/dev/null); do
        [[ $id == "$w" ]] || box=$id
    done
done
sleep 0.5
import -window root "$shots/7-tarv-still-running.png"
# Its buttons: "Wiederholen" and, on the right, "Abbrechen".
click "$box" 0.72 0.79
status=0
timeout 20 tail --pid="$installer" -f /dev/null || e2e_fail "the installer did not end when cancelled"
wait "$installer" || status=$?
((status == 2)) || e2e_fail "the cancelled installer ended with $status, not 2"
cmp -s "$E2E_SCRATCH/tarv.exe" "$unix_exe" || e2e_fail "tarv.exe changed under the running game"
xdotool search --onlyvisible --name "$GAME_WINDOW" >/dev/null || e2e_fail "the game is gone"
wine taskkill /f /im tarv.exe >/dev/null 2>&1 || true

last_page=
wine "$(inst_unix_path "$instdir\\uninstall.exe")" >/dev/null 2>&1 &
w=$(wait_wizard "Deinstallation von Tarv")
page "$w" 8-uninstall-confirm
click "$w" $next_x $next_y
finish_page "$w" 9-uninstall-finish
click "$w" $next_x $next_y
timeout 30 wineserver -w || e2e_fail "the uninstaller did not end"
[[ ! -e $desktop_link && ! -e $start_link ]] || e2e_fail "a shortcut is left after the uninstall"
e2e_log "every page shown; pictures in $shots"
