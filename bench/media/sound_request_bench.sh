#!/usr/bin/env bash
# Times sound requests through the real output on a private PulseAudio server
# with a null sink (no sound card needed). Run from the source tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target media_bench >/dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"
unset PULSE_SERVER
cleanup() {
  if [ -f "$XDG_RUNTIME_DIR/pulse/pid" ]; then
    kill "$(cat "$XDG_RUNTIME_DIR/pulse/pid")" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pulse.log" \
  -L 'module-null-sink sink_name=nullsink' \
  -L 'module-native-protocol-unix auth-anonymous=1' 2>/dev/null
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
QT_QPA_PLATFORM=offscreen "$build/media_bench" sounds "$(cd "$build" && pwd)"
