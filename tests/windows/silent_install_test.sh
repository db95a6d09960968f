#!/usr/bin/env bash
# A silent install into a fresh Windows user: every packed file in place, byte
# for byte, the Start-menu shortcut and what it starts, the uninstall key and
# each value; then the game started through the shortcut's target shows its
# window and writes its highscore list into %APPDATA%\Tarv.
#   silent_install_test.sh SHORTCUT_TARGET.exe SETUP.exe PACKED_FOLDER VERSION
set -euo pipefail
SHORTCUT_TARGET=$1
setup=$2 packed=$3 version=$4
source "$(dirname "$0")/installer_lib.sh"

[[ -f $setup ]] || e2e_fail "no installer $setup: run scripts/windows first"
e2e_start_xvfb 1024x768
inst_new_prefix
inst_silent_install "$setup"

localappdata=$(inst_folder LOCALAPPDATA)
appdata=$(inst_folder APPDATA)
instdir="$localappdata\\Programs\\Tarv"
unix_instdir=$(inst_unix_path "$instdir")
while IFS= read -r -d '' file; do
    cmp -s "$packed/$file" "$unix_instdir/$file" || e2e_fail "installed $file differs from the packed one"
done < <(cd "$packed" && find . -type f -printf '%P\0')
# Nothing but the packed files and the uninstaller.
extra=$(diff <(cd "$packed" && find . -type f -printf '%P\n' | sort) \
             <(cd "$unix_instdir" && find . -type f -printf '%P\n' | sort) | grep '^>' || true)
[[ $extra == '> uninstall.exe' ]] || e2e_fail "installed files besides the packed ones: $extra"

link="$(inst_shell_folder Programs)\\Tarv.lnk"
shortcut=$(inst_shortcut "$link")
[[ $shortcut == "$instdir\\tarv.exe||$instdir" ]] || e2e_fail "the Start-menu shortcut starts '$shortcut'"
[[ ! -e $(inst_unix_path "$(inst_shell_folder Desktop)\\Tarv.lnk") ]] ||
    e2e_fail "a desktop shortcut that nobody ticked"

# name|expected value
while IFS='|' read -r name expected; do
    actual=$(inst_key_value "$name")
    [[ $actual == "$expected" ]] || e2e_fail "uninstall key: $name is '$actual', not '$expected'"
done <<EOF
DisplayName|Tarv
DisplayVersion|$version
Publisher|Tarv-Team
DisplayIcon|$instdir\\tarv.exe,0
InstallLocation|$instdir
UninstallString|"$instdir\\uninstall.exe"
QuietUninstallString|"$instdir\\uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF
# The size Windows shows: the packed files in KiB, within a rounding per file.
size=$(( $(inst_key_value EstimatedSize) ))
files=$(find "$packed" -type f | wc -l)
packed_kib=$(find "$packed" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
((size >= packed_kib && size <= packed_kib + files)) ||
    e2e_fail "EstimatedSize $size KiB for $packed_kib KiB in $files files"

target=${shortcut%%|*}
directory=${shortcut##*|}
inst_start_game "$target" "$directory"
list=$(inst_wait_list)
e2e_stop
e2e_log "installed, key and shortcut checked, the game started and wrote $list"
