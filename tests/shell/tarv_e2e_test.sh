#!/usr/bin/env bash
# End to end on a virtual X screen: the real game, each run in a fresh
# directory that holds its data files.
#   tarv_e2e_test.sh CASE TARV_PROGRAM REFERENCE_BOX SCREENSHOT_DIR
# CASE is one of: screen, highscore, greeting, close, readonly, player, nosound,
# farbsymbole, keys (TARV_PROGRAM the game with its deals in a fixed order).
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/board_shots.sh"

case_name=$1
tarv=$(realpath "$2")
reference_box=$(realpath "$3")
shots=$4
data_dir=$(dirname "$tarv")
mkdir -p "$shots"

data_files=(Change.wav Select.wav Turn.wav undo.wav victory.wav hoppla.wav
    XY_Achse.avi Z_Achse.avi Bereit.avi Geloest.avi Hoppla.avi Tarv.hlp)
nosound_text="Es wurde keine Tonausgabe gefunden. Die Soundeffekte sind jetzt ausgeschaltet; Sie können sie im Menü „Optionen“ unter „Soundeffekte“ wieder einschalten."
screen_text="Dieses Programm benötigt eine Bildschirmauflösung von mindestens 800 x 600 Pixeln. Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung."

# A fresh working directory with the data files linked in.
tarv_workdir()
{
    e2e_new_workdir
    local f
    for f in "${data_files[@]}"; do
        [[ -f $data_dir/$f ]] || e2e_fail "data file $data_dir/$f is missing"
        ln -s "$data_dir/$f" "$E2E_WORKDIR/$f"
    done
}

# Starts the game with ARGS and waits for the greeting; sets about to the
# dialog's id. (Not in a command substitution: the program's pid must stay
# known here.)
tarv_start_greeted()
{
    e2e_start "$tarv" "$@"
    about=$(e2e_wait_window '^Programminfo$' 20)
}

# Clicks OK on the greeting and waits until it is gone.
tarv_close_greeting()
{
    e2e_click "$about" $((358 + 14)) $((264 + 12))
    tarv_wait_gone '^Programminfo$'
}

tarv_wait_gone()
{
    local pattern=$1 waited=0
    while ! e2e_no_window "$pattern"; do
        ((waited++ < 50)) || e2e_fail "window '$pattern' still there after 5 s"
        sleep 0.1
    done
}

# A left (button 1) or right (3) click at client coordinates of the main window.
tarv_client_click()
{
    local x=$1 y=$2 button=${3:-1}
    xdotool mousemove --window "$main" "$x" $((y + menu_height)) click "$button"
}

# A menu's popup shows: a visible window of the program's besides the main
# window (it has no name xdotool finds).
tarv_popup_shown()
{
    xdotool search --onlyvisible --class '^tarv$' 2>/dev/null | grep -qvx "$main"
}

# Opens the menu whose title lies at X on the menu bar and waits for its
# popup: on a busy machine it can take longer than any fixed pause, and a
# click before it shows lands on the board.
tarv_open_menu()
{
    local waited=0
    # The popup of the menu before closes after its item was clicked.
    while tarv_popup_shown && ((waited++ < 100)); do sleep 0.1; done
    tarv_client_click "$1" -10
    waited=0
    until tarv_popup_shown; do
        ((waited++ < 100)) || e2e_fail "the menu at $1 did not open within 10 s"
        sleep 0.1
    done
}

