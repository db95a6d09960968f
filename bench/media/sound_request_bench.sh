#!/usr/bin/env bash
# Times sound requests through the real output on a private PulseAudio server
# with a null sink (no sound card needed). Run from the source tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target media_bench >/dev/null

source tests/ui/private_pulse.sh
work=$(mktemp -d)
cleanup() {
  private_pulse_stop
  rm -rf "$work"
}
trap cleanup EXIT

private_pulse_start "$work"
QT_QPA_PLATFORM=offscreen "$build/media_bench" sounds "$(cd "$build" && pwd)"
