#!/usr/bin/env bash
# The real game started where it has no display to show on: one German line
# on standard error naming the cause, nothing else, and exit status 1 (no
# abort, no core dump). A platform asked for that needs no display still starts.
#   nodisplay_test.sh TARV_PROGRAM
set -euo pipefail
tarv=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarv-nodisplay.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime"

# An X display and a Wayland socket that nothing serves.
x=4711
while [[ -e /tmp/.X11-unix/X$x || -e /tmp/.X$x-lock ]]; do x=$((x + 1)); done
wayland=tarv-nobody-$$

failed=0
# expect LINE VARIABLE=VALUE...: the game, with these display variables alone.
expect()
{
    local want=$1 status=0
    shift
    (cd "$scratch" && ulimit -c 0 && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$scratch/runtime" "$@" "$tarv") >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    local got
    got=$(cat "$scratch/err")
    if [[ $status != 1 || $got != "$want" || -s $scratch/out ]]; then
        echo "FAILED with ${*:-no display}: status $status, standard error:" >&2
        cat "$scratch/err" >&2
        echo "wanted status 1 and: $want" >&2
        failed=1
    else
        echo "ok with ${*:-no display}: $got"
    fi
}

expect "tarv: kein Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"
expect "tarv: der Bildschirm „:$x“ (DISPLAY) lässt sich nicht öffnen" DISPLAY=":$x"
expect "tarv: der Bildschirm „$wayland“ (WAYLAND_DISPLAY) lässt sich nicht öffnen" \
    WAYLAND_DISPLAY="$wayland" XDG_SESSION_TYPE=wayland
expect "tarv: der Bildschirm „$wayland“ (WAYLAND_DISPLAY) lässt sich nicht öffnen" \
    WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=wayland
expect "tarv: weder der Bildschirm „:$x“ (DISPLAY) noch „$wayland“ (WAYLAND_DISPLAY) lässt sich öffnen" \
    DISPLAY=":$x" WAYLAND_DISPLAY="$wayland"
expect "tarv: kein Bildschirm: DISPLAY ist nicht gesetzt" QT_QPA_PLATFORM=xcb
expect "tarv: die Qt-Plattform „keine“ lässt sich nicht starten" QT_QPA_PLATFORM=keine

# The platform of the tests needs no display: the game starts and waits for
# its greeting to be answered.
(cd "$scratch" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$tarv") \
    >"$scratch/out" 2>"$scratch/err" </dev/null &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" || true
    echo "ok with QT_QPA_PLATFORM=offscreen: started"
else
    wait "$pid" || true
    echo "FAILED with QT_QPA_PLATFORM=offscreen: the game ended" >&2
    cat "$scratch/err" >&2
    failed=1
fi
! grep -q 'tarv:' "$scratch/err" || { echo "FAILED: offscreen printed a display problem" >&2; failed=1; }
exit "$failed"