# The box named CAPTION shows TEXT: its picture equals that of a box of the
# same kind with that text, shown by the reference program on the same screen.
tarv_box_shows()
{
    local wid=$1 kind=$2 text=$3 name=$4
    import -window "$wid" "$E2E_SCRATCH/$name-real.png"
    "$reference_box" "$kind" "$text" >"$E2E_SCRATCH/reference.log" 2>&1 &
    local ref_pid=$! caption
    caption=$(xdotool getwindowname "$wid")
    local ref_wid="" waited=0
    while [[ -z $ref_wid ]]; do
        ((waited++ < 100)) || e2e_fail "reference box did not appear"
        sleep 0.1
        ref_wid=$(xdotool search --all --onlyvisible --pid "$ref_pid" --name "^$caption\$" 2>/dev/null | head -n 1) || true
    done
    # A window that has not painted yet is one colour.
    waited=0
    until import -window "$ref_wid" "$E2E_SCRATCH/$name-reference.png" 2>/dev/null &&
        [[ $(convert "$E2E_SCRATCH/$name-reference.png" -format '%k' info:) -gt 1 ]]; do
        ((waited++ < 50)) || e2e_fail "reference box did not paint"
        sleep 0.1
    done
    sleep 0.3
    import -window "$ref_wid" "$E2E_SCRATCH/$name-reference.png"
    e2e_end_process "$ref_pid"
    local d
    d=$(tarv_diff "$E2E_SCRATCH/$name-real.png" "$E2E_SCRATCH/$name-reference.png")
    [[ $d == 0 ]] || {
        cp "$E2E_SCRATCH/$name-real.png" "$E2E_SCRATCH/$name-reference.png" "$shots/"
        e2e_fail "$name: the box differs from one showing '$text' ($d pixels; see $shots/$name-*.png)"
    }
}

# --- A screen below 800 by 600 gets the error box and nothing else; 800 by 600 starts.
case_screen()
{
    local size box
    for size in 799x600 800x599; do
        e2e_start_xvfb "$size"
        tarv_workdir
        e2e_start "$tarv"
        box=$(e2e_wait_window '^Fehler$')
        e2e_screenshot "$shots/screen-$size.png"
        tarv_box_shows "$box" error "$screen_text" "screen-$size"
        e2e_no_window '^Tarv V1.0$' || e2e_fail "$size: main window shown on a small screen"
        e2e_no_window '^Programminfo$' || e2e_fail "$size: greeting on a small screen"
        e2e_key "$box" Return
        e2e_wait_exit 20
        [[ $E2E_STATUS == 0 ]] || e2e_fail "$size: exit code $E2E_STATUS"
        # Not even for a moment: no X window of that name was ever created.
        ! grep -q . <(xdotool search --name '^Tarv V1.0$' 2>/dev/null) ||
            e2e_fail "$size: a main window was created"
        [[ ! -e $E2E_WORKDIR/Highscore.arv ]] || e2e_fail "$size: highscore file written"
        e2e_stop_xvfb
    done

    e2e_start_xvfb 800x600
    tarv_workdir
    tarv_start_greeted
    e2e_no_window '^Fehler$' || e2e_fail "800x600: error box"
    e2e_screenshot "$shots/screen-800x600.png"
    e2e_stop
}

# --- Start-up creates a missing highscore file and leaves an existing one alone.
case_highscore()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    tarv_start_greeted
    local file=$E2E_WORKDIR/Highscore.arv
    [[ -f $file ]] || e2e_fail "no highscore file after start-up"
    [[ $(stat -c %s "$file") == 1300 ]] || e2e_fail "highscore file has $(stat -c %s "$file") bytes"
    # Five records: name "leer", zeros up to the score, score 0.
    local record expected
    expected=$( (printf '\x04leer'; head -c 255 /dev/zero) | od -An -tx1 | tr -d ' \n')
    for record in 0 1 2 3 4; do
        [[ $(od -An -tx1 -j $((record * 260)) -N 260 "$file" | tr -d ' \n') == "$expected" ]] ||
            e2e_fail "record $((record + 1)) is not the default entry"
    done
    e2e_stop

    local kind
    for kind in empty other; do
        tarv_workdir
        file=$E2E_WORKDIR/Highscore.arv
        if [[ $kind == empty ]]; then : >"$file"; else printf 'not a highscore list' >"$file"; fi
        touch -d '2001-01-01 00:00' "$file"
        cp -p "$file" "$E2E_SCRATCH/before"
        tarv_start_greeted
        sleep 0.5
        e2e_no_window '^Fehler$' || e2e_fail "$kind file: error box at start-up"
        cmp "$file" "$E2E_SCRATCH/before" || e2e_fail "$kind file: content changed"
        [[ $(stat -c %Y "$file") == $(stat -c %Y "$E2E_SCRATCH/before") ]] ||
            e2e_fail "$kind file: rewritten"
        e2e_stop
    done
}

