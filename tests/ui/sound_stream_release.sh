#!/usr/bin/env bash
# A small stream latency keeps the sound server busy, on PipeWire the whole
# desktop's graph, for as long as the stream is open: the game must give its
# stream back soon after the last sound, while it keeps running. Plays one
# sound into a private PulseAudio server and watches the server's streams.
set -euo pipefail
probe=$1
data_dir=$2

source "$(dirname "$0")/private_pulse.sh"
work=$(mktemp -d)
player=
cleanup() {
  [ -n "$player" ] && kill "$player" 2>/dev/null || true
  private_pulse_stop
  rm -rf "$work"
}
trap cleanup EXIT

private_pulse_start "$work"
streams() { pactl list short sink-inputs | wc -l; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Select.wav lasts about a tenth of a second; the probe stays 4 s after it.
"$probe" play "$data_dir" 2 4000 >/dev/null &
player=$!
start=$(now_ms)
seen=
gone=
while kill -0 "$player" 2>/dev/null; do
  if (($(streams) > 0)); then
    seen=$(now_ms)
  elif [ -n "$seen" ]; then
    gone=$(now_ms)
    break
  fi
  sleep 0.05
done
[ -n "$seen" ] || { echo "no stream while the sound played"; exit 1; }
[ -n "$gone" ] || { echo "the stream stayed open until the program ended"; exit 1; }
kill -0 "$player" 2>/dev/null || { echo "the program ended before its stream was seen closed"; exit 1; }
echo "stream closed $((gone - start)) ms after the program started"
# Well before the probe's 4 s are up: about a second after the sound.
((gone - start < 2500)) || { echo "closed too late"; exit 1; }
wait "$player"
player=
