#!/usr/bin/env bash
# Under openbox: a board named on the command line that does not exist is said to be missing,
# once, and the window stays open. File > Open then opens a board (its name typed, Enter), and
# the name-completion list goes with the dialog; a net search reads out in the status bar; a
# second board opened the same way clears that read-out.
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK/boards"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x --wm openbox
cp "$BOARD" "$WORK/boards/first.qln"
cp "$BOARD" "$WORK/boards/second.qln"

# app_popups: the viewer's pop-up windows on screen (menus, completion lists: override-redirect
# windows of its own, larger than a pixel).
app_popups() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" --name '.*' 2>/dev/null); do
    xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $APP_PID\$" || continue
    xwininfo -id "$w" -stats | grep -q 'Override Redirect State: yes' || continue
    [[ $(xwininfo -id "$w" | awk '/^ *Width:/ {print $NF}') -gt 1 ]] && echo "$w"
  done
  return 0
}

# window_named TITLE: the viewer's visible window of exactly that title (a search by name also
# finds windows whose other names match).
window_named() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$w")" == "$1" ]] && { echo "$w"; return 0; }
  done
  return 1
}

# status_ink NAME: the dark pixels in the status bar's left half of screenshot NAME (its text).
status_ink() {
  local cx cy cw ch
  read -r cx cy cw ch < <(xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
  convert "$WORK/$1.png" -crop "$((cw / 2))x18+${cx}+$((cy + ch - 20))" +repage -colorspace gray \
    -threshold 40% -negate -format '%[fx:mean*w*h]' info:
}

# open_board FILE: File > Open (Ctrl+O), the name typed, Enter.
open_board() {
  SEEN=$(wc -l <"$LOG")
  xdotool windowactivate --sync "$WID"
  xdotool key ctrl+o
  wait_for 'dialog: open' 10 || fail "Ctrl+O did not open the dialog"
  window_named Open >/dev/null || fail "no Open dialog"
  xdotool type --delay 5 "$1"
  xdotool key Return
  wait_for "caption: $1" 20 || fail "$1 was not opened"
}

MISSING="$WORK/boards/missing.qln"
QT_LOGGING_RULES='quillon.trace=true' "$APP" "$MISSING" >"$LOG" 2>&1 &
APP_PID=$!
WID=$(xdotool search --sync --pid "$APP_PID" --name '^No Image$' | head -1)

# 1. Said once, in the viewer's words for a missing file; the window stays, still empty.
wait_for "message: Can't find the file $MISSING\$" 20 || fail "the missing board was not said"
sleep 0.3
import -window root "$WORK/1-missing.png"
# Enter closes the box, which has the focus.
xdotool key Return
for _ in $(seq 50); do window_named Quillon >/dev/null || break; sleep 0.1; done
! window_named Quillon >/dev/null || fail "the message box did not close"
sleep 2  # the activations that follow, and the load a second after the window was shown
kill -0 "$APP_PID" 2>/dev/null || fail "the viewer ended"
[[ $(grep -c 'message:' "$LOG") -eq 1 ]] || fail "said more than once: $(grep 'message:' "$LOG")"
[[ "$(xdotool getwindowname "$WID")" == "No Image" ]] || fail "the caption changed"

# 2. File > Open, the name typed, Enter: the board opens, and no completion list stays over it
# (its list would show late, once the folder has been read).
open_board "$WORK/boards/first.qln"
sleep 1.5
import -window root "$WORK/2-first.png"
popups=$(app_popups)
[[ -z "$popups" ]] || fail "a pop-up stayed on screen after the dialog closed: $popups"

# 3. A net search reads out in panel 1.
SEEN=$(wc -l <"$LOG")
xdotool windowactivate --sync "$WID"
xdotool key n
wait_for 'dialog: Find Net' 10 || fail "N did not ask for a net"
window_named "Find Net" >/dev/null || fail "no Find Net prompt"
xdotool type --delay 20 GND
xdotool key Return
wait_for 'status: Net:GND' 10 || fail "the net search read nothing out"
sleep 0.5
import -window root "$WORK/3-read-out.png"
ink=$(status_ink 3-read-out)
[[ "${ink%.*}" -gt 20 ]] || fail "no read-out on screen ($ink dark pixels)"

# 4. A second board: the read-out of the first goes with it.
open_board "$WORK/boards/second.qln"
[[ "$(grep -E 'status:' "$LOG" | tail -1)" =~ status:\ ?$ ]] ||
  fail "the read-out was not cleared: $(grep 'status:' "$LOG" | tail -1)"
sleep 1
import -window root "$WORK/4-second.png"
ink=$(status_ink 4-second)
[[ "${ink%.*}" -eq 0 ]] || fail "the status bar still shows text ($ink dark pixels)"
popups=$(app_popups)
[[ -z "$popups" ]] || fail "a pop-up stayed on screen after the second dialog: $popups"

kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "e2e missing-then-second-board: all steps passed"
