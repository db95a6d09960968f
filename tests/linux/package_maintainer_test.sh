#!/usr/bin/env bash
# Configures the checkout with a maintainer of its own and checks that the
# package, its changelog and its copyright file all name that one.
#   package_maintainer_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
tree=$2
maintainer='Erika Mustermann <erika@example.org>'
rm -rf "$tree"
if ! cmake -S "$source_dir" -B "$tree" -DTARV_PACKAGE_MAINTAINER="$maintainer" >"$tree.log" 2>&1; then
  cat "$tree.log"
  exit 1
fi
status=0
expect() {
  grep -Fq -- "$2" "$tree/$1" || { echo "$1 does not name the maintainer: expected a line with '$2'"; status=1; }
}
expect CPackConfig.cmake "set(CPACK_PACKAGE_CONTACT \"$maintainer\")"
expect assets/linux/changelog " -- $maintainer  "
expect assets/linux/copyright "Upstream-Contact: $maintainer"
exit $status
