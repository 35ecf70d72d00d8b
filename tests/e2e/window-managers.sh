#!/usr/bin/env bash
# The main window under one window manager (matchbox-titlebar: matchbox as it comes, with its
# title bar; openbox; none): the board picture on screen is, pixel for pixel, the board drawn
# afresh at the size the window got, and the status bar spans the window, when the window is
# mapped, resized, maximised and restored (as that window manager allows). Then the Help window
# and the About box hold every one of their buttons inside, and each button answers a click.
set -euo pipefail
APP="$1" QLNTOOL="$2" BOARD="$3" WORK="$4" WM="$5"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK/no-tools"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
if [[ "$WM" == none ]]; then start_x --no-wm; else start_x --wm "$WM"; fi

# No system-information tool on the PATH: "System Info..." answers with its message.
PATH="$WORK/no-tools:$PATH" QT_LOGGING_RULES='quillon.trace=true' "$APP" "$BOARD" >"$LOG" 2>&1 &
APP_PID=$!
wait_for "caption: $BOARD" 30 || fail "the board did not load"
wait_for 'redraw: .*face=TOP' || fail "the board was not drawn"
WID=$(xdotool search --sync --pid "$APP_PID" --name "$BOARD" | head -1)
# The picture's size when the board was fitted: the last layout before the board was shown.
LOADED_AT=$(awk -v c="caption: $BOARD" 'index($0, c) { exit } /layout: picture / { s = $4 "," $5 }
  END { print s }' "$LOG")

# client_geometry WINDOW: "X Y W H" of a window's inside on the screen, as the X server has it.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# settle: waits until the window's layout has not changed for half a second, then for its redraw.
settle() {
  local last="" now i
  for ((i = 0; i < 100; i++)); do
    now="$(grep -c 'layout: picture' "$LOG")"
    [[ "$now" == "$last" ]] && break
    last="$now"
    sleep 0.5
  done
  sleep 0.3
}

# check_drawn NAME: the status bar's lowest rows span the window's inside, and the board picture,
# where it shows, is the board drawn afresh at its size with the view of the moment (the
# navigator floating over its corner left out of the comparison).
check_drawn() {
  local name="$1" cx cy cw ch pw ph px py nw nh vw vh
  settle
  read -r cx cy cw ch < <(client_geometry "$WID")
  read -r pw ph px py < <(grep -oE 'layout: picture [0-9.]+ [0-9.]+ at [0-9-]+,[0-9-]+' "$LOG" |
    tail -1 | awk '{split($6, a, ","); print $3, $4, a[1], a[2]}')
  read -r nw nh < <(grep -oE 'layout: navigator [0-9.]+ [0-9.]+' "$LOG" | tail -1 | awk '{print $3, $4}')
  import -window root "$WORK/$name.png"
  echo "$name: window inside ${cw}x${ch} at $cx,$cy; picture $pw x $ph twips at $px,$py"

  # The status bar: light grey, no black, across the inside's lowest rows.
  local black
  black=$(convert "$WORK/$name.png" -crop "${cw}x3+${cx}+$((cy + ch - 3))" +repage \
    -fill white +opaque black -fill black -opaque black -negate -format '%[fx:mean*w*h]' info:)
  [[ "${black%.*}" -eq 0 ]] || fail "$name: the status bar does not span the window ($black black pixels)"

  # The picture as the viewer would draw it now: loaded at the load's size, then laid out at
  # this one (a resize keeps the view).
  "$QLNTOOL" run --picture "$LOADED_AT" "$BOARD" "resize:$pw,$ph" "save-picture:$WORK/$name-fresh.png" \
    >"$WORK/$name-fresh.json" 2>"$WORK/$name-fresh.err"
  vw=$(awk -v w="$pw" -v x="$px" -v c="$cw" 'BEGIN { v = int(w / 15 + 0.5); if (x + v > c) v = c - x; print v }')
  # Down to the status bar (375 twips) at most, which may cover the picture's last rows.
  vh=$(awk -v h="$ph" -v y="$py" -v c="$((ch - 25))" 'BEGIN { v = int(h / 15 + 0.5); if (y + v > c) v = c - y; print v }')
  [[ "$vw" -gt 100 && "$vh" -gt 100 ]] || fail "$name: the picture shows only ${vw}x$vh pixels"
  # The navigator's corner, a pixel to spare on each side.
  local mask
  mask="rectangle 0,0 $(awk -v w="$nw" -v h="$nh" 'BEGIN { printf "%d,%d", w / 15 + 2, h / 15 + 2 }')"
  convert "$WORK/$name.png" -crop "${vw}x${vh}+$((cx + px))+$((cy + py))" +repage \
    -fill magenta -draw "$mask" "$WORK/$name-shown.png"
  convert "$WORK/$name-fresh.png" -crop "${vw}x${vh}+0+0" +repage -alpha off \
    -fill magenta -draw "$mask" "$WORK/$name-expected.png"
  local diff
  diff=$(compare -metric AE "$WORK/$name-shown.png" "$WORK/$name-expected.png" \
    "$WORK/$name-diff.png" 2>&1 || true)
  [[ "$diff" =~ ^[0-9]+$ && "$diff" -eq 0 ]] ||
    fail "$name: the picture on screen is not the board drawn afresh at its size ($diff pixels differ)"
}

# resized_to PATTERN: waits for a layout of the picture whose width matches.
resized_to() {
  wait_for "layout: picture $1 " 10 || fail "no layout at width $1"
}

check_drawn 1-mapped

# toggle_maximised: a double click on the title bar (openbox).
toggle_maximised() {
  local cx cy cw ch
  read -r cx cy cw ch < <(client_geometry "$WID")
  SEEN=$(wc -l <"$LOG")
  xdotool mousemove $((cx + cw / 2)) $((cy - 10)) click --repeat 2 --delay 80 1
}

case "$WM" in
  openbox)
    # Mapped maximised; a double click on the title bar restores it, another maximises it again.
    grep -oE 'layout: picture [0-9.]+' "$LOG" | tail -1 | grep -q ' 19200$' ||
      fail "not mapped maximised: $(grep -oE 'layout: picture [0-9.]+' "$LOG" | tail -1)"
    toggle_maximised
    # Restored at its creation size, frame included: 9,240 twips.
    resized_to 9240
    check_drawn 2-restored
    toggle_maximised
    # The full width of the screen (Qt may count a frame border it no longer has).
    resized_to '192[0-9][0-9]'
    check_drawn 3-maximised
    toggle_maximised
    resized_to 9240
    SEEN=$(wc -l <"$LOG")
    xdotool windowsize "$WID" 900 640
    wait_for 'layout: picture ' 10 || fail "no layout after a resize"
    check_drawn 4-resized
    ;;
  none)
    SEEN=$(wc -l <"$LOG")
    xdotool windowsize "$WID" 1000 700
    resized_to 15000
    check_drawn 2-resized
    ;;
