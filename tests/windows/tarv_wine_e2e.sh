#!/usr/bin/env bash
# End to end under Wine on a virtual X screen: the Windows program folder's
# tarv.exe, started from another directory, in a Wine prefix of its own with a
# private PulseAudio server behind Wine's sound driver. The greeting, a deal by
# keys, a swap and a turn whose sounds are recorded from the server whole,
# every DLL of the folder loaded and none from elsewhere, the highscore list
# under %APPDATA%\Tarv, then Spiel, Beenden, Ja: exit status 0 and nothing on
# standard error.
#   tarv_wine_e2e.sh PROGRAM_FOLDER SOUND_PROBE SCREENSHOT_DIR
source "$(dirname "$0")/wine_e2e_lib.sh"

folder=$(realpath "$1")
probe=$(realpath "$2")
shots=$3
mkdir -p "$shots"
wine_e2e_start parec convert compare x86_64-w64-mingw32-objdump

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

wine_e2e_run "$folder/tarv.exe"
about=$(e2e_wait_window '^Programminfo$' 60)
e2e_screenshot "$shots/wine-01-greeting.png"
e2e_key "$about" Return
# Wine starts slowly under load.
tarv_main_window 60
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
list=$(wine_highscore_list)
[[ -f $list ]] || e2e_fail "no highscore list in %APPDATA%\\Tarv"
[[ $(stat -c %s "$list") == 1300 ]] || e2e_fail "the highscore list has $(stat -c %s "$list") bytes"
[[ ! -e $folder/Highscore.arv && ! -e $E2E_WORKDIR/Highscore.arv ]] || e2e_fail "a highscore list outside %APPDATA%"

wine_quit "$shots/wine-07-beenden.png"

# Every DLL of the folder was loaded from it; every DLL loaded that Wine does
# not bring itself came from the folder.
loaded=$E2E_SCRATCH/loaded
grep -aE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" >"$loaded" || true
folder_windows=$(WINEDEBUG=-all winepath -w "$folder" 2>/dev/null | tr -d '\r')
while read -r dll; do
    grep -aqiF "\"${folder_windows//\\/\\\\}\\\\${dll//\//\\\\}\"" "$loaded" || e2e_fail "$dll was never loaded"
done < <(cd "$folder" && find . -iname '*.dll' | sed 's|^\./||')
if grep -a ': native$' "$loaded" | grep -aviF "L\"${folder_windows//\\/\\\\}\\\\" | grep -q .; then
    grep -a ': native$' "$loaded" | grep -aviF "L\"${folder_windows//\\/\\\\}\\\\" >&2
    e2e_fail "DLLs came from outside the folder"
fi
e2e_log "passed"
