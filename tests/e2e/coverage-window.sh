#!/usr/bin/env bash
# Opens the sample board, then Tools > Fixture Coverage... from the keyboard: Enter on the first
# unprobed net runs Find Net on it, and Enter on the first pair of close nails runs Find Nail on
# both, as the trace of the status bar shows; the entries are those `qlntool coverage` lists.
set -euo pipefail
APP="$1" QLNTOOL="$2" BOARD="$3" WORK="$4"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x

"$QLNTOOL" coverage "$BOARD" --json >"$WORK/coverage.json"
first() { # first LIST KEY
  python3 -c "import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]][0][sys.argv[3]])" \
    "$WORK/coverage.json" "$1" "$2"
}
NET=$(first unprobedNets net)
NAIL=$(first closestPairs a)

start_board "$APP" "$BOARD"
sleep 0.3

xdotool key alt+l
wait_for 'menu: Tools' 10 || fail "Alt+L did not open the Tools menu"
xdotool key f
wait_for 'dialog: Fixture Coverage' 10 || fail "F did not open the Fixture Coverage window"

# The first unprobed net: Find Net, which writes its status and fits the board.
xdotool key Return
wait_for "status: Net:$NET\$" || fail "the first unprobed net did not run Find Net on $NET"
wait_for 'redraw:' || fail "Find Net did not redraw"

# The closest pairs (Alt+E), the first: Find Nail on both, centred at the search's scale.
xdotool key alt+e
wait_for 'list: Clos&est pairs' 10 || fail "Alt+E did not show the closest pairs"
xdotool key Return
wait_for "status: Nail:$NAIL " || fail "the first pair did not run Find Nail on $NAIL"
wait_for 'redraw: zoomScale=4000 ' || fail "Find Nail did not bring the nail into view"
import -window root "$WORK/pair.png"

kill "$APP_PID"