# --- The greeting comes before the main window takes input; the ready clip
# starts only after OK.
case_greeting()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    local about
    tarv_start_greeted
    tarv_main_window
    local s=$E2E_SCRATCH
    sleep 0.5
    e2e_screenshot "$shots/greeting-1-dialog.png"
    # Spiel, then Neu: while the dialog is open neither does anything.
    tarv_open_menu 23
    tarv_client_click 45 10
    sleep 0.7
    e2e_screenshot "$shots/greeting-2-menu-clicked.png"
    e2e_wait_window '^Programminfo$' 1 >/dev/null
    tarv_crop "$shots/greeting-1-dialog.png" 536 32 97 33 "$s/zug-1.png"
    tarv_crop "$shots/greeting-2-menu-clicked.png" 536 32 97 33 "$s/zug-2.png"
    tarv_same "$s/zug-1.png" "$s/zug-2.png" || e2e_fail "the move counter changed under the greeting"
    # The part of the animation area that the dialog does not cover stands still.
    tarv_crop "$shots/greeting-1-dialog.png" 29 37 60 100 "$s/clip-1.png"
    tarv_crop "$shots/greeting-2-menu-clicked.png" 29 37 60 100 "$s/clip-2.png"
    tarv_same "$s/clip-1.png" "$s/clip-2.png" || e2e_fail "a clip runs under the greeting"

    tarv_close_greeting
    sleep 0.3
    e2e_screenshot "$shots/greeting-3-ready-a.png"
    sleep 0.5
    e2e_screenshot "$shots/greeting-4-ready-b.png"
    tarv_crop "$shots/greeting-3-ready-a.png" 29 37 100 100 "$s/clip-3.png"
    tarv_crop "$shots/greeting-4-ready-b.png" 29 37 100 100 "$s/clip-4.png"
    ! tarv_same "$s/clip-3.png" "$s/clip-4.png" || e2e_fail "the ready clip does not run after OK"
    tarv_crop "$shots/greeting-4-ready-b.png" 536 32 97 33 "$s/zug-4.png"
    tarv_same "$s/zug-1.png" "$s/zug-4.png" || e2e_fail "the move counter is not blank after the greeting"
    e2e_stop
}

# The client area of a screenshot without the animation area, whose clip runs.
tarv_window_still()
{
    convert "$1" -crop "640x480+$origin_x+$origin_y" +repage -fill black -draw "rectangle 24,32 133,141" "$2"
}

# Spiel, then Beenden; prints the confirmation box's id.
tarv_menu_beenden()
{
    tarv_open_menu 23
    tarv_client_click 45 "$beenden_y"
    e2e_wait_window '^Bestätigen$' 10
}

# --- Closing asks first: Nein keeps the program, Ja ends it with 0.
case_close()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    local about box
    tarv_start_greeted
    tarv_main_window
    tarv_close_greeting
    tarv_open_menu 23
    tarv_client_click 45 10
    sleep 0.5
    e2e_screenshot "$shots/close-0-game.png"

    box=$(tarv_menu_beenden)
    e2e_screenshot "$shots/close-1-asked.png"
    tarv_box_shows "$box" confirm "Programm beenden?" close-asked
    e2e_key "$box" n
    tarv_wait_gone '^Bestätigen$'
    sleep 0.5
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended after Nein"
    e2e_wait_window '^Tarv V1.0$' 1 >/dev/null
    e2e_screenshot "$shots/close-2-nein.png"
    tarv_window_still "$shots/close-0-game.png" "$E2E_SCRATCH/game.png"
    tarv_window_still "$shots/close-2-nein.png" "$E2E_SCRATCH/nein.png"
    tarv_same "$E2E_SCRATCH/game.png" "$E2E_SCRATCH/nein.png" || e2e_fail "Nein changed the game"

    box=$(tarv_menu_beenden)
    e2e_key "$box" j
    e2e_wait_exit 20
    [[ $E2E_STATUS == 0 ]] || e2e_fail "exit code $E2E_STATUS after Ja"
}

