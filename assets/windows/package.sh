#!/usr/bin/env bash
# Packs the deployed program folder into the per-user installer
# Tarv-VERSION-Setup.exe and the portable Tarv-VERSION-windows-x64.zip, signed
# when a key is configured (see sign.sh). The same sources give the same bytes:
# every file is packed in sorted order with the time SOURCE_DATE_EPOCH and
# fixed modes, whatever the builder's path, umask, locale or time zone.
#   package.sh [--program DIR] [--version VERSION] [--out DIR] BUILD_DIR
# BUILD_DIR is the Windows build tree (its windows-package.env names the
# version, the time and the icon); the program folder is BUILD_DIR/Tarv and
# the packages go to BUILD_DIR unless told otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C.UTF-8 TZ=UTC

program="" version="" out=""
while (($#)); do
  case $1 in
    --program) program=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -*) echo "package.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if (($# != 1)); then
  echo "usage: package.sh [--program DIR] [--version VERSION] [--out DIR] BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
program=${program:-$build/Tarv}
out=${out:-$build}

# The build's values, read as data: KEY=VALUE lines.
env_file="$build/windows-package.env"
[ -f "$env_file" ] || { echo "package.sh: $env_file is missing: configure the Windows build first" >&2; exit 1; }
setting() { sed -n "s/^$1=//p" "$env_file"; }
version=${version:-$(setting TARV_VERSION)}
epoch=$(setting TARV_SOURCE_DATE_EPOCH)
icon=$(setting TARV_WINDOWS_ICON)
[[ $version =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || { echo "package.sh: bad version '$version'" >&2; exit 1; }
quad=$version
while [[ $quad != *.*.*.* ]]; do quad+=.0; done
[ -f "$program/tarv.exe" ] || { echo "package.sh: no tarv.exe in $program" >&2; exit 1; }
[ -f "$icon" ] || { echo "package.sh: the icon $icon is missing" >&2; exit 1; }

# nsis_text TEXT: TEXT for makensis inside double quotes, where $ starts a
# variable. No name given to it holds a double quote (checked below).
nsis_text() { printf '%s' "${1//\$/\$\$}"; }

# A copy to pack and sign, beside the packages: the deployed folder stays as
# it was built.
mkdir -p "$out"
out=$(cd "$out" && pwd)
stage="$out/windows-package"
rm -rf "$stage"
mkdir -p "$stage/lists"
cp -R "$program" "$stage/Tarv"
# Windows reads no modes; the zip records them, the same for every builder.
find "$stage/Tarv" -type d -exec chmod 0755 {} + -o -type f -exec chmod 0644 {} +

signing=$(bash "$here/sign.sh" --check)
if [ "$signing" = on ]; then
  bash "$here/sign.sh" "$stage/Tarv/tarv.exe"
  bash "$here/sign.sh" "$stage/Tarv/tarv_audio.dll"
else
  echo "$signing"
fi
find "$stage/Tarv" -exec touch -h -d "@$epoch" {} +

mapfile -t files < <(cd "$stage/Tarv" && find . -type f | sed 's|^\./||' | sort)
mapfile -t dirs < <(cd "$stage/Tarv" && find . -mindepth 1 -type d | sed 's|^\./||' | sort)
if printf '%s\n' "$here" "$stage" "$out" "$icon" "${files[@]}" | grep -q '"'; then
  echo "package.sh: a path or file name holds a double quote, which makensis cannot take" >&2
  exit 1
fi

# The installer's lists: each folder, then its files; removal in reverse,
# folders only when empty.
{
  for dir in . "${dirs[@]}"; do
    windows_dir=""
    [ "$dir" = . ] || windows_dir="\\${dir//\//\\}"
    echo "SetOutPath \"\$INSTDIR$(nsis_text "$windows_dir")\""
    for file in "${files[@]}"; do
      [ "$(dirname "$file")" != "$dir" ] || echo "File \"$(nsis_text "$stage/Tarv/$file")\""
    done
  done
} >"$stage/lists/install.nsh"
{
  for file in "${files[@]}"; do
    echo "Delete \"\$INSTDIR\\$(nsis_text "${file//\//\\}")\""
  done
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    echo "RMDir \"\$INSTDIR\\$(nsis_text "${dirs[i]//\//\\}")\""
  done
} >"$stage/lists/uninstall.nsh"

zip="$out/Tarv-$version-windows-x64.zip"
setup="$out/Tarv-$version-Setup.exe"
rm -f "$zip" "$setup"

# Every folder (an empty one too) and file, in one sorted list. Info-ZIP's
# times are local times, hence TZ=UTC above; -X leaves out the owner and the
# extra times.
(cd "$stage" && { echo Tarv/; printf 'Tarv/%s/\n' "${dirs[@]}"; printf 'Tarv/%s\n' "${files[@]}"; } |
  sort | zip -q -X -9 "$zip" -@)

sign_define=()
if [ "$signing" = on ]; then
  sign_define=("-DSIGN=bash \"$(nsis_text "$here/sign.sh")\"")
fi
# makensis runs in the stage, where it writes nothing of its own.
(cd "$stage" && makensis -V2 -INPUTCHARSET UTF8 -NOCD \
  "-DVERSION=$version" "-DVERSION_QUAD=$quad" "-DICON=$(nsis_text "$icon")" \
  "-DFILES=$(nsis_text "$stage/lists")" "-DOUTFILE=$(nsis_text "$setup")" "${sign_define[@]}" \
  "$here/tarv.nsi")
echo "$setup"
echo "$zip"
