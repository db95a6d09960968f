#!/usr/bin/env bash
# End to end under a real Wayland compositor: headless sway, the game on
# Qt's wayland platform, keys from wtype, screenshots from grim and the
# window tree from swaymsg. The greeting, a deal, a swap, a turn each way
# (with undo between them), the app id and the floating main window at its
# size, then Spiel, Beenden, Ja and exit status 0.
#   wayland_e2e_test.sh TARV_PROGRAM APP_ID SCREENSHOT_DIR
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/board_shots.sh"

tarv=$(realpath "$1")
app_id=$2
shots=$3
mkdir -p "$shots"
for tool in sway swaymsg grim wtype jq convert compare setpriv; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/setup --tests installs it)"
done

# sway will not run as root: as root, the compositor, the game and the
# tools run as nobody, in a directory of that account's own.
drop=()
if ((EUID == 0)); then
    id nobody >/dev/null 2>&1 || e2e_fail "no account 'nobody' to run sway as"
    drop=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
    chmod 711 "$E2E_SCRATCH"
fi
player=$E2E_SCRATCH/player
mkdir -m 700 "$player" "$player/run" "$player/home" "$player/game" "$player/shots"
cp "$tarv" "$(dirname "$tarv")"/{tarv_audio.so,*.wav,*.avi,Tarv.hlp} "$player/game/"
printf 'output HEADLESS-1 resolution 1280x800\nxwayland disable\n' >"$player/sway.conf"
((EUID != 0)) || chown -R nobody: "$player"

# The sanitizer build's options reach the game through the clean environment;
# a suppressions file is copied where that account can read it.
player_vars=(PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 HOME="$player/home" XDG_RUNTIME_DIR="$player/run")
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$player/lsan-suppressions.txt"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/"$player/lsan-suppressions.txt"}
    # libEGL's vendor library, built without frame pointers, is unloaded
    # before the leak report: only the slow unwinder sees whose block it is.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
fi
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -z ${!name:-} ]] || player_vars+=("$name=${!name}")
done
as_player() { "${drop[@]}" env -i "${player_vars[@]}" "$@"; }

sway_pid=
stop_sway() { [[ -z $sway_pid ]] || e2e_end_process "$sway_pid"; }
# Without errexit: (exit $status) would end the trap before the clean-up.
trap 'status=$?; set +e; e2e_stop; stop_sway; (exit $status); e2e_cleanup' EXIT

# Polls COMMAND every 0.1 s for SECONDS; fails naming WHAT.
wait_until()
{
    local seconds=$1 what=$2 waited=0
    shift 2
    until "$@"; do
        ((waited++ < seconds * 10)) || e2e_fail "$what: not within $seconds s"
        sleep 0.1
    done
}

