#!/usr/bin/env bash
# Works the sample board with the mouse alone: clicks a pad and reads the status bar, drags the
# board, ticks "&Enable Right Mouse Function" and right-clicks a nail to see the nail detail
# window, draws a box to zoom into, and zooms with the wheel.
set -euo pipefail
APP="$1" QLNTOOL="$2" BOARD="$3" WORK="$4"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x

start_board "$APP" "$BOARD"
sleep 0.3

# The board picture's size in twips when the board was loaded, and the pads and nails there, as
# the viewer's own loader places them.
read -r PW PH < <(grep -oE 'layout: picture [0-9.]+ [0-9.]+' "$LOG" | tail -1 | awk '{print $3, $4}')
"$QLNTOOL" run --picture "$PW,$PH" "$BOARD" >"$WORK/board.json" 2>/dev/null
twips() { # twips ARRAY INDEX: "X Y" of a record
  python3 -c "import json,sys; r=json.load(open(sys.argv[1]))[sys.argv[2]][int(sys.argv[3])]; print(r['x'], r['y'])" \
    "$WORK/board.json" "$1" "$2"
}

# Where the picture lies on the screen: a right click off the board (unticked: it only redraws)
# reports its point in twips (15 to a pixel at 96 dpi).
xdotool mousemove 1200 500 click 3
wait_for 'pointer: press 2 at' || fail "no pointer event on the board picture"
read -r TX TY < <(grep -oE 'at [-0-9.e]+,[-0-9.e]+' <<<"$MATCH" | tr ',' ' ' | awk '{print $2, $3}')
OX=$(awk -v t="$TX" 'BEGIN { printf "%.4f", 1200 - t / 15 }')
OY=$(awk -v t="$TY" 'BEGIN { printf "%.4f", 500 - t / 15 }')
screen() { # screen X Y DX DY: the screen pixel of a point in twips, moved by DX, DY pixels
  awk -v x="$1" -v y="$2" -v ox="$OX" -v oy="$OY" -v dx="${3:-0}" -v dy="${4:-0}" \
    'BEGIN { printf "%d %d\n", int(ox + x / 15 + dx + 0.5), int(oy + y / 15 + dy + 0.5) }'
}

# A left click on pad A1 of U1 reads it out in the status bar.
read -r px py < <(twips topPins 0)
read -r sx sy < <(screen "$px" "$py")
xdotool mousemove "$sx" "$sy" sleep 0.1 click 1
wait_for 'status: Part:U1  Pin:A1  Net:\+1V8' || fail "no read-out of the pad"
sleep 0.2
import -window root "$WORK/1-pad.png"

# A left drag, from off the board, moves the board with the pointer: the same pad is found again
# 60 pixels further right and 40 up (its mark taken away by the second click).
ax=1150 ay=500
sleep 0.2
SEEN=$(wc -l <"$LOG")
xdotool mousemove "$ax" "$ay" sleep 0.1 mousedown 1 sleep 0.1 \
  mousemove $((ax + 30)) $((ay - 20)) sleep 0.1 mousemove $((ax + 60)) $((ay - 40)) sleep 0.1 mouseup 1
wait_for 'pointer: press 1' || fail "no press for the drag"
wait_for 'redraw: ' || fail "no redraw after the drag"
sleep 0.3
read -r sx sy < <(screen "$px" "$py" 60 -40)
SEEN=$(wc -l <"$LOG")
xdotool mousemove "$sx" "$sy" sleep 0.1 click 1
wait_for 'status: Part:U1  Pin:A1  Net:\+1V8' || fail "the pad did not move with the drag"
import -window root "$WORK/2-dragged.png"

# With the right-mouse function ticked (its access key), a right click on a nail opens the nail
# detail window listing the nail's net.
xdotool key alt+e
read -r nx ny < <(twips topNails 0)
read -r sx sy < <(screen "$nx" "$ny" 60 -40)
xdotool mousemove "$sx" "$sy" sleep 0.1 click 3
wait_for 'nailDetail: Nail:N2 Net:NET0413' || fail "no nail detail for the nail"
# The window of that name (a search by name also lists the main window).
detail_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" --name 'Nail Detail'); do
    [[ "$(xdotool getwindowname "$w")" == "Nail Detail" ]] && { echo "$w"; return 0; }
  done
  return 1
}
for _ in $(seq 50); do DETAIL=$(detail_window) && break; sleep 0.1; done
[[ -n "${DETAIL:-}" ]] || fail "the nail detail window is not shown"
sleep 0.3
import -window root "$WORK/3-nail-detail.png"
# Its Close button: 720, 4920 twips in the window, 2055 x 495.
xdotool mousemove --window "$DETAIL" $(((720 + 2055 / 2) / 15)) $(((4920 + 495 / 2) / 15)) sleep 0.1 click 1
sleep 0.3
! detail_window >/dev/null || fail "Close did not close the nail detail window"

# A right drag draws a box and zooms into it.
scale0=$(grep -oE 'redraw: zoomScale=[0-9]+' "$LOG" | tail -1 | grep -oE '[0-9]+$')
read -r bx by < <(screen "$px" "$py" 60 -40)
SEEN=$(wc -l <"$LOG")
xdotool mousemove $((bx - 40)) $((by - 30)) sleep 0.1 mousedown 3 sleep 0.1 \
  mousemove $((bx + 20)) $((by + 10)) sleep 0.1 mousemove $((bx + 40)) $((by + 30)) sleep 0.2
import -window root "$WORK/4-band.png"
xdotool mouseup 3
wait_for 'redraw: zoomScale=' || fail "no redraw after the box zoom"
sleep 0.3
scale1=$(grep -oE 'redraw: zoomScale=[0-9]+' "$LOG" | tail -1 | grep -oE '[0-9]+$')
[[ "$scale1" -gt $((scale0 * 5)) ]] || fail "the box zoom gave zoomScale $scale1 from $scale0"
import -window root "$WORK/5-box-zoomed.png"

# One notch of the wheel away from the user zooms in by the square root of 2.
SEEN=$(wc -l <"$LOG")
xdotool mousemove 700 400 sleep 0.1 click 4
wait_for 'redraw: zoomScale=' || fail "no redraw after the wheel"
scale2=$(grep -oE 'zoomScale=[0-9]+' <<<"$MATCH" | grep -oE '[0-9]+$')
want=$(awk -v s="$scale1" 'BEGIN { printf "%d", s * 1.41421354 + 0.5 }')
[[ $((scale2 - want)) -le 1 && $((want - scale2)) -le 1 ]] ||
  fail "the wheel gave zoomScale $scale2 from $scale1"
import -window root "$WORK/6-wheel.png"

kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "e2e point-and-read: all steps passed"
