#!/usr/bin/env bash
# Plays a generated sound through the game's real sound layer into a private
# PulseAudio server with a null sink and records the sink's monitor: the
# recording must not be silence. The server is stopped however this ends.
set -euo pipefail
probe=$1
data_dir=$2

source "$(dirname "$0")/private_pulse.sh"
work=$(mktemp -d)
recorder=
cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null || true
  private_pulse_stop
  rm -rf "$work"
}
trap cleanup EXIT

private_pulse_start "$work"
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