# --- A working directory that cannot be written: the error box, then the game.
case_readonly()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    local dir=$E2E_WORKDIR
    e2e_make_read_only "$dir"

    e2e_start "$tarv"
    local box about
    box=$(e2e_wait_window '^Fehler$')
    e2e_screenshot "$shots/readonly-1-error.png"
    tarv_box_shows "$box" error "Dateizugriff verweigert" readonly-error
    e2e_no_window '^Programminfo$' || e2e_fail "greeting before the error box was confirmed"
    e2e_key "$box" Return
    about=$(e2e_wait_window '^Programminfo$')
    tarv_main_window
    e2e_screenshot "$shots/readonly-2-greeting.png"
    tarv_close_greeting
    [[ ! -e $dir/Highscore.arv ]] || e2e_fail "a highscore file appeared"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
    e2e_stop
}

# --- A scripted player: sound off, new game, a swap, a left and a right turn,
# undo; a screenshot after each step.
tarv_step()
{
    local name=$1
    sleep 0.5
    e2e_screenshot "$shots/player-$name.png"
    e2e_no_window '^(Fehler|Tarv)$' || e2e_fail "$name: a message box came up"
    tarv_cells "$shots/player-$name.png" "$E2E_SCRATCH/$name"
    tarv_crop "$shots/player-$name.png" 536 32 97 33 "$E2E_SCRATCH/$name-zug.png"
    tarv_crop "$shots/player-$name.png" 536 88 97 33 "$E2E_SCRATCH/$name-pkt.png"
}

# Picks up cell A and puts it on partner B.
tarv_swap()
{
    tarv_client_click $((cell_x[$1] + 17)) $((cell_y[$1] + 17))
    sleep 0.3
    tarv_client_click $((cell_x[$2] + 17)) $((cell_y[$2] + 17))
}

# Two partner cells whose pieces look different in step NAME: "A B".
tarv_distinct_partners()
{
    local name=$1 pair
    for pair in "1 2" "1 3" "2 4" "2 5" "3 5" "3 6" "4 7" "4 8" "5 8" "5 9" "6 9" "6 10"; do
        set -- $pair
        tarv_same "$E2E_SCRATCH/$name-$1.png" "$E2E_SCRATCH/$name-$2.png" || { echo "$pair"; return; }
    done
    e2e_fail "$name: no two partner cells with different pieces"
}

