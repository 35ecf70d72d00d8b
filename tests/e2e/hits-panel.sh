#!/usr/bin/env bash
# The hits panel and the search boxes' suggestions in the real window: F4 shows the panel, Find
# Net with a name taken from the suggestions lists the net, a click on a row and Down in the list
# bring its hits into view and read them out, Ctrl+C there copies, C there is still Find Part, a
# part no board has is said to be missing; after File > Exit the next start shows the panel where
# it was left (the settings in a folder of the test's own).
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK/config"
LOG="$WORK/app.log" SEEN=0
export XDG_CONFIG_HOME="$WORK/config"
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x

key() {
  xdotool key "$1"
  wait_for "$2" || fail "key $1 did not lead to: $2"
}

start_app() {
  start_board "$APP" "$BOARD"
  sleep 0.3
}

start_app
key F4 'hits panel: shown'

# N, "gn" typed: GND offered; Down and Enter take it, Enter searches.
key n 'dialog: Find Net'
xdotool type --delay 20 "gn"
wait_for 'suggestions: GND' || fail "GND was not offered"
xdotool key Down Return
sleep 0.1
xdotool key Return
wait_for 'hits: 330 pins, 12 nails on GND \(342\), first row at' || fail "the net was not listed"
read -r RX RY < <(grep -oE 'at [0-9-]+,[0-9-]+' <<<"$MATCH" | tr ',' ' ' | awk '{print $2, $3}')
wait_for 'status: Net:GND' || fail "the net search wrote no status"
sleep 0.3
import -window root "$WORK/1-listed.png"

# A click on the first row: U1.A7 brought into view at the search's scale and read out.
xdotool mousemove "$RX" "$RY" sleep 0.1 click 1
wait_for 'status: Part:U1  Pin:A7  Net:GND' || fail "the first row was not read out"
wait_for 'redraw: zoomScale=4000 face=TOP' || fail "the first row was not brought into view"
# Down in the list is the list's: the next row, not a pan.
key Down 'status: Part:U1  Pin:A13  Net:GND'
import -window root "$WORK/2-selected.png"
key ctrl+c 'copied: 1 hits'
# C is still Find Part there; a part that is not there is said to be missing.
key c 'dialog: Find Componet\(Part\)'
xdotool type --delay 20 "u1500"
xdotool key Return
wait_for 'notice: No part U1500' || fail "the missing part was not said to be missing"
wait_for 'hits: No part U1500 \(0\)' || fail "the list did not say so"

# File > Exit; the next start shows the panel again, unasked.
xdotool key alt+f
sleep 0.3
xdotool key x
wait "$APP_PID" || true
APP_PID=
[[ -s "$WORK/config/Quillon/Quillon.conf" ]] || fail "the panel's place was not kept"
FIRST_RUN=$(wc -l <"$LOG")
start_app
tail -n +"$((FIRST_RUN + 1))" "$LOG" | grep -q 'hits panel: shown' ||
  fail "the panel was not shown again at the next start"
import -window root "$WORK/3-restarted.png"

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "e2e hits-panel: all steps passed"
