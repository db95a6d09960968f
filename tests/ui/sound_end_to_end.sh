#!/usr/bin/env bash
# Plays a generated sound, then a very short one, through the main window and
# the game's real sound layer into a private sound server (pulseaudio or
# pipewire) with a null sink, and records the sink's monitor: each recording
# must hold its sound whole, with no error for the player and the sound switch
# still on. The server is stopped however this ends.
#   sound_end_to_end.sh SERVER PROBE DATA_DIR
set -euo pipefail
server=$1
probe=$2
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

private_server_record "$work/rec.raw" "$probe" play "$data_dir" 5
"$probe" whole "$work/rec.raw" "$(private_server_rate)" "$data_dir/victory.wav"
# Shorter than the output's buffer: it must start all the same.
mkdir "$work/short"
private_server_record "$work/rec.raw" "$probe" tone "$work/short" 10
"$probe" whole "$work/rec.raw" "$(private_server_rate)" "$work/short/Select.wav"
