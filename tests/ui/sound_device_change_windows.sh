#!/usr/bin/env bash
# A player who plugs in headphones makes them the default output device: the
# next sound must play there, while the game keeps its stream for the sounds
# that follow. Under Wine, with a private PulseAudio of two null sinks: the
# probe plays Select.wav, the default device changes (Wine's own setting, which
# it announces to the program as Windows does), and Select.wav again 0.9 s
# after the first, while the first one's stream is still kept: each sink's
# monitor must hold one Select.wav, whole.
#   sound_device_change_windows.sh PROBE DATA_DIR   (run with TARV_TEST_EMULATOR=wine)
set -euo pipefail
read -ra probe <<<"${TARV_TEST_EMULATOR:-}"
probe+=("$1")
data_dir=$2

source "$(dirname "$0")/private_sound_server.sh"
work=$(mktemp -d)
recorders=()
cleanup() {
  for pid in "${recorders[@]}"; do kill "$pid" 2>/dev/null || true; done
  private_server_stop
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

private_server_start pulseaudio "$work"
pactl load-module module-null-sink sink_name=headphones norewinds=1 >/dev/null
rate=$(private_server_rate)
drivers='HKCU\Software\Wine\Drivers\winepulse.drv'
wine reg delete "$drivers" /v DefaultOutput /f >/dev/null 2>&1 || true

for sink in nullsink headphones; do
  parec -d "$sink.monitor" --format=s16le --rate="$rate" --channels=1 --latency-msec=20 --raw "$work/$sink.raw" &
  recorders+=($!)
done
for sink in nullsink headphones; do
  for _ in $(seq 100); do
    [ -s "$work/$sink.raw" ] && break
    sleep 0.05
  done
done

# Wine's name for the headphones: the id of the endpoint it made for that sink,
# written into its settings once the probe has listed the devices.
headphones_id() {
  wine reg query "$drivers\\devices\\0,headphones" /v guid 2>/dev/null | tr -d '\r' |
    awk '$1 == "guid" { g = $3
      printf "{0.0.0.00000000}.{%s%s%s%s-%s%s-%s%s-%s-%s}\n", substr(g, 7, 2), substr(g, 5, 2), substr(g, 3, 2),
        substr(g, 1, 2), substr(g, 11, 2), substr(g, 9, 2), substr(g, 15, 2), substr(g, 13, 2), substr(g, 17, 4),
        substr(g, 21, 12) }'
}

"${probe[@]}" then "$data_dir" 2 900 2 start >"$work/probe.out" 2>&1 &
player=$!
# Once the first sound plays.
for _ in $(seq 100); do
  (($(pactl list short sink-inputs | wc -l) > 0)) && break
  sleep 0.02
done
id=$(headphones_id)
[ -n "$id" ] || { echo "Wine lists no device for the second sink" >&2; exit 1; }
wine reg add "$drivers" /v DefaultOutput /d "$id" /f >/dev/null 2>&1
status=0
wait "$player" || status=$?
cat "$work/probe.out"
((status == 0)) || exit "$status"
# The server plays out what it still holds.
sleep 0.3
for pid in "${recorders[@]}"; do kill "$pid" 2>/dev/null || true; done
recorders=()
wine reg delete "$drivers" /v DefaultOutput /f >/dev/null 2>&1 || true

for sink in nullsink headphones; do
  echo "$sink:"
  "${probe[@]}" whole "$work/$sink.raw" "$rate" "$data_dir/Select.wav"
done
