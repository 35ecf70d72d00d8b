#!/usr/bin/env bash
# A board whose file name is not UTF-8 (Latin-1 "café board.qln", é as the one byte E9), named on
# the command line: the viewer finds it, loads it once and draws it, with no message; the caption
# shows the byte it cannot read as U+FFFD.
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
NAME="$WORK/$(printf 'caf\351 board.qln')"
SHOWN="$WORK/$(printf 'caf\357\277\275 board.qln')"
cp "$BOARD" "$NAME"
start_x

QT_LOGGING_RULES='quillon.trace=true' "$APP" "$NAME" >"$LOG" 2>&1 &
APP_PID=$!
wait_for "caption: $SHOWN" 30 || fail "the board did not load"
wait_for 'redraw: .*face=TOP' || fail "the board was not drawn"
sleep 0.5
import -window root "$WORK/loaded.png"
red=$(convert "$WORK/loaded.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
      -format '%[fx:mean*w*h]' info:)
[[ "${red%.*}" -gt 100 ]] || fail "no outline on screen ($red red pixels)"
[[ $(grep -c "caption: " "$LOG") -eq 1 ]] || fail "the board was loaded more than once"
grep -q 'message:' "$LOG" && fail "a message was shown: $(grep 'message:' "$LOG")"
echo "e2e latin1-name: all steps passed"
