#!/usr/bin/env bash
# Builds the Debian package from the build tree into a directory emptied
# first and unpacks it beside the .deb, as the package tests read it.
#   build_package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/tarv_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one tarv_*.deb in $out"; exit 1; }
dpkg-deb -x "${debs[0]}" "$out/root"
