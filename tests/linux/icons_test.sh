#!/usr/bin/env bash
# Every hicolor size holds the game's icon as a PNG of exactly that size.
set -euo pipefail
hicolor=$1
status=0
for size in 16 32 48 64 128 256; do
  icon="$hicolor/${size}x${size}/apps/de.tarv.tarv.png"
  description=$(file -b "$icon")
  case "$description" in
    "PNG image data, $size x $size,"*) ;;
    *) echo "$icon: $description"; status=1 ;;
  esac
done
exit $status
