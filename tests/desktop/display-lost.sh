#!/usr/bin/env bash
# A game whose display server goes away under it, or whose window another program destroys, saves as a close
# does and ends with status 1 and a line in its log, not with a crash. Needs Xvfb (and xdotool for the window);
# skips without it. QAVO GAME
set -uo pipefail
qavo=$1 game=$2
command -v Xvfb >/dev/null || { echo "skipped: no Xvfb to open a window on"; exit 77; }
work=$(mktemp -d)
server='' player=''
trap '[ -n "$player" ] && kill -9 "$player" 2>/dev/null; [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
status=0
fail() { echo "$*"; status=1; }

# Starts a server of its own and the game on it, and waits for the game to be under way.
start() {
  mkfifo "$work/number"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/number" 2>"$work/server.txt" &
  server=$!
  read -r number <"$work/number"
  rm "$work/number"
  data=$work/$1
  DISPLAY=:$number "$qavo" --data "$data" --size 480x640 "$game" >"$data.txt" 2>&1 &
  player=$!
  for _ in $(seq 120); do
    [ -f "$data/qavo.log" ] && break
    sleep 0.5
  done
  sleep 5
}

# The game's end: its status, and the line its log ends the run with.
check() {
  local what=$1 line=$2 code=0
  for _ in $(seq 120); do
    kill -0 "$player" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$player" 2>/dev/null; then
    fail "$what: the game did not end within a minute"
    return
  fi
  wait "$player" || code=$?
  player=''
  [ "$code" = 1 ] || fail "$what: the game ended with status $code, not 1: $(tail -3 "$data.txt")"
  grep -q "$line: saving and ending" "$data/qavo.log" || fail "$what: the log does not say \"$line\""
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=''
}

start server-gone
kill "$server"
check "server gone" "the connection to the display was lost"

if command -v xdotool >/dev/null; then
  start window-destroyed
  window=$(DISPLAY=:$number timeout 60 xdotool search --sync --pid "$player" | head -1)
  DISPLAY=:$number xdotool windowclose "$window"
  check "window destroyed" "the window is gone"
else
  echo "no xdotool: the window destroyed from outside is not tried"
fi
exit $status
