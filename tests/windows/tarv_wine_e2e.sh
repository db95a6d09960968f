#!/usr/bin/env bash
# End to end under Wine on a virtual X screen: the Windows program folder's
# tarv.exe, started from another directory, in a Wine prefix of its own with a
# private PulseAudio server behind Wine's sound driver. The greeting, a deal by
# keys, a swap and a turn whose sounds are recorded from the server whole,
# every DLL of the folder loaded and none from elsewhere, the highscore list
# under %APPDATA%\Tarv, then Spiel, Beenden, Ja: exit status 0 and nothing on
# standard error.
#   tarv_wine_e2e.sh PROGRAM_FOLDER SOUND_PROBE SCREENSHOT_DIR
source "$(dirname "$0")/../shell/e2e_lib.sh"
source "$(dirname "$0")/../shell/board_shots.sh"
source "$(dirname "$0")/../ui/private_sound_server.sh"

folder=$(realpath "$1")
probe=$(realpath "$2")
shots=$3
mkdir -p "$shots"
for tool in wine wineserver xdotool parec convert compare x86_64-w64-mingw32-objdump; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/setup --tests --windows installs it)"
done

private_server_start pulseaudio "$E2E_SCRATCH/sound" || e2e_fail "no private PulseAudio server"
# Only the folder and Wine itself: nothing found through the test run's path.
unset WINEPATH
export WINEPREFIX=$E2E_SCRATCH/wine WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's own lines on standard error: only which DLLs it loaded, and whence,
# and what the program sends to a debugger (Qt's messages, without a console).
export WINEDEBUG=-all,+loaddll,+debugstr
# On a failure, what the game and Wine said besides the loader's lines.
program_said() { grep -avE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" 2>/dev/null | tail -n 20 >&2 || true; }
# Without errexit: (exit $status) would end the trap before the clean-up.
trap 'status=$?; set +e; ((status == 0)) || program_said; e2e_stop; wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
      private_server_stop; (exit $status); e2e_cleanup' EXIT
# The prefix is made with the screen up: made before it, the first program
# waited 10 s for Wine's RPC service, or for ever when it came right after
# the server.
e2e_start_xvfb 1024x768
mkdir -p "$WINEPREFIX"
wineserver -p
WINEDEBUG=-all wine wineboot --init </dev/null >/dev/null 2>&1

# Keys to the window with the focus, as a player types them.
keys() { xdotool key --delay 150 "$@"; sleep 0.7; }
tarv_main_window()
{
    main=$(e2e_wait_window '^Tarv V1.0$' 60)
    local x y w h
    read -r x y w h < <(e2e_window_geometry "$main")
    [[ $w == 640 ]] || e2e_fail "main window is $w pixels wide"
    menu_height=$((h - 480))
    origin_x=$x origin_y=$((y + menu_height))
}
step()
{
    local name=$1
    sleep 0.5
    e2e_screenshot "$shots/wine-$name.png"
    e2e_no_window '^(Fehler|Tarv)$' || e2e_fail "$name: a message box came up"
    tarv_cells "$shots/wine-$name.png" "$E2E_SCRATCH/$name"
    tarv_crop "$shots/wine-$name.png" 536 32 97 33 "$E2E_SCRATCH/$name-zug.png"
}
moves_counted() { ! tarv_same "$E2E_SCRATCH/$1-zug.png" "$E2E_SCRATCH/$2-zug.png"; }
differ() { ! tarv_same "$E2E_SCRATCH/$1-$2.png" "$E2E_SCRATCH/$1-$3.png"; }
# KEYS... are typed while the server's monitor is recorded; the recording must
# hold SOUND whole.
sounded()
{
    local sound=$1
    shift
    private_server_record "$E2E_SCRATCH/rec.raw" keys "$@" || e2e_fail "recording failed"
    "$probe" whole "$E2E_SCRATCH/rec.raw" "$(private_server_rate)" "$folder/$sound" ||
        e2e_fail "$sound was not played whole"
}

# Not from its own folder: the game finds its files there itself.
e2e_new_workdir
(cd "$E2E_WORKDIR" && exec wine "$folder/tarv.exe") >"$E2E_SCRATCH/program.out" 2>"$E2E_SCRATCH/program.err" &
E2E_PID=$!
about=$(e2e_wait_window '^Programminfo$' 60)
e2e_screenshot "$shots/wine-01-greeting.png"
e2e_key "$about" Return
tarv_main_window
step 02-greeted
for n in $(seq 16); do cp "$E2E_SCRATCH/02-greeted-$n.png" "$E2E_SCRATCH/empty-$n.png"; done

# Spiel, Neu by keys; then cell 5 (the first arrow shows the frame on cell 1)
# and a partner of it that holds another piece, found through rotor 1 or 2.
declare -A path_to=([2]="Left Up" [8]="Left Down" [3]="Right Up" [9]="Right Down")
xdotool windowfocus --sync "$main"
partner=
for deal in 1 2 3 4 5; do
    keys alt+s n
    step 03-dealt
    moves_counted 02-greeted 03-dealt || e2e_fail "the deal shows no move counter"
    for n in 2 8 3 9; do
        if differ 03-dealt 5 "$n"; then partner=$n; break; fi
    done
    [[ -z $partner ]] || break
done
[[ -n $partner ]] || e2e_fail "five deals without a partner of cell 5 that looks different"

keys Down Down
sounded Select.wav space
step 04-picked-up
read -r -a path <<<"${path_to[$partner]}"
keys "${path[@]}"
sounded Change.wav space
step 05-swapped
moves_counted 04-picked-up 05-swapped || e2e_fail "the swap did not count"
tarv_cell_moved 05-swapped 5 04-picked-up "$partner"
tarv_cell_moved 05-swapped "$partner" 04-picked-up 5

# Back to the rotor between them; Space turns it.
keys "$([[ $partner == [28] ]] && echo Down || echo Up)"
sounded Turn.wav space
step 06-turned
moves_counted 05-swapped 06-turned || e2e_fail "the turn did not count"

# The list is the player's, in the roaming folder, not in the game's.
appdata=$(WINEDEBUG=-all wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
list=$(WINEDEBUG=-all winepath -u "$appdata\\Tarv\\Highscore.arv" 2>/dev/null)
[[ -f $list ]] || e2e_fail "no highscore list at $appdata\\Tarv"
[[ $(stat -c %s "$list") == 1300 ]] || e2e_fail "the highscore list has $(stat -c %s "$list") bytes"
[[ ! -e $folder/Highscore.arv && ! -e $E2E_WORKDIR/Highscore.arv ]] || e2e_fail "a highscore list outside %APPDATA%"

keys alt+s b
box=$(e2e_wait_window '^Bestätigen$' 20)
e2e_screenshot "$shots/wine-07-beenden.png"
e2e_key "$box" j
e2e_wait_exit 30
[[ $E2E_STATUS == 0 ]] || { cat "$E2E_SCRATCH/program.err" >&2; e2e_fail "exit status $E2E_STATUS"; }

# Standard error: Wine's loader lines apart, nothing, and nothing for a debugger.
loaded=$E2E_SCRATCH/loaded
grep -aE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" >"$loaded" || true
if grep -avE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" | grep -q .; then
    grep -avE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" >&2
    e2e_fail "the game wrote on standard error"
fi
# Every DLL of the folder was loaded from it; every DLL loaded that Wine does
# not bring itself came from the folder.
folder_windows=$(WINEDEBUG=-all winepath -w "$folder" 2>/dev/null | tr -d '\r')
while read -r dll; do
    grep -aqiF "\"${folder_windows//\\/\\\\}\\\\${dll//\//\\\\}\"" "$loaded" || e2e_fail "$dll was never loaded"
done < <(cd "$folder" && find . -iname '*.dll' | sed 's|^\./||')
if grep -a ': native$' "$loaded" | grep -aviF "L\"${folder_windows//\\/\\\\}\\\\" | grep -q .; then
    grep -a ': native$' "$loaded" | grep -aviF "L\"${folder_windows//\\/\\\\}\\\\" >&2
    e2e_fail "DLLs came from outside the folder"
fi
e2e_log "passed"
