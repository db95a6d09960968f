#!/usr/bin/env bash
# Plays a generated sound, then a very short one, through the game's real
# sound layer into a private PulseAudio server with a null sink and records
# the sink's monitor: neither recording may be silence, and playing prints
# nothing on standard error (Qt 6.8's backend would name itself and probe the
# hardware decoders). The server is stopped however this ends.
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

# A sink that rewinds mixes a new sound into what it had mixed ahead, and its
# monitor leaves that part out: all of a very short sound. This one never does.
private_pulse_start "$work" norewinds=1
pactl set-default-sink nullsink

# recorded COMMAND...: runs the command while the sink's monitor is recorded;
# the command must print nothing on standard error and the recording must
# hold more than silence.
recorded() {
  rm -f "$work/rec.raw"
  parec -d nullsink.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    --raw "$work/rec.raw" &
  recorder=$!
  # parec needs a moment before it delivers anything.
  for _ in $(seq 100); do
    [ -s "$work/rec.raw" ] && break
    sleep 0.05
  done
  "$@" 2>"$work/stderr" || { cat "$work/stderr"; exit 1; }
  if [ -s "$work/stderr" ]; then
    echo "playing printed on standard error:"
    cat "$work/stderr"
    exit 1
  fi
  sleep 0.3
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  recorder=
  "$probe" loud "$work/rec.raw"
}

recorded "$probe" play "$data_dir" 5
# Shorter than the output's buffer: it must start all the same.
mkdir "$work/short"
recorded "$probe" tone "$work/short" 10