case_player()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    local about
    tarv_start_greeted
    tarv_main_window
    tarv_close_greeting
    tarv_step 01-greeted
    # Before the first game every cell is empty.
    local n
    for n in $(seq 16); do cp "$E2E_SCRATCH/01-greeted-$n.png" "$E2E_SCRATCH/empty-$n.png"; done

    # Optionen, Soundeffekte: no sound server here, so no sound requests.
    tarv_open_menu 70
    tarv_client_click "$sound_x" "$sound_y"
    tarv_step 02-sound-off

    tarv_open_menu 23
    tarv_client_click 45 10
    tarv_step 03-new-game
    ! tarv_same "$E2E_SCRATCH/02-sound-off-zug.png" "$E2E_SCRATCH/03-new-game-zug.png" ||
        e2e_fail "new game: the move counter stays blank"
    for n in $(seq 16); do
        ! tarv_same "$E2E_SCRATCH/03-new-game-$n.png" "$E2E_SCRATCH/empty-$n.png" ||
            e2e_fail "new game: cell $n is empty"
    done

    local a b
    read -r a b < <(tarv_distinct_partners 03-new-game)
    tarv_client_click $((cell_x[a] + 17)) $((cell_y[a] + 17))
    tarv_step 04-picked-up
    tarv_same "$E2E_SCRATCH/03-new-game-zug.png" "$E2E_SCRATCH/04-picked-up-zug.png" ||
        e2e_fail "picking up counted a move"
    tarv_client_click $((cell_x[b] + 17)) $((cell_y[b] + 17))
    tarv_step 05-swapped
    ! tarv_same "$E2E_SCRATCH/04-picked-up-zug.png" "$E2E_SCRATCH/05-swapped-zug.png" ||
        e2e_fail "the swap did not count"
    tarv_cell_moved 05-swapped "$a" 04-picked-up "$b"
    tarv_cell_moved 05-swapped "$b" 04-picked-up "$a"

    # Rotor t1 turns cells 2 (above), 4 (left), 5 (right), 8 (below); the left
    # button turns counter-clockwise.
    tarv_client_click $((227 + 30)) $((146 + 30)) 1
    tarv_step 06-turned-left
    ! tarv_same "$E2E_SCRATCH/05-swapped-zug.png" "$E2E_SCRATCH/06-turned-left-zug.png" ||
        e2e_fail "the left turn did not count"
    tarv_cell_moved 06-turned-left 4 05-swapped 2
    tarv_cell_moved 06-turned-left 8 05-swapped 4
    tarv_cell_moved 06-turned-left 5 05-swapped 8
    tarv_cell_moved 06-turned-left 2 05-swapped 5

    # The swap phase again; then rotor t4 (9 above, 12 left, 13 right, 15
    # below) with the right button, clockwise.
    read -r a b < <(tarv_distinct_partners 06-turned-left)
    tarv_swap "$a" "$b"
    tarv_step 07-swapped
    ! tarv_same "$E2E_SCRATCH/06-turned-left-zug.png" "$E2E_SCRATCH/07-swapped-zug.png" ||
        e2e_fail "the second swap did not count"
    tarv_client_click $((352 + 30)) $((272 + 30)) 3
    tarv_step 08-turned-right
    ! tarv_same "$E2E_SCRATCH/07-swapped-zug.png" "$E2E_SCRATCH/08-turned-right-zug.png" ||
        e2e_fail "the right turn did not count"
    tarv_cell_moved 08-turned-right 13 07-swapped 9
    tarv_cell_moved 08-turned-right 15 07-swapped 13
    tarv_cell_moved 08-turned-right 12 07-swapped 15
    tarv_cell_moved 08-turned-right 9 07-swapped 12

    # Ctrl+Z takes the turn back: the board and the move counter as before it,
    # five points less.
    e2e_key "$main" ctrl+z
    tarv_step 09-undone
    for n in $(seq 16); do
        tarv_same "$E2E_SCRATCH/09-undone-$n.png" "$E2E_SCRATCH/07-swapped-$n.png" ||
            e2e_fail "undo: cell $n differs from the board before the turn"
    done
    tarv_same "$E2E_SCRATCH/09-undone-zug.png" "$E2E_SCRATCH/07-swapped-zug.png" ||
        e2e_fail "undo: the move counter is not back"
    ! tarv_same "$E2E_SCRATCH/09-undone-pkt.png" "$E2E_SCRATCH/07-swapped-pkt.png" ||
        e2e_fail "undo: the points did not change"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
    e2e_stop
}

swap_pairs=("1 2" "1 3" "2 4" "2 5" "3 5" "3 6" "4 7" "4 8" "5 8" "5 9" "6 9" "6 10" "7 11" "8 11" "8 12"
    "9 12" "9 13" "10 13" "11 14" "12 14" "12 15" "13 15" "14 16" "15 16")
rotor_cells=("" "2 4 5 8" "3 5 6 9" "8 11 12 14" "9 12 13 15")

# Partner cells of step NAME, the first holding a piece: "FROM TO".
tarv_swap_move()
{
    local name=$1 pair a b
    for pair in "${swap_pairs[@]}"; do
        read -r a b <<<"$pair"
        if ! tarv_empty "$name" "$a"; then echo "$a $b"; return; fi
        if ! tarv_empty "$name" "$b"; then echo "$b $a"; return; fi
    done
    e2e_fail "$name: no piece left to pick up"
}

