#!/usr/bin/env bash
# The portable zip: it holds the packed program folder, its folders and
# files, and nothing else, in sorted order; unpacked into a folder nobody can write to (a read-only bind
# mount, which stops root too), tarv.exe starts, greets, deals a game by keys
# and keeps its highscore list in %APPDATA%\Tarv.
#   zip_test.sh ZIP PACKED_FOLDER
set -euo pipefail
zip=$1 packed=$2
source "$(dirname "$0")/installer_lib.sh"

[[ -f $zip ]] || e2e_fail "no zip $zip: run scripts/windows first"
members=$(zipinfo -1 "$zip")
expected=$(cd "$packed" && find . \( -type d -printf 'Tarv/%P/\n' \) -o -printf 'Tarv/%P\n' |
    sed 's|^Tarv//$|Tarv/|' | LC_ALL=C sort)
[[ $members == "$expected" ]] || e2e_fail "the zip's members differ from the program folder: $(diff <(echo "$members") <(echo "$expected") | head)"

folder="$E2E_SCRATCH/unpacked"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
diff -r "$packed" "$folder/Tarv" >/dev/null || e2e_fail "the unpacked files differ from the packed ones"
e2e_make_read_only "$folder"

e2e_start_xvfb 1024x768
inst_new_prefix
E2E_WORKDIR="$folder/Tarv"
e2e_start wine "$folder/Tarv/tarv.exe"
about=$(e2e_wait_window '^Programminfo$' 60)
# Its OK button, where the Linux tests click it too.
e2e_click "$about" 372 276
main=$(e2e_wait_window "$GAME_WINDOW" 20)
waited=0
while ! e2e_no_window '^Programminfo$'; do
    ((waited++ < 50)) || e2e_fail "the greeting is still there after OK"
    sleep 0.1
done
# Sound off: the prefix has no sound device to tell of.
e2e_key "$main" alt+o
e2e_key "$main" e
sleep 0.5
import -window "$main" "$E2E_SCRATCH/before.png"
e2e_key "$main" alt+s
e2e_key "$main" n
sleep 1
import -window "$main" "$E2E_SCRATCH/dealt.png"
e2e_no_window '^(Fehler|Tarv)$' || e2e_fail "a message box came up"
differing=$(compare -metric AE "$E2E_SCRATCH/before.png" "$E2E_SCRATCH/dealt.png" null: 2>&1 || true)
((${differing%% *} > 1000)) || e2e_fail "the board did not change with a new deal ($differing pixels)"

inst_wait_list >/dev/null
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_stop
e2e_log "unpacked read-only, started, dealt; the list is in %APPDATA%\\Tarv"
