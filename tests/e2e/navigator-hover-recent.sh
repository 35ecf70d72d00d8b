#!/usr/bin/env bash
# Beyond the written behaviour, with the real window: a click in the navigator centres the view
# on that point of the board (the same view qlntool run's nav-click gives), the pointer at rest
# on a pad shows its read-out in a tooltip, and the board opened is in the File menu's list at
# the next start, where choosing it opens it again; F5 then reloads it keeping its view.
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
read -r PW PH < <(grep -oE 'layout: picture [0-9.]+ [0-9.]+' "$LOG" | tail -1 | awk '{print $3, $4}')
read -r NW NH < <(grep -oE 'layout: navigator [0-9.]+ [0-9.]+' "$LOG" | tail -1 | awk '{print $3, $4}')

# Where the picture lies on the screen: a right click off the board (unticked: it only redraws)
# reports its point in twips (15 to a pixel at 96 dpi). The navigator lies over its top-left
# corner, 10 twips in: one pixel.
xdotool mousemove 1200 500 click 3
wait_for 'pointer: press 2 at' || fail "no pointer event on the board picture"
read -r TX TY < <(grep -oE 'at [-0-9.e]+,[-0-9.e]+' <<<"$MATCH" | tr ',' ' ' | awk '{print $2, $3}')
OX=$(awk -v t="$TX" 'BEGIN { printf "%.4f", 1200 - t / 15 }')
OY=$(awk -v t="$TY" 'BEGIN { printf "%.4f", 500 - t / 15 }')

# Zoomed in twice with the key table, then a click at a third of the navigator's width and at
# two thirds of its height.
xdotool key equal
wait_for 'redraw: zoomScale=' || fail "no zoom"
xdotool key equal
wait_for 'redraw: zoomScale=' || fail "no second zoom"
nx=$(awk -v w="$NW" 'BEGIN { printf "%d", w / 15 / 3 }')
ny=$(awk -v h="$NH" 'BEGIN { printf "%d", h / 15 * 2 / 3 }')
sx=$(awk -v o="$OX" -v n="$nx" 'BEGIN { printf "%d", o + 1 + n + 0.5 }')
sy=$(awk -v o="$OY" -v n="$ny" 'BEGIN { printf "%d", o + n + 0.5 }')
xdotool mousemove "$sx" "$sy" sleep 0.1 click 1
# The board is redrawn, then the steering traced.
wait_for 'navigator: steered to' || fail "the navigator did not steer"
read -r NX NY CX CY < <(sed -E 's/.*steered to ([-0-9.e]+),([-0-9.e]+) centre ([-0-9.e]+),([-0-9.e]+).*/\1 \2 \3 \4/' <<<"$MATCH")
sleep 0.2
import -window root "$WORK/1-navigator-click.png"

# The same view headless: the board's centre lands where the window put it.
"$QLNTOOL" run --picture "$PW,$PH" "$BOARD" zoom-in zoom-in "nav-click:$NX,$NY" >"$WORK/steered.json" 2>/dev/null
python3 - "$WORK/steered.json" "$CX" "$CY" <<'PY' || fail "the window's view is not qlntool's nav-click view"
import json, sys
r = json.load(open(sys.argv[1]))
cx, cy = float(sys.argv[2]), float(sys.argv[3])
assert abs(r["centerX"] - cx) < 0.05 and abs(r["centerY"] - cy) < 0.05, (r["centerX"], r["centerY"], cx, cy)
PY

# The pointer at rest on a pad of the view the click made: its read-out in a tooltip.
read -r px py < <(python3 -c "
import json, sys
r = json.load(open(sys.argv[1]))
w, h = float(sys.argv[2]), float(sys.argv[3])
pins = [p for p in r['topPins'] if 300 < p['x'] < w - 300 and 300 < p['y'] < h - 300]
print(pins[0]['x'], pins[0]['y'], pins[0]['part'], pins[0]['name'], pins[0]['net'])" \
  "$WORK/steered.json" "$PW" "$PH" | tee "$WORK/pad" | awk '{print $1, $2}')
read -r _ _ part name net <"$WORK/pad"
hx=$(awk -v o="$OX" -v t="$px" 'BEGIN { printf "%d", o + t / 15 + 0.5 }')
hy=$(awk -v o="$OY" -v t="$py" 'BEGIN { printf "%d", o + t / 15 + 0.5 }')
# Off the navigator, come to rest.
xdotool mousemove $((hx + 20)) $((hy + 20)) sleep 0.05 mousemove $((hx + 5)) $((hy + 5)) sleep 0.05 mousemove "$hx" "$hy"
wait_for "hover: Part:$part  Pin:$name  Net:" 10 || fail "no tooltip on the pad"
sleep 0.3
import -window root "$WORK/2-tooltip.png"

# File > Exit, and a new start without a board: the board is the list's first entry.
xdotool mousemove 1200 700
xdotool key alt+f
wait_for 'menu: File' 10 || fail "no File menu"
xdotool key x
wait "$APP_PID" 2>/dev/null || true
QT_LOGGING_RULES='quillon.trace=true' "$APP" >"$LOG" 2>&1 &
APP_PID=$!
SEEN=0
wait_for 'layout: navigator' 30 || fail "the second start showed no window"
WID=$(xdotool search --sync --pid "$APP_PID" --name 'No Image' | head -1)
xdotool windowactivate --sync "$WID" 2>/dev/null || true
sleep 0.3
xdotool key alt+f
wait_for 'menu: File' 10 || fail "no File menu at the second start"
xdotool key 1
wait_for "caption: $BOARD" 30 || fail "the recent board was not opened"
wait_for 'redraw: zoomScale=([0-9]+) face=TOP' || fail "the recent board was not drawn"
import -window root "$WORK/3-recent.png"

# Zoomed in, turned over, then F5: the board is read again and shown as it was.
xdotool key equal
wait_for 'redraw: zoomScale=' || fail "no zoom"
xdotool key space
wait_for 'redraw: zoomScale=[0-9]+ face=Bottom' || fail "no turn"
want=$(grep -oE 'zoomScale=[0-9]+' <<<"$MATCH")
xdotool key F5
wait_for "caption: $BOARD" 30 || fail "F5 did not reload the board"
wait_for 'redraw: ' || fail "the board reloaded was not drawn"
grep -q "$want face=Bottom" <<<"$MATCH" || fail "the reload did not keep the view: $MATCH"

kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "e2e navigator-hover-recent: all steps passed"