# A rotor of step NAME with a piece among its cells.
tarv_rotor_move()
{
    local name=$1 rotor n
    for rotor in 1 2 3 4; do
        for n in ${rotor_cells[rotor]}; do
            if ! tarv_empty "$name" "$n"; then echo "$rotor"; return; fi
        done
    done
    e2e_fail "$name: no rotor with a piece"
}

rotor_x=(0 227 352 227 352)
rotor_y=(0 146 146 272 272)

# --- No sound server, sounds on as at start: the first sound request warns
# once that there is no sound output and that the sound is now off, and the
# whole round plays on in silence.
case_nosound()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    export PULSE_SERVER=unix:/nonexistent
    local about box n
    tarv_start_greeted
    tarv_main_window
    tarv_close_greeting
    # Names of its own: the player case may run at the same time and write its
    # screenshots into the same folder.
    tarv_step nosound-greeted
    for n in $(seq 16); do cp "$E2E_SCRATCH/nosound-greeted-$n.png" "$E2E_SCRATCH/empty-$n.png"; done
    tarv_crop "$shots/player-nosound-greeted.png" 24 400 153 49 "$E2E_SCRATCH/no-weiter.png"

    tarv_open_menu 23
    tarv_client_click 45 10
    tarv_step nosound-0

    # Leicht: 30 moves, a swap first, then turns and swaps by turns.
    local move a b rotor step=nosound-0 told=0
    for move in $(seq 30 -1 1); do
        if ((move % 2 == 0)); then
            read -r a b < <(tarv_swap_move "$step")
            tarv_client_click $((cell_x[a] + 17)) $((cell_y[a] + 17))
            if ((!told)); then
                box=$(e2e_wait_window '^Warnung$' 10)
                e2e_screenshot "$shots/nosound-told.png"
                tarv_box_shows "$box" warning "$nosound_text" nosound-told
                e2e_key "$box" Return
                tarv_wait_gone '^Warnung$'
                told=1
            fi
            sleep 0.3
            tarv_client_click $((cell_x[b] + 17)) $((cell_y[b] + 17))
        else
            rotor=$(tarv_rotor_move "$step")
            tarv_client_click $((rotor_x[rotor] + 30)) $((rotor_y[rotor] + 30))
        fi
        step=nosound-$((31 - move))
        tarv_step "$step"
        ! tarv_same "$E2E_SCRATCH/nosound-$((30 - move))-zug.png" "$E2E_SCRATCH/$step-zug.png" ||
            e2e_fail "move $((31 - move)) did not count"
        local solved=1
        for n in $(seq 16); do tarv_empty "$step" "$n" || { solved=0; break; }; done
        ((!solved)) || break
    done
    ((told)) || e2e_fail "no box told that there is no sound output"
    e2e_no_window '^Fehler$' || e2e_fail "an error box came up"
    # The sound module loads with the first sound: a media backend that names
    # its version or probes video hardware there (Qt 6.8's FFmpeg did) would
    # fill a player's terminal.
    ! grep -E 'qt\.multimedia\.ffmpeg|libva|VDPAU' "$E2E_SCRATCH/program.log" ||
        e2e_fail "the program printed its sound backend's information"

    # The round is over: the continue button shows.
    tarv_crop "$shots/player-$step.png" 24 400 153 49 "$E2E_SCRATCH/weiter.png"
    ! tarv_same "$E2E_SCRATCH/no-weiter.png" "$E2E_SCRATCH/weiter.png" ||
        e2e_fail "the round ended without the continue button"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
    e2e_stop
}

# --- Started with --farbsymbole, the first deal shows the symbols; the item
# switches them off and on again. Unknown arguments are ignored.
# The middle of a cell is darker with the symbol cut into it.
tarv_brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

tarv_menu_farbsymbole()
{
    tarv_open_menu 70
    tarv_client_click "$sound_x" "$symbols_y"
}

