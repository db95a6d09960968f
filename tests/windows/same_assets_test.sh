#!/usr/bin/env bash
# The Windows build's pictures, sounds, clips and help are the Linux build's
# bytes: their generators ran on the build machine, with its fonts.
#   same_assets_test.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
# Exits 77 (skipped) when there is no Linux build to compare with.
set -euo pipefail
linux=$1 windows=$2
files=(Change.wav Select.wav Turn.wav undo.wav victory.wav hoppla.wav
  XY_Achse.avi Z_Achse.avi Bereit.avi Geloest.avi Hoppla.avi Tarv.hlp)
if [ ! -f "$linux/Select.wav" ]; then
  echo "no Linux build in $linux to compare with: skipped"
  exit 77
fi
pictures=$(cd "$linux/pictures" && find . -type f | sort)
[ -n "$pictures" ] || { echo "FAILED: the Linux build has no pictures"; exit 1; }
[ "$pictures" = "$(cd "$windows/pictures" && find . -type f | sort)" ] ||
  { echo "FAILED: the two builds drew different sets of pictures (is the Linux build in $linux current?)"; exit 1; }
status=0
for file in "${files[@]}" $(sed 's|^\./|pictures/|' <<<"$pictures"); do
  cmp -s "$linux/$file" "$windows/$file" || { echo "FAILED: $file differs"; status=1; }
done
[ $status -ne 0 ] || echo "$(( ${#files[@]} + $(wc -l <<<"$pictures") )) files the same"
exit $status
