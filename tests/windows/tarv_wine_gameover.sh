#!/usr/bin/env bash
# End to end under Wine, by keys alone, to the end of a game: the game with
# its deals in a fixed order (scripted_game.exe, put beside tarv.exe in a copy
# of the program folder) at Schwer: a round won with one swap, then six lost,
# the last of which ends the game. The name typed in the highscore entry, with
# an umlaut, lands with the score in the player's list under %APPDATA%\Tarv;
# then Spiel, Beenden, Ja: exit status 0 and nothing on standard error.
#   tarv_wine_gameover.sh PROGRAM_FOLDER SCRIPTED_GAME_EXE SCREENSHOT_DIR
source "$(dirname "$0")/wine_e2e_lib.sh"

shots=$3
mkdir -p "$shots"
wine_e2e_start convert compare setxkbmap
folder=$E2E_SCRATCH/Tarv
cp -r "$1" "$folder"
cp "$2" "$folder/scripted_game.exe"
# A German keyboard, on which the name's umlaut is a key of its own.
setxkbmap -layout de || e2e_fail "no German keyboard layout on the X server"

# WEITER's place in the window, and what it shows before a round has ended.
weiter_area=(24 400 153 49)
weiter()
{
    e2e_screenshot "$E2E_SCRATCH/now.png"
    tarv_crop "$E2E_SCRATCH/now.png" "${weiter_area[@]}" "$E2E_SCRATCH/weiter-now.png"
    ! tarv_same "$E2E_SCRATCH/no-weiter.png" "$E2E_SCRATCH/weiter-now.png"
}
# Waits until WEITER shows (shown) or is gone (hidden), then saves a picture.
wait_weiter()
{
    local want=$1 name=$2 waited=0
    until { [[ $want == shown ]] && weiter; } || { [[ $want == hidden ]] && ! weiter; }; do
        ((waited++ < 60)) || { cp "$E2E_SCRATCH/now.png" "$shots/$name.png"; e2e_fail "$name: WEITER not $want"; }
        sleep 0.5
    done
    cp "$E2E_SCRATCH/now.png" "$shots/$name.png"
}

wine_e2e_run "$folder/scripted_game.exe"
about=$(e2e_wait_window '^Programminfo$' 60)
e2e_key "$about" Return
# Wine starts slowly under load.
tarv_main_window 60
xdotool windowfocus --sync "$main"
sleep 0.5
e2e_screenshot "$E2E_SCRATCH/greeted.png"
tarv_crop "$E2E_SCRATCH/greeted.png" "${weiter_area[@]}" "$E2E_SCRATCH/no-weiter.png"

# Optionen, Schwierigkeitsgrad, Schwer: a new game of 20 moves a round. Cell 5
# (the first arrow frames cell 1) swapped by rotor 1 with cell 8 solves it.
keys alt+o s s
keys Down Down space Left Down space
wait_weiter shown gameover-01-won
keys Return
wait_weiter hidden gameover-02-next

# From cell 8 to 12; cells 12 and 15 (both red) swapped and rotor 4 (four
# reds) turned, by turns, twenty moves that leave the board as it is. After
# the continue button the frame is back on rotor 4.
lose_round()
{
    local moves=("$@") cycle
    for cycle in $(seq 10); do
        ((cycle == 1)) || moves+=(Left)
        moves+=(space Right Down space Up space)
    done
    xdotool key --delay 100 "${moves[@]}"
}
lose_round Down Right
for round in 2 3 4 5 6; do
    wait_weiter shown "gameover-0$round-lost"
    keys Return
    wait_weiter hidden "gameover-0$round-next"
    lose_round Left
done

# The sixth lost round: the box with the score, then the entry of a name,
# its confirmation, and No to a new game.
box=$(e2e_wait_window '^Information$' 30)
e2e_screenshot "$shots/gameover-07-over.png"
e2e_key "$box" Return
entry=$(e2e_wait_window '^Highscoreeintrag$' 20)
xdotool windowfocus --sync "$entry"
xdotool type --delay 150 'Jürgen'
sleep 0.5
e2e_screenshot "$shots/gameover-08-name.png"
xdotool key Return
box=$(e2e_wait_window '^Bestätigen$' 20)
e2e_screenshot "$shots/gameover-09-take.png"
e2e_key "$box" j
waited=0
while xdotool search --onlyvisible --name '^Bestätigen$' 2>/dev/null | grep -qx "$box"; do
    ((waited++ < 40)) || e2e_fail "the name's confirmation stayed open"
    sleep 0.25
done
box=$(e2e_wait_window '^Bestätigen$' 20)
e2e_screenshot "$shots/gameover-10-new-game.png"
e2e_key "$box" n

# Place 1: "Jürgen" in Windows-1252 (J FC r g e n), 2500 points (500 and 100
# for each of the 20 moves left with the solving one). The five "leer"
# entries move down one place.
list=$(wine_highscore_list)
waited=0
until [[ -f $list ]] && od -An -tx1 -N 7 "$list" | grep -q '06 4a fc 72 67 65 6e'; do
    ((waited++ < 40)) || break
    sleep 0.25
done
[[ $(stat -c %s "$list") == 1300 ]] || e2e_fail "the highscore list has $(stat -c %s "$list") bytes"
record() { od -An -tx1 -j $(($1 * 260 + $2)) -N "$3" "$list" | tr -d ' \n'; }
e2e_log "place 1: $(record 0 0 7) ... score $(record 0 256 4)"
[[ $(record 0 0 7) == 064afc7267656e ]] || e2e_fail "place 1 is not the name Jürgen: $(record 0 0 7)"
[[ $(record 0 256 4) == c4090000 ]] || e2e_fail "place 1 has not 2500 points: $(record 0 256 4)"
for place in 1 2 3 4; do
    [[ $(record $place 0 5) == 046c656572 && $(record $place 256 4) == 00000000 ]] ||
        e2e_fail "place $((place + 1)) is not an entry 'leer' of 0 points"
done
[[ ! -e $folder/Highscore.arv && ! -e $E2E_WORKDIR/Highscore.arv ]] || e2e_fail "a highscore list outside %APPDATA%"

xdotool windowfocus --sync "$main"
wine_quit "$shots/gameover-11-beenden.png"
e2e_log "passed"
