# Helpers for end-to-end tests that run a real program on a virtual X screen.
# Source this file from a bash test script. Every helper fails the test
# (exit 1) on error; Xvfb, the program and the scratch files are removed when
# the script exits, however it exits.
#
#   e2e_start_xvfb 1024x768        # a fresh X server on a free display; sets DISPLAY
#   e2e_new_workdir                # a fresh empty directory; sets E2E_WORKDIR
#   e2e_make_read_only DIR         # nobody may write there, root neither
#   e2e_start PROGRAM ARGS...      # runs it in E2E_WORKDIR in the background
#   wid=$(e2e_wait_window '^Programminfo$' 20)
#   e2e_screenshot shot.png
#   e2e_click "$wid" 372 276       # left click, in the window's coordinates
#   e2e_wait_exit 20               # sets E2E_STATUS to the program's exit code
#   e2e_stop_xvfb                  # before starting another server in the same script

set -euo pipefail

E2E_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/tarv-e2e.XXXXXX")
E2E_XVFB_PID=
E2E_PID=
E2E_STATUS=
E2E_WORKDIR=
E2E_READ_ONLY=

e2e_log() { echo "e2e: $*" >&2; }

e2e_fail()
{
    echo "e2e: FAILED: $*" >&2
    exit 1
}

# Ends a process started here: politely, then after 5 s by force.
e2e_end_process()
{
    local pid=$1 waited=0
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null && ((waited++ < 50)); do sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_cleanup()
{
    local status=$?
    e2e_stop
    e2e_stop_xvfb
    if [[ -n $E2E_READ_ONLY ]]; then
        umount -l "$E2E_READ_ONLY" 2>/dev/null || chmod -R u+w "$E2E_READ_ONLY"
    fi
    rm -rf "$E2E_SCRATCH"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# Starts Xvfb with one screen of the given size (WIDTHxHEIGHT) on a display
# that no other server uses, waits until it takes clients and exports DISPLAY.
e2e_start_xvfb()
{
    local size=$1
    [[ $size =~ ^[0-9]+x[0-9]+$ ]] || e2e_fail "screen size must be WIDTHxHEIGHT, not '$size'"
    [[ -z $E2E_XVFB_PID ]] || e2e_fail "an X server is already running"
    local numberFile="$E2E_SCRATCH/display.$RANDOM"
    : >"$numberFile"
    # -displayfd lets the server pick a free display and tells it once it is ready.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberFile" \
        >"$E2E_SCRATCH/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local waited=0
    until [[ -s $numberFile ]]; do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || { cat "$E2E_SCRATCH/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
        ((waited++ < 100)) || e2e_fail "Xvfb did not become ready within 10 s"
        sleep 0.1
    done
    export DISPLAY=":$(tr -dc '0-9' <"$numberFile")"
    e2e_log "Xvfb $size on $DISPLAY"
}

e2e_stop_xvfb()
{
    if [[ -n $E2E_XVFB_PID ]]; then
        e2e_end_process "$E2E_XVFB_PID"
        E2E_XVFB_PID=
    fi
}

# A fresh, empty working directory for the next program.
e2e_new_workdir()
{
    E2E_WORKDIR=$(mktemp -d "$E2E_SCRATCH/work.XXXXXX")
}

# Makes DIR and all in it read-only for the programs started here. Permissions
# do not stop root: a read-only bind mount does; where none can be made the
# test is skipped (exit 77).
e2e_make_read_only()
{
    local dir=$1
    if ((EUID == 0)); then
        if ! { mount --bind "$dir" "$dir" 2>/dev/null && mount -o remount,ro,bind "$dir" "$dir" 2>/dev/null; }; then
            umount "$dir" 2>/dev/null || true
            echo "e2e: SKIPPED: cannot make a read-only directory here (no bind mounts)" >&2
            exit 77
        fi
    else
        chmod -R a-w "$dir"
    fi
    E2E_READ_ONLY=$dir
    ! touch "$dir/probe" 2>/dev/null || e2e_fail "the directory $dir is writable"
}

# Runs the program in E2E_WORKDIR (a fresh one unless the test made one), in
# the background, on the virtual screen.
e2e_start()
{
    [[ -n ${DISPLAY:-} && -n $E2E_XVFB_PID ]] || e2e_fail "start Xvfb first"
    [[ -z $E2E_PID ]] || e2e_fail "a program is still running"
    [[ -n $E2E_WORKDIR ]] || e2e_new_workdir
    local program=$1
    shift
    # A relative path names a program as seen from here, not from the work directory.
    [[ $program != */* ]] || program=$(realpath "$program")
    (cd "$E2E_WORKDIR" && exec env -u QT_QPA_PLATFORM "$program" "$@") >"$E2E_SCRATCH/program.log" 2>&1 &
    E2E_PID=$!
    E2E_STATUS=
    e2e_log "started $program $* in $E2E_WORKDIR (pid $E2E_PID)"
}

# Waits until a visible window whose name matches the regular expression is
# mapped and prints its id; fails after the timeout (seconds, default 20).
e2e_wait_window()
{
    local pattern=$1 seconds=${2:-20} ids
    ids=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null) ||
        e2e_fail "no window named '$pattern' within $seconds s"
    head -n 1 <<<"$ids"
}

# Finds Tarv's main window within SECONDS (default 20) and sets main,
# origin_x, origin_y (the client origin on the screen) and menu_height: the
# menu bar lies inside the window, above the 640 by 480 client area.
tarv_main_window()
{
    main=$(e2e_wait_window '^Tarv V1.0$' "${1:-20}")
    local x y w h
    read -r x y w h < <(e2e_window_geometry "$main")
    [[ $w == 640 ]] || e2e_fail "main window is $w pixels wide"
    menu_height=$((h - 480))
    origin_x=$x origin_y=$((y + menu_height))
}

# Succeeds when no visible window's name matches the regular expression.
e2e_no_window()
{
    local pattern=$1
    ! xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1
}

# Prints "X Y WIDTH HEIGHT" of a window, in screen pixels.
e2e_window_geometry()
{
    local wid=$1
    xwininfo -id "$wid" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# A left click at x, y in the window's own coordinates.
e2e_click()
{
    local wid=$1 x=$2 y=$3
    # No --sync: it waits forever when the pointer is already there. The server
    # handles the move before the click anyway.
    xdotool mousemove --window "$wid" "$x" "$y" click 1
}

# Gives the window the keyboard focus and presses a key (xdotool key names).
e2e_key()
{
    local wid=$1 key=$2
    xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers "$key"
}

# A picture of the whole screen.
e2e_screenshot()
{
    local file=$1
    mkdir -p "$(dirname "$file")"
    import -window root "$file" || e2e_fail "screenshot $file"
    e2e_log "screenshot $file"
}

# Waits for the program to end (seconds, default 20) and sets E2E_STATUS.
e2e_wait_exit()
{
    local seconds=${1:-20} waited=0
    while kill -0 "$E2E_PID" 2>/dev/null; do
        ((waited++ < seconds * 10)) || { cat "$E2E_SCRATCH/program.log" >&2; e2e_fail "program still running after $seconds s"; }
        sleep 0.1
    done
    E2E_STATUS=0
    wait "$E2E_PID" || E2E_STATUS=$?
    E2E_PID=
    e2e_log "program ended with $E2E_STATUS"
}

# Ends the program if it still runs.
e2e_stop()
{
    if [[ -n $E2E_PID ]]; then
        e2e_end_process "$E2E_PID"
        E2E_PID=
    fi
}

# The program's output so far.
e2e_program_log() { cat "$E2E_SCRATCH/program.log"; }
