#!/usr/bin/env bash
# The silent uninstall after a game was played, with the desktop shortcut
# (which a player must tick) and a file of the player's own in the program's
# folder: every file, folder, shortcut and key of the installer's is gone;
# the highscore list in %APPDATA%\Tarv and the player's file are kept.
#   uninstall_test.sh SHORTCUT_TARGET.exe SETUP.exe
set -euo pipefail
SHORTCUT_TARGET=$1
setup=$2
source "$(dirname "$0")/installer_lib.sh"

[[ -f $setup ]] || e2e_fail "no installer $setup: run scripts/windows first"
e2e_start_xvfb 1024x768
inst_new_prefix
appdata=$(inst_folder APPDATA)
desktop_link=$(inst_unix_path "$(inst_shell_folder Desktop)\\Tarv.lnk")
start_link=$(inst_unix_path "$(inst_shell_folder Programs)\\Tarv.lnk")
# A desktop shortcut from before is kept by an install: the player had ticked it.
mkdir -p "$(dirname "$desktop_link")"
: >"$desktop_link"
inst_silent_install "$setup"
[[ -s $desktop_link ]] || e2e_fail "the desktop shortcut was not made"
instdir="$(inst_folder LOCALAPPDATA)\\Programs\\Tarv"
unix_instdir=$(inst_unix_path "$instdir")
inst_start_game "$instdir\\tarv.exe" "$instdir"
list=$(inst_wait_list)
e2e_stop
cp "$list" "$E2E_SCRATCH/list"

inst_silent_uninstall
[[ ! -e $unix_instdir ]] || e2e_fail "left in the program's folder: $(cd "$unix_instdir" && find . | sort | tr '\n' ' ')"
[[ ! -e $start_link ]] || e2e_fail "the Start-menu shortcut is left"
[[ ! -e $desktop_link ]] || e2e_fail "the desktop shortcut is left"
cmp -s "$E2E_SCRATCH/list" "$list" || e2e_fail "the highscore list is gone or changed"
# NSIS's uninstaller runs from an empty folder of its own in %TEMP%, which it
# cannot remove while it runs; anything else there would be ours.
left=$(cd "$(inst_unix_path "$(inst_folder TEMP)")" && find . -mindepth 1 ! -regex '\./~nsu[A-Za-z0-9]*\.tmp' | sort)
[[ -z $left ]] || e2e_fail "left in %TEMP%: $left"

# A file of the player's own keeps the folder, and only that file is left.
inst_silent_install "$setup"
echo mine >"$unix_instdir/notes.txt"
inst_silent_uninstall
[[ $(cd "$unix_instdir" && find . -mindepth 1) == ./notes.txt ]] ||
    e2e_fail "after the uninstall the program's folder holds: $(cd "$unix_instdir" && find . -mindepth 1 | tr '\n' ' ')"
e2e_log "uninstalled: nothing of the installer's left, the list and the player's file kept"
