#!/usr/bin/env bash
# scripts/setup installs packages on Debian 12 and 13 alone: elsewhere it
# stops with one line that names the releases it serves and the packages to
# install by hand, and configures nothing.
#   setup_refusal_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nobody has this package, so something is always missing.
export TARV_EXTRA_PACKAGES=tarv-no-such-package

# expect_refusal CASE COMMAND...: one line on standard error, naming the
# releases and the missing package; status 1; no build tree.
expect_refusal() {
  local name=$1 status=0 lines
  shift
  "$@" >"$work/out" 2>"$work/err" || status=$?
  lines=$(wc -l <"$work/err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] ||
     ! grep -q 'Debian 12 and 13' "$work/err" || ! grep -q 'tarv-no-such-package' "$work/err" ||
     [ -e "$work/build" ]; then
    echo "$name: status $status, standard error:"
    cat "$work/err"
    echo "standard output:"
    cat "$work/out"
    exit 1
  fi
}

# No apt-get (nor dpkg): a PATH with only what the script needs besides.
mkdir "$work/bin"
ln -s "$(command -v dirname)" "$work/bin/dirname"
expect_refusal "no apt-get" env PATH="$work/bin" "$BASH" "$source_dir/scripts/setup" "$work/build"

# Another release named in /etc/os-release, seen through a mount namespace;
# without root, in a user namespace of its own.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "no mount namespace here: the other releases are not checked"
  exit 77
fi
while read -r id version; do
  printf 'ID=%s\nVERSION_ID="%s"\n' "$id" "$version" >"$work/os-release"
  expect_refusal "$id $version" "${namespace[@]}" "$BASH" -c \
    'mount --bind "$1" /etc/os-release && exec "$BASH" "$2/scripts/setup" "$3"' \
    refusal "$work/os-release" "$source_dir" "$work/build"
done <<'CASES'
ubuntu 24.04
debian 11
debian 14
CASES