esac

# dialog_window TITLE: the visible window of that exact title.
dialog_window() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$w")" == "$1" ]] && { echo "$w"; return 0; }
  done
  return 1
}

# Its written size is its inside, and every button lies within it: LEFT TOP WIDTH HEIGHT in twips.
check_inside() {
  local title="$1" win="$2" width="$3" height="$4" cx cy cw ch
  shift 4
  read -r cx cy cw ch < <(client_geometry "$win")
  [[ "$cw" -eq $((width / 15)) && "$ch" -eq $((height / 15)) ]] ||
    fail "$title: inside ${cw}x$ch, not the written $((width / 15))x$((height / 15))"
  while (($#)); do
    local l="$1" t="$2" w="$3" h="$4"
    shift 4
    (((l + w) / 15 <= cw && (t + h) / 15 <= ch)) ||
      fail "$title: a button at $l,$t ($w x $h twips) reaches out of the window"
  done
}

# click_in WINDOW LEFT TOP WIDTH HEIGHT: a click in the middle of a control placed in twips.
click_in() {
  xdotool mousemove --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) sleep 0.1 click 1
}

wait_closed() {
  for _ in $(seq 50); do dialog_window "$1" >/dev/null || return 0; sleep 0.1; done
  fail "$1 did not close"
}

# The keys go to the window that has the focus: the main window (with no window manager, no
# one else gives it).
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowfocus --sync "$WID"
sleep 0.3

# The help window: its Close button, clicked.
SEEN=$(wc -l <"$LOG")
xdotool key F1
wait_for 'dialog: help' 10 || fail "F1 did not open the help"
for _ in $(seq 50); do HELP=$(dialog_window Help) && break; sleep 0.1; done
[[ -n "${HELP:-}" ]] || fail "no help window"
sleep 0.5
import -window root "$WORK/5-help.png"
check_inside Help "$HELP" 4935 6510 1080 5880 2175 375
click_in "$HELP" 1080 5880 2175 375
wait_closed Help

# The About box: System Info... answers with its message; OK closes the box.
SEEN=$(wc -l <"$LOG")
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowfocus --sync "$WID"
xdotool key alt+h
wait_for 'menu: Help' 10 || fail "Alt+H opened no menu"
xdotool key a
wait_for 'dialog: about' 10 || fail "Help > About did not open the About box"
for _ in $(seq 50); do ABOUT=$(dialog_window "About Quillon") && break; sleep 0.1; done
[[ -n "${ABOUT:-}" ]] || fail "no About box"
sleep 0.5
import -window root "$WORK/6-about.png"
check_inside About "$ABOUT" 8355 4230 6765 3345 1260 345 6780 3795 1245 345
click_in "$ABOUT" 6780 3795 1245 345
for _ in $(seq 50); do MSG=$(dialog_window Quillon) && break; sleep 0.1; done
[[ -n "${MSG:-}" ]] || fail "System Info... showed no message"
sleep 0.3
# Its OK button stands at the bottom right of the box.
eval "$(xdotool getwindowgeometry --shell "$MSG")"
xdotool mousemove --window "$MSG" $((WIDTH - 50)) $((HEIGHT - 25)) click 1
wait_closed Quillon
click_in "$ABOUT" 6765 3345 1260 345
wait_closed "About Quillon"

kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "e2e window-managers ($WM): all steps passed"
