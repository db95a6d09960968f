#!/usr/bin/env bash
# Packs square PNG pictures, smallest first, into one Windows icon file. Each
# picture goes in as it is: Windows reads PNG images in icons since Vista, and
# the bytes of the icon are then those of the pictures, whatever the machine.
#   make-ico.sh OUTPUT.ico PICTURE.png...
set -euo pipefail
out=$1
shift

# le16/le32 NUMBER: the number as little-endian bytes.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# be32 FILE OFFSET: the big-endian number at OFFSET in FILE.
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }

tmp="$out.tmp"
{
  # The directory: reserved, type 1 (icon), count; then one entry a picture.
  le16 0; le16 1; le16 $#
  offset=$((6 + 16 * $#))
  for png in "$@"; do
    if [ "$(od -An -tx1 -N8 "$png" | tr -d ' ')" != 89504e470d0a1a0a ]; then
      echo "make-ico.sh: $png is not a PNG file" >&2
      exit 1
    fi
    width=$(be32 "$png" 16)
    height=$(be32 "$png" 20)
    if [ "$width" != "$height" ] || ((width < 1 || width > 256)); then
      echo "make-ico.sh: $png is ${width}x$height, not square up to 256" >&2
      exit 1
    fi
    size=$(stat -c %s "$png")
    # 256 is written as 0; no palette, one plane, 32 bits a pixel.
    printf "\\$(printf %03o $((width & 255)))\\$(printf %03o $((height & 255)))"
    le16 0; le16 1; le16 32; le32 "$size"; le32 "$offset"
    offset=$((offset + size))
  done
  cat "$@"
} >"$tmp"
mv "$tmp" "$out"
