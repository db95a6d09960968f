#!/usr/bin/env bash
# Plays a generated sound, then a very short one, through the main window and
# the game's real sound layer into a private sound server (pulseaudio or
# pipewire) with a null sink, and records the sink's monitor: each recording
# must hold its sound whole, with no error for the player, the sound switch
# still on, and nothing printed on standard error. The server is stopped
# however this ends.
#   sound_end_to_end.sh SERVER PROBE DATA_DIR
set -euo pipefail
server=$1
# A cross-built probe runs through its emulator (TARV_TEST_EMULATOR, e.g. wine).
read -ra probe <<<"${TARV_TEST_EMULATOR:-}"
probe+=("$2")
data_dir=$3

source "$(dirname "$0")/private_sound_server.sh"
work=$(mktemp -d)
cleanup() {
  private_server_stop
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

private_server_start "$server" "$work"

# quietly COMMAND...: runs the command, which must print nothing on standard
# error (a sound backend that names itself or probes hardware would).
quietly() {
  "$@" 2>"$work/stderr" || { cat "$work/stderr" >&2; return 1; }
  if [ -s "$work/stderr" ]; then
    echo "playing printed on standard error:" >&2
    cat "$work/stderr" >&2
    return 1
  fi
}

# played_whole SOUND COMMAND...: the command plays SOUND while the monitor is
# recorded; it must succeed, and the recording must hold SOUND whole. Without
# real-time scheduling, a private PipeWire on a busy machine now and then runs
# a stream dry for one period of its graph, whatever plays (paplay too): the
# sound passes when one of three plays records whole.
played_whole() {
  local sound=$1 try
  shift
  for try in 1 2 3; do
    private_server_record "$work/rec.raw" quietly "$@" || return 1
    "${probe[@]}" whole "$work/rec.raw" "$(private_server_rate)" "$sound" && return 0
    echo "play $try of 3 not recorded whole" >&2
  done
  return 1
}

played_whole "$data_dir/victory.wav" "${probe[@]}" play "$data_dir" 5
# Shorter than the output's buffer: it must start all the same.
mkdir "$work/short"
played_whole "$work/short/Select.wav" "${probe[@]}" tone "$work/short" 10

# lasted_from_to MIN_MS MAX_MS COMMAND...: what the command plays, recorded
# from its first to its last audible frame, lasts that long.
lasted_from_to() {
  local min=$1 max=$2
  shift 2
  private_server_record "$work/rec.raw" quietly "$@" || return 1
  "${probe[@]}" span "$work/rec.raw" "$(private_server_rate)" "$min" "$max"
}

# A sound asked for while a longer one plays takes its place: nothing of
# victory.wav (1.1 s) may follow Select.wav (0.12 s) asked for 0.3 s in, nor
# follow the next sound only opened.
lasted_from_to 360 670 "${probe[@]}" then "$data_dir" 5 300 2 start
lasted_from_to 200 550 "${probe[@]}" then "$data_dir" 5 300 2 open
