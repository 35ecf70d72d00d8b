#!/usr/bin/env bash
# Opens the sample board from the command line, zooms in from the menu, turns the board, opens a
# corrupt file through File > Open and reads the message, then exits through File > Exit.
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x

printf 'this is not a board file\n' >"$WORK/corrupt.qln"

start_board "$APP" "$BOARD"
sleep 0.3
import -window root "$WORK/1-loaded.png"
# The outline is pure red: the board is on screen.
red=$(convert "$WORK/1-loaded.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
      -format '%[fx:mean*w*h]' info:)
[[ "${red%.*}" -gt 100 ]] || fail "no outline on screen ($red red pixels)"

# Zoom&In from the menu bar (its access key), then Turn.
SEEN=$(wc -l <"$LOG")
scale0=$(grep -oE 'redraw: zoomScale=[0-9]+' "$LOG" | tail -1 | grep -oE '[0-9]+$')
xdotool key alt+i
wait_for 'redraw: zoomScale=' || fail "no redraw after Zoom In"
scale1=$(grep -oE 'zoomScale=[0-9]+' <<<"$MATCH" | grep -oE '[0-9]+$')
[[ "$scale1" -eq $((scale0 * 2)) ]] || fail "Zoom In gave zoomScale $scale1 from $scale0"
import -window root "$WORK/2-zoomed.png"
xdotool key alt+t
wait_for 'face: Bottom' || fail "Turn did not show the bottom face"
sleep 0.2
import -window root "$WORK/3-turned.png"

# File > Open a corrupt file: a message names it, and the board stays.
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key o
wait_for 'dialog: open' 10 || fail "File > Open did not open the dialog"
DLG=$(xdotool search --sync --onlyvisible --pid "$APP_PID" --name '^Open' | head -1)
xdotool type --delay 5 "$WORK/corrupt.qln"
sleep 0.5
# The file-name completer may show its popup (a window without a name), which takes a Return for
# itself: Escape closes it first. On a slow machine it can come late, so try a few times.
for attempt in 1 2 3; do
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" --name '.*'); do
    if [[ -z "$(xdotool getwindowname "$w")" ]]; then
      xdotool key --window "$DLG" Escape
      sleep 0.3
      break
    fi
  done
  xdotool key --window "$DLG" Return
  if wait_for "message: .*corrupt.qln" 5 2>/dev/null; then break; fi
  [[ $attempt -lt 3 ]] || fail "no message for the corrupt file"
done
sleep 0.3
import -window root "$WORK/4-corrupt-message.png"
MSG=$(xdotool search --onlyvisible --pid "$APP_PID" --name "^Quillon$" | tail -1)
# Its OK button stands at the bottom right of the box.
eval "$(xdotool getwindowgeometry --shell "$MSG")"
xdotool mousemove --window "$MSG" $((WIDTH - 50)) $((HEIGHT - 25)) click 1
sleep 0.3
import -window root "$WORK/5-after-message.png"
[[ $(grep -c 'message:' "$LOG") -eq 1 ]] || fail "the message was shown more than once"
[[ "$(xdotool getwindowname "$WID")" == "$BOARD" ]] || fail "the caption changed after a failed load"

# File > Exit ends the viewer.
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key x
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$APP_PID" 2>/dev/null; then fail "the viewer did not exit"; fi
wait "$APP_PID" || true
APP_PID=
echo "e2e open-zoom-turn: all steps passed"