case_farbsymbole()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    local about n
    tarv_start_greeted -x --farbsymbole nochwas
    tarv_main_window
    tarv_close_greeting
    # Optionen, Soundeffekte: no sound server here.
    tarv_open_menu 70
    tarv_client_click "$sound_x" "$sound_y"
    tarv_open_menu 23
    tarv_client_click 45 10
    tarv_step symbols-1-dealt
    tarv_menu_farbsymbole
    tarv_step symbols-2-off
    tarv_menu_farbsymbole
    tarv_step symbols-3-on
    local on off
    for n in $(seq 16); do
        on=$(tarv_brightness "$E2E_SCRATCH/symbols-1-dealt-$n.png")
        off=$(tarv_brightness "$E2E_SCRATCH/symbols-2-off-$n.png")
        ! tarv_same "$E2E_SCRATCH/symbols-1-dealt-$n.png" "$E2E_SCRATCH/symbols-2-off-$n.png" &&
            awk -v on="$on" -v off="$off" 'BEGIN { exit !(on < off) }' ||
            e2e_fail "cell $n: no symbol at the start, or switching it off left it (brightness $on, then $off)"
        tarv_same "$E2E_SCRATCH/symbols-1-dealt-$n.png" "$E2E_SCRATCH/symbols-3-on-$n.png" ||
            e2e_fail "cell $n: switched on again, it differs from the start"
    done
    tarv_same "$E2E_SCRATCH/symbols-1-dealt-zug.png" "$E2E_SCRATCH/symbols-3-on-zug.png" ||
        e2e_fail "switching the symbols changed the move counter"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
    e2e_stop
}

# --- By keys alone, with the deals in a fixed order: a round won and "WEITER…"
# pressed with Return, a round lost and "WEITER…" reached by Tab and pressed
# with Space; each time the next round is dealt.
tarv_keys() { xdotool key --delay 60 "$@"; }

# Opens the menu with Alt and its letter, then chooses the item by its letter.
tarv_menu_keys()
{
    tarv_keys "alt+$1"
    local waited=0
    until tarv_popup_shown; do
        ((waited++ < 100)) || e2e_fail "the menu alt+$1 did not open within 10 s"
        sleep 0.1
    done
    tarv_keys "$2"
}

# White pixels in the area X Y W H of step NAME's screenshot: the keyboard's
# frame draws a white line all round what it frames, which nothing else does.
tarv_white_pixels()
{
    local name=$1 x=$2 y=$3 w=$4 h=$5
    tarv_crop "$shots/player-$name.png" "$x" "$y" "$w" "$h" "$E2E_SCRATCH/white.png"
    convert "$E2E_SCRATCH/white.png" -fill black +opaque white -fill white -opaque white -format '%[fx:int(mean*w*h+0.5)]' info:
}
tarv_framed() { (($(tarv_white_pixels "$@") > 400)); }

# Step NAME shows a new deal and no WEITER; WHAT names the key for the failure.
tarv_next_round()
{
    local name=$1 what=$2 n
    for n in $(seq 16); do ! tarv_empty "$name" "$n" || e2e_fail "$what: no new deal, cell $n is empty"; done
    tarv_crop "$shots/player-$name.png" "${weiter_area[@]}" "$E2E_SCRATCH/$name-weiter.png"
    tarv_same "$E2E_SCRATCH/no-weiter.png" "$E2E_SCRATCH/$name-weiter.png" || e2e_fail "$what: WEITER still shows"
}

weiter_area=(24 400 153 49)
weiter_frame=(20 396 161 57)
rotor4_frame=(348 268 68 68)