# Started without a function or subshell between, so that $! is sway itself.
"${drop[@]}" env -i "${player_vars[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$player/sway.conf" >"$E2E_SCRATCH/sway.log" 2>&1 &
sway_pid=$!
sway_ready() { [[ -S $player/run/wayland-1 ]] && compgen -G "$player/run/sway-ipc.*.sock" >/dev/null; }
wait_until 20 "sway's sockets" sway_ready
player_vars+=(WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$(compgen -G "$player/run/sway-ipc.*.sock")")
e2e_log "sway (pid $sway_pid) as $(as_player id -un)"

# No sound server for this account: the game must not start one.
"${drop[@]}" env -i -C "$player/game" "${player_vars[@]}" QT_QPA_PLATFORM=wayland \
    PULSE_SERVER=unix:/nonexistent ./tarv >"$E2E_SCRATCH/program.log" 2>&1 &
E2E_PID=$!
e2e_log "started the game (pid $E2E_PID)"

tree() { as_player swaymsg -t get_tree; }
# The name of the window with the keyboard focus.
focused() { tree | jq -r '.. | objects | select(.focused? == true and .app_id? != null) | .name'; }
focused_is() { [[ $(focused) == "$1" ]]; }
# Keys through a fresh virtual keyboard, which a client needs a moment to bind.
keys() { as_player wtype -s 1000 "$@" -s 300; }
menu() { keys -M alt -k "$1" -m alt -s 300 -k "$2"; }

# A screenshot into the build tree; grim writes where the account can.
shoot()
{
    as_player grim "$player/shots/$1.png" || e2e_fail "grim: $1"
    cp "$player/shots/$1.png" "$shots/$1.png"
    e2e_log "screenshot $shots/$1.png"
}

step()
{
    local name=$1
    sleep 0.5
    shoot "$name"
    if ! focused_is "Tarv V1.0"; then
        kill -0 "$E2E_PID" 2>/dev/null || { cat "$E2E_SCRATCH/program.log" >&2; e2e_fail "$name: the game has ended"; }
        e2e_fail "$name: '$(focused)' has the focus, not the main window"
    fi
    tarv_cells "$shots/$name.png" "$E2E_SCRATCH/$name"
    tarv_crop "$shots/$name.png" 536 32 97 33 "$E2E_SCRATCH/$name-zug.png"
}
moves_counted() { ! tarv_same "$E2E_SCRATCH/$1-zug.png" "$E2E_SCRATCH/$2-zug.png"; }

wait_until 20 "the greeting with the focus" focused_is Programminfo
shoot wayland-01-greeting
greeting_id=$(tree | jq -r '.. | objects | select(.name? == "Programminfo") | .app_id')
[[ $greeting_id == "$app_id" ]] || e2e_fail "the greeting's app id is '$greeting_id', not $app_id"

keys -k Return
wait_until 10 "the main window with the focus after the greeting" focused_is "Tarv V1.0"

# Floating, at 640 by 480 plus the menu bar; the window's content on the
# screen is the node's rect moved by its window_rect.
read -r main_id main_type x y width height < <(tree | jq -r '.. | objects | select(.name? == "Tarv V1.0") |
    "\(.app_id) \(.type) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"')
e2e_log "main window: $main_id $main_type at $x,$y, $width x $height"
[[ $main_id == "$app_id" ]] || e2e_fail "the main window's app id is '$main_id', not $app_id"
[[ $main_type == floating_con ]] || e2e_fail "the main window is a $main_type, not floating"
menu_height=$((height - 480))
((width == 640 && menu_height > 0 && menu_height < 60)) || e2e_fail "the main window is $width x $height"
origin_x=$x origin_y=$((y + menu_height))
step wayland-02-greeted
for n in $(seq 16); do cp "$E2E_SCRATCH/wayland-02-greeted-$n.png" "$E2E_SCRATCH/empty-$n.png"; done

# Sound off: this account has no sound server.
menu o e
arrows() { local k args=(); for k in "$@"; do args+=(-k "$k" -s 100); done; keys "${args[@]}"; }
# Cells A and B of step NAME hold different pieces (two empty cells hold the same).
differ() { ! tarv_same "$E2E_SCRATCH/$1-$2.png" "$E2E_SCRATCH/$1-$3.png" && ! { tarv_empty "$1" "$2" && tarv_empty "$1" "$3"; }; }

# Deals until a swap of cell 5 with a partner leaves the rotor beside them
# with a pair of opposite cells that differ: only then does a turn one way
# look different from a turn the other way. The arrows lead from 5 to the
# partner through that rotor; its cells in the order top, left, right, bottom.
# The frame stays where it was through a new deal; the first arrow shows it on cell 1.
declare -A path_to=([2]="Left Up" [8]="Left Down" [3]="Right Up" [9]="Right Down")
declare -A path_back=([2]="Down Right" [8]="Up Right" [3]="Down Left" [9]="Up Left")
to_cell5="Down Down"
turnable=
for deal in 1 2 3 4 5; do
    menu s n
    step wayland-03-dealt
    moves_counted wayland-02-greeted wayland-03-dealt || e2e_fail "the deal shows no move counter"
    for n in $(seq 16); do
        ! tarv_empty wayland-03-dealt "$n" || e2e_fail "dealt: cell $n is empty"
    done
    partner=
    for n in 2 8 3 9; do
        if differ wayland-03-dealt 5 "$n"; then partner=$n; break; fi
    done
    [[ -n $partner ]] || { e2e_log "deal $deal: cell 5 and its partners look alike"; continue; }

    read -r -a path <<<"$to_cell5"
    arrows "${path[@]}" space
    step wayland-04-picked-up
    read -r -a path <<<"${path_to[$partner]}"
    arrows "${path[@]}" space
    step wayland-05-swapped
    moves_counted wayland-04-picked-up wayland-05-swapped || e2e_fail "the swap did not count"
    tarv_cell_moved wayland-05-swapped 5 wayland-04-picked-up "$partner"
    tarv_cell_moved wayland-05-swapped "$partner" wayland-04-picked-up 5
    to_cell5=${path_back[$partner]}

    if [[ ${path[0]} == Left ]]; then rotor="2 4 5 8"; else rotor="3 5 6 9"; fi
    read -r top left right bottom <<<"$rotor"
    if differ wayland-05-swapped "$top" "$bottom" || differ wayland-05-swapped "$left" "$right"; then
        turnable=yes
        break
    fi
    e2e_log "deal $deal: the rotor's opposite cells look alike"
done
[[ -n $turnable ]] || e2e_fail "five deals without a swap that leaves a turn to tell apart"

# A turn of step NOW after step BEFORE: it counted, and each cell of the
# ring shows the piece of the cell before it in the ring.
turned()
{
    local now=$1 before=$2 i
    shift 2
    local ring=("$@")
    moves_counted "$before" "$now" || e2e_fail "$now: the turn did not count"
    for i in "${!ring[@]}"; do
        tarv_cell_moved "$now" "${ring[(i + 1) % ${#ring[@]}]}" "$before" "${ring[i]}"
    done
}

# Back from the partner to the rotor; Space is its left button, counter-clockwise.
read -r -a path <<<"$to_cell5"
arrows "${path[0]}" space
step wayland-06-turned-left
turned wayland-06-turned-left wayland-05-swapped "$top" "$left" "$bottom" "$right"

keys -M ctrl -k z -m ctrl
step wayland-07-undone
for n in $(seq 16); do
    tarv_same "$E2E_SCRATCH/wayland-07-undone-$n.png" "$E2E_SCRATCH/wayland-05-swapped-$n.png" ||
        e2e_fail "undo: cell $n differs from the board before the turn"
done
keys -M shift -k space -m shift
step wayland-08-turned-right
turned wayland-08-turned-right wayland-07-undone "$top" "$right" "$bottom" "$left"

menu s b
wait_until 10 "the confirmation with the focus" focused_is Bestätigen
keys -k Return
e2e_wait_exit 20
[[ $E2E_STATUS == 0 ]] || { e2e_program_log >&2; e2e_fail "the game ended with $E2E_STATUS"; }
e2e_log "passed"
