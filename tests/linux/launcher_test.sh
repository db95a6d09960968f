#!/usr/bin/env bash
# The installed launcher under Xvfb, twice, in a fresh player's directory:
# the main window maps, the game runs in $XDG_DATA_HOME/tarv, which holds a
# new highscore file and links to the installed data; the second start
# refreshes stale links and leaves the highscore file alone.
#   launcher_test.sh MAPWAIT PREFIX BINDIR PROGRAMDIR SHAREDIR   (directories relative to PREFIX)
set -euo pipefail
mapwait=$1
prefix=$(cd "$2" && pwd -P)
launcher="$prefix/$3/tarv"
programdir="$prefix/$4"
sharedir="$prefix/$5"
title="Tarv V1.0"
sounds=(Change.wav Select.wav Turn.wav undo.wav victory.wav hoppla.wav)
clips=(XY_Achse.avi Z_Achse.avi Bereit.avi Geloest.avi Hoppla.avi)

scratch=$(mktemp -d)
xvfb=
game=
stop() { # pid: ends it, hard after 5 s
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
}
cleanup() {
  [ -z "$game" ] || stop "$game"
  [ -z "$xvfb" ] || stop "$xvfb"
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# -displayfd picks a free display and reports it once the server is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; echo "Xvfb did not start"; exit 1; }

mkdir -m 700 "$scratch/home" "$scratch/run"
export DISPLAY=":$(head -n1 "$scratch/display")" QT_QPA_PLATFORM=xcb
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/data"
player="$XDG_DATA_HOME/tarv"

start_game() {
  local line
  line=$("$mapwait" --timeout 30 "$title" "$launcher")
  echo "$line"
  game=$(sed -n 's/.* pid=\([0-9]*\) .*/\1/p' <<<"$line")
}
end_game() {
  stop "$game"
  game=
}
links_to() { # link, installed file
  [ -L "$1" ] && [ "$(readlink -f "$1")" = "$2" ]
}
check_links() {
  for name in "${sounds[@]}" Tarv.hlp; do
    check "$name links to the installed data" links_to "$player/$name" "$sharedir/$name"
  done
  for name in "${clips[@]}"; do
    check "$name links to the installed clip" links_to "$player/$name" "$programdir/$name"
  done
}
# Sounds belong to rounds: closes the greeting and deals one from the menu.
deal_a_round() {
  local greeting main
  greeting=$(timeout 20 xdotool search --sync --onlyvisible --name '^Programminfo$' | head -n1) || return 1
  xdotool mousemove --window "$greeting" 372 276 click 1
  main=$(xdotool search --onlyvisible --name "^$title\$" | head -n1) || return 1
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Programminfo$' >/dev/null || break
    sleep 0.1
  done
  xdotool windowfocus --sync "$main" key alt+s
  sleep 0.3
  xdotool key n
}
# The sound module is loaded from beside the program with the first deal.
loads_sound_module() {
  for _ in $(seq 50); do
    grep -qF "$programdir/tarv_audio.so" "/proc/$game/maps" && return 0
    sleep 0.1
  done
  return 1
}
highscore_size() {
  stat -c %s "$player/Highscore.arv" 2>/dev/null || echo missing
}

start_game
check "the game runs in the player's directory" \
  test "$(readlink "/proc/$game/cwd")" = "$(cd "$player" && pwd -P)"
check "the game is the installed program" \
  test "$(readlink "/proc/$game/exe")" = "$programdir/tarv"
check "Highscore.arv of 1300 bytes is created" test "$(highscore_size)" = 1300
check "a round is dealt" deal_a_round
check "the installed sound module is loaded" loads_sound_module
check_links
end_game

# The player's list: first record renamed "Marker" (length byte, then the name).
printf '\006Marker' | dd of="$player/Highscore.arv" conv=notrunc status=none
cp "$player/Highscore.arv" "$scratch/highscore.before"
# Left over from another installation: a link to a moved file, one to a
# file no longer shipped, and a sound the player put there.
ln -sfn /nonexistent/Turn.wav "$player/Turn.wav"
ln -sfn /nonexistent/Alt.avi "$player/Alt.avi"
rm "$player/undo.wav"
echo "own sound" >"$player/undo.wav"

start_game
check "a second start leaves Highscore.arv alone" cmp "$scratch/highscore.before" "$player/Highscore.arv"
check "a stale link is refreshed" links_to "$player/Turn.wav" "$sharedir/Turn.wav"
check "a dead link is removed" test ! -L "$player/Alt.avi"
check "the player's own file is kept" grep -qx "own sound" "$player/undo.wav"
end_game

exit $((failures > 0))
