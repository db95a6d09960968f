#!/usr/bin/env bash
# Lays out the Windows program folder from a cross build: tarv.exe, its sound
# module, sounds, clips and help, the window's fonts with their licence, Qt's
# Windows platform and style plugins and its German texts, and every DLL
# these import that is not the system's, found by walking the imports (Qt's
# windeployqt runs on Windows only). Stripped.
#   assets/windows/deploy.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: assets/windows/deploy.sh BUILD_DIR QT_PREFIX OUT_DIR" >&2; exit 2; }
build=$1 qt=$2 out=$3
mingw=x86_64-w64-mingw32
runtime=$(dirname "$($mingw-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$($mingw-g++-posix -print-file-name=libwinpthread-1.dll)")
# Where the DLLs that are not Windows' own come from.
libraries=("$qt/bin" "$runtime" "$threads")
epoch=$(sed -n 's/^TARV_SOURCE_DATE_EPOCH=//p' "$build/windows-package.env" 2>/dev/null || true)

rm -rf "$out"
mkdir -p "$out/platforms" "$out/styles" "$out/translations" "$out/fonts"
cp "$build/tarv.exe" "$build/tarv_audio.dll" "$build"/*.wav "$build"/*.avi "$build/Tarv.hlp" "$out/"
# What Qt loads by name rather than by import: the Windows platform, the
# style that holds windowsvista, and the German texts of its dialogs.
cp "$qt/plugins/platforms/qwindows.dll" "$out/platforms/"
cp "$qt/plugins/styles/qmodernwindowsstyle.dll" "$out/styles/"
cp /usr/share/qt6/translations/qtbase_de.qm "$out/translations/"
# Plugins and texts beside the program, not in a Qt prefix above it.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$out/qt.conf"
# Liberation Sans, which the window's texts are laid out in on Linux too.
fonts=$(dirname "$(find /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation \
  -name LiberationSans-Regular.ttf 2>/dev/null | head -n 1)")
cp "$fonts/LiberationSans-Regular.ttf" "$fonts/LiberationSans-Bold.ttf" "$out/fonts/"
licence=$(dpkg-query -S "$fonts/LiberationSans-Regular.ttf" | cut -d: -f1)
cp "/usr/share/doc/$licence/copyright" "$out/fonts/LICENSE.txt"

imports() {
  $mingw-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
# Breadth first over the imports; a name found in none of the folders is
# Windows' own.
queue=("$out/tarv.exe" "$out/tarv_audio.dll" "$out/platforms/qwindows.dll" "$out/styles/qmodernwindowsstyle.dll")
while ((${#queue[@]})); do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r name; do
    [ -e "$out/$name" ] && continue
    for folder in "${libraries[@]}"; do
      if [ -f "$folder/$name" ]; then
        cp "$folder/$name" "$out/"
        queue+=("$out/$name")
        break
      fi
    done
  done < <(imports "$file")
done

# strip writes the time into a PE header unless SOURCE_DATE_EPOCH says which:
# the build's own (assets/windows writes it).
[ -n "$epoch" ] || { echo "deploy.sh: $build/windows-package.env names no TARV_SOURCE_DATE_EPOCH" >&2; exit 1; }
export SOURCE_DATE_EPOCH=$epoch
find "$out" \( -name '*.exe' -o -name '*.dll' \) -exec $mingw-strip --strip-unneeded {} +
