#!/usr/bin/env bash
# The installed launcher under Xvfb, twice, in a fresh player's directory:
# the main window maps, the game runs in $XDG_DATA_HOME/tarv, which holds a
# new highscore file and links to the installed data; the second start
# renews the links that lead elsewhere, removes dead ones and leaves the
# player's own files and the highscore file alone. Then the launcher copied
# into trees of its own, beside a stand-in for the game and without one: its
# arguments, a relative XDG_DATA_HOME, and the errors it ends with.
# The window started through the launcher carries the desktop entry's
# StartupWMClass as its class and tells the window manager it has one size.
#   launcher_test.sh MAPWAIT PREFIX BINDIR PROGRAMDIR SHAREDIR ENTRY   (all but ENTRY relative to PREFIX)
set -euo pipefail
mapwait=$1
prefix=$(cd "$2" && pwd -P)
launcher="$prefix/$3/tarv"
programdir="$prefix/$4"
sharedir="$prefix/$5"
entry="$prefix/$6"
title="Tarv V1.0"
sounds=(Change.wav Select.wav Turn.wav undo.wav victory.wav hoppla.wav)
clips=(XY_Achse.avi Z_Achse.avi Bereit.avi Geloest.avi Hoppla.avi)

scratch=$(cd "$(mktemp -d)" && pwd -P)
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
  window=$(sed -n 's/.* window=\(0x[0-9a-f]*\) .*/\1/p' <<<"$line")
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
# The process started is the game itself: the launcher left no process behind.
check "the launcher became the installed program" \
  test "$(readlink "/proc/$game/exe")" = "$programdir/tarv"
# WM_CLASS(STRING) = "instance", "class"
window_class() { xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p'; }
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
check "the window's class ($(window_class)) is the entry's StartupWMClass ($startup_class)" \
  test -n "$startup_class" -a "$(window_class)" = "$startup_class"
# "program specified minimum size: 640 by 505" and the same maximum.
size_hint() { xprop -id "$window" WM_NORMAL_HINTS | sed -n "s/.*program specified $1 size: //p"; }
check "the window's minimum and maximum size are one ($(size_hint minimum))" \
  test -n "$(size_hint minimum)" -a "$(size_hint minimum)" = "$(size_hint maximum)"
check "Highscore.arv of 1300 bytes is created" test "$(highscore_size)" = 1300
check "a round is dealt" deal_a_round
check "the installed sound module is loaded" loads_sound_module
check_links
end_game

# The player's list: first record renamed "Marker" (length byte, then the name).
printf '\006Marker' | dd of="$player/Highscore.arv" conv=notrunc status=none
cp "$player/Highscore.arv" "$scratch/highscore.before"
# Left over from another installation or put there by the player.
echo "other sound" >"$scratch/other.wav"
ln -s "$prefix" "$scratch/alias"
alias_change="$scratch/alias/$5/Change.wav"
ln -sfn /nonexistent/Turn.wav "$player/Turn.wav"
ln -sfn "$scratch/other.wav" "$player/Select.wav"
ln -sfn "$alias_change" "$player/Change.wav"
ln -sfn /nonexistent/Alt.avi "$player/Alt.avi"
ln -sfn /nonexistent "$player/Notizen"
rm "$player/undo.wav"
echo "own sound" >"$player/undo.wav"
current_inode=$(stat -c %i "$player/victory.wav")

start_game
check "a second start leaves Highscore.arv alone" cmp "$scratch/highscore.before" "$player/Highscore.arv"
check "a link that leads nowhere is renewed" links_to "$player/Turn.wav" "$sharedir/Turn.wav"
check "a link to another file is renewed" links_to "$player/Select.wav" "$sharedir/Select.wav"
check "a link to the installed file by another way is kept" \
  test "$(readlink "$player/Change.wav")" = "$alias_change"
check "a current link is left alone" test "$(stat -c %i "$player/victory.wav")" = "$current_inode"
check "a dead link of a file no longer installed is removed" test ! -L "$player/Alt.avi"
check "a dead link that names no data file is kept" test -L "$player/Notizen"
check "the player's own file is kept" grep -qx "own sound" "$player/undo.wav"
end_game

# The launcher finds everything from its own place: copied into a tree with
# a stand-in for the game that reports where it runs and what it was given.
moved="$scratch/moved tree"
mkdir -p "$moved/$3" "$moved/$4"
cp "$launcher" "$moved/$3/tarv"
printf '#!/bin/sh\npwd -P\nprintf "%%s\\n" "$@"\n' >"$moved/$4/tarv"
chmod +x "$moved/$4/tarv"
report=$(HOME="$scratch/other home" XDG_DATA_HOME=relative "$moved/$3/tarv" eins "zwei drei")
check "a relative XDG_DATA_HOME is ignored" \
  test "$(head -n1 <<<"$report")" = "$scratch/other home/.local/share/tarv"
check "the arguments are passed on" test "$(tail -n +2 <<<"$report")" = $'eins\nzwei drei'

# An error ends the launcher with status 1 and one line naming what failed.
fails_with() { # expected text, command...
  local expected=$1 message status=0
  shift
  message=$("$@" 2>&1 >/dev/null) || status=$?
  echo "$message"
  [ "$status" -eq 1 ] && [ "$(wc -l <<<"$message")" -eq 1 ] && [[ $message == "tarv: "*"$expected"* ]]
}
bare="$scratch/bare tree"
mkdir -p "$bare/$3"
cp "$launcher" "$bare/$3/tarv"
touch "$scratch/a file"
check "without HOME it names HOME" fails_with HOME env -u HOME -u XDG_DATA_HOME "$moved/$3/tarv"
check "it names a player's directory it cannot make" \
  fails_with "$scratch/a file/tarv" env XDG_DATA_HOME="$scratch/a file" "$moved/$3/tarv"
check "it names a game it cannot start" fails_with "$bare/$4/tarv" "$bare/$3/tarv"

exit $((failures > 0))
