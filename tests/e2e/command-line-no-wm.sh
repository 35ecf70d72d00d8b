#!/usr/bin/env bash
# With no window manager the window is never activated: the board given on the command line is
# loaded all the same, once, shortly after the window is shown, and drawn on screen.
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x --no-wm

QT_LOGGING_RULES='quillon.trace=true' "$APP" "$BOARD" >"$LOG" 2>&1 &
APP_PID=$!
wait_for "caption: $BOARD" 30 || fail "the board did not load"
wait_for 'redraw: .*face=TOP' || fail "the board was not drawn"
sleep 0.5
import -window root "$WORK/loaded.png"
red=$(convert "$WORK/loaded.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
      -format '%[fx:mean*w*h]' info:)
[[ "${red%.*}" -gt 100 ]] || fail "no outline on screen ($red red pixels)"
sleep 1.5
[[ $(grep -c "caption: $BOARD" "$LOG") -eq 1 ]] || fail "the board was loaded more than once"
grep -q 'message:' "$LOG" && fail "a message was shown: $(grep 'message:' "$LOG")"
echo "e2e command-line-no-wm: all steps passed"
