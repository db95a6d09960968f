#!/usr/bin/env bash
# Plays a generated sound through the game's real sound layer into a private
# PulseAudio server with a null sink and records the sink's monitor: the
# recording must not be silence. The server is stopped however this ends.
set -euo pipefail
probe=$1
data_dir=$2

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"
unset PULSE_SERVER

recorder=
cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null || true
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
pactl set-default-sink nullsink

parec -d nullsink.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
  --raw "$work/rec.raw" &
recorder=$!
# parec needs a moment before it delivers anything.
for _ in $(seq 100); do
  [ -s "$work/rec.raw" ] && break
  sleep 0.05
done

"$probe" play "$data_dir" 5
sleep 0.3
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=
"$probe" loud "$work/rec.raw"
