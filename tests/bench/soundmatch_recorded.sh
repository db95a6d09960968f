#!/usr/bin/env bash
# Records the click sound played by paplay, not by the game, so that the check
# of the checker holds whatever the game's output does, on a private sound
# server (pulseaudio or pipewire) made fresh for the run: the material is what
# that server's resampler makes of the sound today. Then runs the checker's
# test on it. The server is stopped however this ends.
#   soundmatch_recorded.sh SERVER TEST SOUND.wav
set -euo pipefail
server=$1
test_program=$2
sound=$3

source "$(dirname "$0")/../ui/private_sound_server.sh"
work=$(mktemp -d)
cleanup() {
  private_server_stop
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

private_server_start "$server" "$work"
# Without real-time scheduling, a private PipeWire on a busy machine now and
# then runs a stream dry for one period of its graph: a whole recording is
# the material, and one of three plays gives it.
for try in 1 2 3; do
  private_server_record "$work/rec.raw" paplay "$sound"
  "$test_program" "$work/rec.raw" "$(private_server_rate)" "$sound" && exit 0
  echo "recording $try of 3 failed the test" >&2
done
exit 1