case_keys()
{
    e2e_start_xvfb 1024x768
    tarv_workdir
    local about n cycle
    tarv_start_greeted
    tarv_main_window
    e2e_key "$about" Return
    tarv_wait_gone '^Programminfo$'
    xdotool windowfocus --sync "$main"
    tarv_step keys-00-greeted
    for n in $(seq 16); do cp "$E2E_SCRATCH/keys-00-greeted-$n.png" "$E2E_SCRATCH/empty-$n.png"; done
    tarv_crop "$shots/player-keys-00-greeted.png" "${weiter_area[@]}" "$E2E_SCRATCH/no-weiter.png"

    # Optionen, Soundeffekte (no sound server here); Spiel, Neu.
    tarv_menu_keys o e
    tarv_menu_keys s n
    tarv_step keys-01-dealt
    for n in $(seq 16); do ! tarv_empty keys-01-dealt "$n" || e2e_fail "dealt: cell $n is empty"; done

    # The first arrow shows the frame on cell 1; down to 5, picked up, by
    # rotor 1 to cell 8 and put down: the board is empty.
    tarv_keys Down Down space Left Down space
    tarv_step keys-02-won
    for n in $(seq 16); do tarv_empty keys-02-won "$n" || e2e_fail "won: cell $n is not empty"; done
    tarv_crop "$shots/player-keys-02-won.png" "${weiter_area[@]}" "$E2E_SCRATCH/weiter.png"
    ! tarv_same "$E2E_SCRATCH/no-weiter.png" "$E2E_SCRATCH/weiter.png" || e2e_fail "won: no WEITER"
    tarv_framed keys-02-won "${weiter_frame[@]}" || e2e_fail "won: the keyboard's frame is not round WEITER"

    tarv_keys Return
    tarv_step keys-03-next
    tarv_next_round keys-03-next Return
    tarv_same "$E2E_SCRATCH/keys-01-dealt-zug.png" "$E2E_SCRATCH/keys-03-next-zug.png" ||
        e2e_fail "Return: the move counter does not start again"

    # From cell 8 to 12; then cells 12 and 15 (both red) swapped and rotor 4
    # (four reds) turned by turns, thirty moves that leave the board as it is.
    tarv_keys Down Right
    for cycle in $(seq 15); do
        ((cycle == 1)) || tarv_keys Left
        tarv_keys space Right Down space Up space
    done
    tarv_step keys-04-lost
    tarv_crop "$shots/player-keys-03-next.png" 536 144 97 33 "$E2E_SCRATCH/durch-before.png"
    tarv_crop "$shots/player-keys-04-lost.png" 536 144 97 33 "$E2E_SCRATCH/durch-lost.png"
    ! tarv_same "$E2E_SCRATCH/durch-before.png" "$E2E_SCRATCH/durch-lost.png" || e2e_fail "lost: no pass used"
    tarv_crop "$shots/player-keys-04-lost.png" "${weiter_area[@]}" "$E2E_SCRATCH/weiter-lost.png"
    tarv_same "$E2E_SCRATCH/weiter.png" "$E2E_SCRATCH/weiter-lost.png" || e2e_fail "lost: no WEITER"
    tarv_framed keys-04-lost "${weiter_frame[@]}" || e2e_fail "lost: the keyboard's frame is not round WEITER"

    # An arrow takes the frame back to the board, where it was; Tab reaches WEITER again.
    tarv_keys Up
    tarv_step keys-05-board
    ! tarv_framed keys-05-board "${weiter_frame[@]}" || e2e_fail "Up: the frame is still round WEITER"
    tarv_framed keys-05-board "${rotor4_frame[@]}" || e2e_fail "Up: the frame is not back on rotor 4"
    tarv_keys Tab
    tarv_step keys-06-tab
    tarv_framed keys-06-tab "${weiter_frame[@]}" || e2e_fail "Tab: the frame is not round WEITER"

    tarv_keys space
    tarv_step keys-07-next
    tarv_next_round keys-07-next Space
    tarv_framed keys-07-next "${rotor4_frame[@]}" || e2e_fail "Space: the frame is not back on rotor 4"
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
    e2e_stop
}

# Menu item positions, in client coordinates (the menu bar is above 0).
beenden_y=56
sound_x=108
sound_y=56
symbols_y=79

case $case_name in
screen | highscore | greeting | close | readonly | player | nosound | farbsymbole | keys) "case_$case_name" ;;
*) e2e_fail "unknown case '$case_name'" ;;
esac
echo "e2e: $case_name passed"
