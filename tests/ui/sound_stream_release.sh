#!/usr/bin/env bash
# A small stream latency keeps the sound server busy, on PipeWire the whole
# desktop's graph, for as long as the stream is open: the game must give its
# stream back soon after the last sound, while it keeps running. Plays one
# sound into a private server and watches the server's streams; on PipeWire
# the stream must also have asked for the small quantum that it gives back.
#   sound_stream_release.sh SERVER PROBE DATA_DIR   SERVER: pulseaudio or pipewire
set -euo pipefail
server=$1
# A cross-built probe runs through its emulator (TARV_TEST_EMULATOR, e.g. wine).
read -ra probe <<<"${TARV_TEST_EMULATOR:-}"
probe+=("$2")
data_dir=$3

source "$(dirname "$0")/private_sound_server.sh"
work=$(mktemp -d)
player=
cleanup() {
  [ -n "$player" ] && kill "$player" 2>/dev/null || true
  private_server_stop
  rm -rf "$work"
}
trap cleanup EXIT

private_server_start "$server" "$work"
streams() { pactl list short sink-inputs | wc -l; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The latency pipewire-pulse gave the stream, in samples at 48 kHz.
stream_quantum() {
  pactl list sink-inputs | awk -F'"' '/node.latency = / { split($2, f, "/"); printf "%d\n", f[1] * 48000 / f[2] + 0.5 }'
}

# Select.wav lasts about a tenth of a second; the probe stays 4 s after it.
"${probe[@]}" play "$data_dir" 2 4000 >/dev/null &
player=$!
start=$(now_ms)
seen=
gone=
quantum=
while kill -0 "$player" 2>/dev/null; do
  if (($(streams) > 0)); then
    seen=$(now_ms)
    [ -n "$quantum" ] || quantum=$(stream_quantum)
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
if [ "$server" = pipewire ]; then
  echo "the stream's latency: ${quantum:-none} samples at 48 kHz"
  # PipeWire 0.3's floor of 256 would double the step a sound waits for.
  [ -n "$quantum" ] && ((quantum <= 128)) || { echo "the stream did not get the small quantum"; exit 1; }
fi
wait "$player"
player=
