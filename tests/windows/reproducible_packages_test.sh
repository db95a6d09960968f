#!/usr/bin/env bash
# Builds the Windows packages from two copies of the checkout at different
# paths, each with scripts/windows, at different times and with different
# umask, locale and time zone, unsigned, and compares the two installers and
# the two zips byte for byte. On a difference it names the files that differ
# in the packed program folders.
#   reproducible_packages_test.sh SOURCE_DIR
#
# As for the Debian package, the copies lie at the same two paths in every
# run, so that ccache serves an object only to a build at the path it was
# made at. One run at a time uses the place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/two_builds.sh"
source_dir=$1
take_work_dir reproducible-windows

# build_packages CHECKOUT UMASK LOCALE ZONE
build_packages() {
  local checkout=$1
  (
    umask "$2"
    export LC_ALL=$3 TZ=$4 CCACHE_BASEDIR=
    unset SOURCE_DATE_EPOCH TARV_SIGN_KEY TARV_SIGN_CERT TARV_SIGN_PASSWORD
    cd "$checkout"
    scripts/windows >"$checkout.log" 2>&1 || { tail -n 40 "$checkout.log" >&2; exit 1; }
  )
}

build_two_copies "$source_dir" build_packages

status=0
for name in Setup.exe windows-x64.zip; do
  first=$(compgen -G "$first_checkout/build-windows/Tarv-*-$name") &&
    second=$(compgen -G "$second_checkout/build-windows/Tarv-*-$name") ||
    { echo "no $name in one of the builds"; exit 1; }
  sha256sum "$first" "$second"
  cmp -s "$first" "$second" || status=1
done
if ((status == 0)); then
  rm -rf "$work"
  exit 0
fi

echo "The two builds' packages differ; in the packed program folders:"
packed=build-windows/windows-package/Tarv
(cd "$first_checkout/$packed" && find . -type f | sort) | while read -r file; do
  cmp -s "$first_checkout/$packed/$file" "$second_checkout/$packed/$file" || echo "differs: ${file#./}"
done
diff -r -q "$first_checkout/$packed" "$second_checkout/$packed" | grep '^Only in' || true
echo "Both builds are kept in $work"
exit 1
