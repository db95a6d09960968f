#!/usr/bin/env bash
# CPU share of a looping clip in a window, beside the same bare window idle,
# each measured over 10 s under Xvfb. Run from the source tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
clip=${2:-XY_Achse.avi}
cmake --build "$build" --target media_bench >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
spy=
cleanup() {
  [ -n "$spy" ] && kill "$spy" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$(mktemp -d)
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
# One client stays connected so that Xvfb does not reset between the runs.
xprop -root -spy >/dev/null 2>&1 &
spy=$!

"$build/media_bench" idle
"$build/media_bench" clip "$(cd "$build" && pwd)/$clip"
