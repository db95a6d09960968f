#!/usr/bin/env bash
# An install over the previous build with a highscore list in place: an older
# version, packed here from the program folder with a file the new one no
# longer ships, is installed and played; the new installer, started while that
# game still runs, waits for it and replaces nothing under it; once the game
# has ended, the program is the new one, the dropped file gone, the list kept.
#   upgrade_test.sh SHORTCUT_TARGET.exe SETUP.exe PACKED_FOLDER BUILD_DIR VERSION
set -euo pipefail
SHORTCUT_TARGET=$1
setup=$2 packed=$3 build=$4 version=$5
source "$(dirname "$0")/installer_lib.sh"
package=$(cd "$here/../../assets/windows" && pwd)/package.sh

[[ -f $setup ]] || e2e_fail "no installer $setup: run scripts/windows first"
old="$E2E_SCRATCH/old"
cp -R "$packed" "$old"
echo "dropped since" >"$old/dropped.txt"
# Another program file: the bytes after a PE image do not change how it runs.
echo "previous build" >>"$old/tarv.exe"
# The older build's installer, unsigned: only its program counts here.
env -u TARV_SIGN_KEY -u TARV_SIGN_CERT bash "$package" --program "$old" --version 0.9 \
    --out "$E2E_SCRATCH/old-setup" "$build" >"$E2E_SCRATCH/package.log" 2>&1 ||
    { cat "$E2E_SCRATCH/package.log" >&2; e2e_fail "the previous build could not be packed"; }

e2e_start_xvfb 1024x768
inst_new_prefix
inst_silent_install "$E2E_SCRATCH/old-setup/Tarv-0.9-Setup.exe"
[[ $(inst_key_value DisplayVersion) == 0.9 ]] || e2e_fail "the previous build is not installed"
instdir="$(inst_folder LOCALAPPDATA)\\Programs\\Tarv"
unix_instdir=$(inst_unix_path "$instdir")
list=$(inst_unix_path "$(inst_folder APPDATA)\\Tarv\\Highscore.arv")
mkdir -p "$(dirname "$list")"
head -c 1300 /dev/urandom >"$list"
cp "$list" "$E2E_SCRATCH/list"

inst_start_game "$instdir\\tarv.exe" "$instdir"
wine "$setup" /S >/dev/null 2>&1 &
installer=$!
sleep 5
kill -0 "$installer" 2>/dev/null || e2e_fail "the installer did not wait for the running game"
cmp -s "$old/tarv.exe" "$unix_instdir/tarv.exe" || e2e_fail "tarv.exe was replaced while it ran"
[[ -f $unix_instdir/dropped.txt ]] || e2e_fail "files were removed while the game ran"
e2e_stop
status=0
timeout 60 tail --pid="$installer" -f /dev/null || e2e_fail "the installer did not go on once the game ended"
wait "$installer" || status=$?
((status == 0)) || e2e_fail "the installer ended with $status"

cmp -s "$packed/tarv.exe" "$unix_instdir/tarv.exe" || e2e_fail "tarv.exe is not the new one"
[[ ! -e $unix_instdir/dropped.txt ]] || e2e_fail "a file the new version does not ship is left"
[[ $(inst_key_value DisplayVersion) == "$version" ]] || e2e_fail "the key still names the old version"
cmp -s "$E2E_SCRATCH/list" "$list" || e2e_fail "the highscore list changed"
[[ -f $(inst_unix_path "$(inst_shell_folder Programs)\\Tarv.lnk") ]] ||
    e2e_fail "the Start-menu shortcut is gone"
e2e_log "the running game was waited for; program replaced, list kept"
