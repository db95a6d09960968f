#!/usr/bin/env bash
# Builds the Debian package from two copies of the checkout at different
# paths, each configured, built and packed as the README says, at different
# times and with different umask, locale and time zone, and compares the two
# .deb files byte for byte. On a difference it names what differs inside.
#   reproducible_package_test.sh SOURCE_DIR
#
# The copies lie at the same two paths in every run, from any clone: the
# batched sources include their files by absolute path, so ccache serves an
# object only to a build at the path it was made at, and a run from a fresh
# clone compiles only what no run before it has compiled. What ccache
# serves is what the compiler would make there; times, umask and locale act
# where nothing is cached. One run at a time uses the place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/two_builds.sh"
source_dir=$1
take_work_dir reproducible-package

# build_package CHECKOUT UMASK LOCALE ZONE: configures and builds the copy as
# the README says and packs it into CHECKOUT/package, unpacked beside.
build_package() {
  local checkout=$1
  (
    umask "$2"
    # Absolute paths count in full (an empty base directory also overrides
    # ccache's configuration): no object made at one path serves another.
    export LC_ALL=$3 TZ=$4 CCACHE_BASEDIR=
    unset SOURCE_DATE_EPOCH
    cd "$checkout"
    {
      # Packing would build the tests first, which the package does not hold.
      cmake -S . -B build -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
      cmake --build build -j "$(nproc)" --target \
        tarv tarv_audio tarv_launcher tarv_media_files tarv_picture_files tarv_documents
    } >"$checkout.log" 2>&1 || { cat "$checkout.log" >&2; exit 1; }
    bash "$here/build_package.sh" build package
  )
}

build_two_copies "$source_dir" build_package
first=("$first_checkout"/package/tarv_*.deb)
second=("$second_checkout"/package/tarv_*.deb)
if cmp -s "$first" "$second"; then
  sha256sum "$first" "$second"
  rm -rf "$work"
  exit 0
fi

echo "The two packages differ:"
sha256sum "$first" "$second"
(cd "$first_checkout/package/root" && find . -type f | sort) | while read -r file; do
  cmp -s "$first_checkout/package/root/$file" "$second_checkout/package/root/$file" ||
    echo "differs: ${file#./}"
done
diff -r -q "$first_checkout/package/root" "$second_checkout/package/root" | grep '^Only in' || true
# Names, modes, owners and times as the packages record them, and the control
# files.
diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
diff <(dpkg-deb -I "$first") <(dpkg-deb -I "$second") || true
echo "Both builds are kept in $work"
exit 1
