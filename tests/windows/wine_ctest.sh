#!/usr/bin/env bash
# Runs a Windows build's tests under Wine through ctest, on Qt's offscreen
# platform, in a Wine prefix of the run's own. Linux-only tests (label linux)
# are left out.
#   tests/windows/wine_ctest.sh BUILD_DIR QT_PREFIX JOBS
set -euo pipefail
build=$1 qt=$2 jobs=$3
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/run"
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  XDG_RUNTIME_DIR="$scratch/run"
trap 'wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Qt's and MinGW's runtime DLLs, as Windows paths through drive Z:. For the
# whole run: as a test property ctest would split the list at its ";".
windows_path() { echo "Z:${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "$threads")"

# Wine's helper processes, started with the first program, would inherit
# ctest's output pipe and hold every test up: started once here, they write
# elsewhere, and the kept server serves every test.
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot --init </dev/null >/dev/null 2>&1
# Wine passes no QT_ variable on from the Unix environment: the prefix's own
# environment holds them. Without a console Qt would log to the debugger.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
# The offscreen platform takes its fonts from a folder, not from Windows:
# the Liberation fonts the game ships, else it warns on standard error.
fonts=$(dirname "$(find /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation \
  -name LiberationSans-Regular.ttf 2>/dev/null | head -n 1)")
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(windows_path "$fonts")" /f >/dev/null 2>&1
first=$(find "$build/tests" -name '*.exe' | sort | head -n 1)
wine "$first" --gtest_list_tests </dev/null >/dev/null 2>&1 || true

# The tests of both systems side by side; then the Windows-only ones (label
# windows) one after another: most start a program in a Wine prefix of their
# own on a screen, and side by side on a busy machine Wine took more than a
# minute to show a window.
status=0
ctest --test-dir "$build" -LE 'linux|windows' --output-on-failure --no-tests=error -j "$jobs" || status=1
ctest --test-dir "$build" -L windows -LE linux --output-on-failure --no-tests=error || status=1
exit $status
