#!/usr/bin/env bash
# The Windows program folder holds what its files import and nothing they do
# not: each import of each program and DLL in it is either in the folder or
# one of Windows' own (those Wine brings), and each DLL in it is imported by
# another one, except those loaded by name (the sound module, Qt's plugins),
# which the end-to-end test sees loaded. Everything is stripped.
#   deployment_test.sh PROGRAM_FOLDER
set -euo pipefail
folder=$1
objdump=x86_64-w64-mingw32-objdump
system=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
[ -f "$folder/tarv.exe" ] || { echo "FAILED: no tarv.exe in $folder"; exit 1; }
status=0
fail() { echo "FAILED: $*"; status=1; }
shipped=$(cd "$folder" && find . -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]' | sort)
imported=
while read -r file; do
  while read -r name; do
    lower=${name,,}
    imported+="$lower"$'\n'
    # API sets (api-ms-win-*, ext-ms-*) name parts of Windows itself.
    grep -qx "$lower" <<<"$shipped" || [ -f "$system/$lower" ] || [[ $lower == @(api|ext)-ms-* ]] ||
      fail "${file#"$folder"/} imports $name, which is neither in the folder nor Windows' own"
  done < <($objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  if $objdump -h "$file" | grep -q '\.debug'; then fail "${file#"$folder"/} is not stripped"; fi
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \))
by_name="tarv_audio.dll qwindows.dll qmodernwindowsstyle.dll"
for dll in $shipped; do
  grep -qx "$dll" <<<"$imported" || [[ " $by_name " == *" $dll "* ]] || fail "$dll is shipped but nothing imports it"
done
for file in translations/qtbase_de.qm fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf \
            fonts/LICENSE.txt qt.conf; do
  [ -s "$folder/$file" ] || fail "$file is missing"
done
[ $status -ne 0 ] || echo "$(wc -w <<<"$shipped") DLLs, each needed, none missing"
exit $status
