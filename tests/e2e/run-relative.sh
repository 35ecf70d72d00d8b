#!/usr/bin/env bash
# ./run.sh with a board path relative to the folder it was typed in opens that board. The script
# is pointed at the test build (configured already, so it does not configure again).
set -euo pipefail
SOURCE="$1" BUILD="$2" BOARD="$3" WORK="$4"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK/boards"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x

cp "$BOARD" "$WORK/boards/relative board.qln"
stamp=$(stat -c %Y "$BUILD/CMakeCache.txt")
cd "$WORK/boards"
QUILLON_BUILD_DIR="$BUILD" QT_LOGGING_RULES='quillon.trace=true' \
  "$SOURCE/run.sh" "relative board.qln" >"$LOG" 2>&1 &
APP_PID=$!
wait_for "caption: $WORK/boards/relative board.qln" 120 || fail "run.sh did not open the board"
wait_for 'redraw: .*face=TOP' || fail "the board was not drawn"
[[ $(stat -c %Y "$BUILD/CMakeCache.txt") == "$stamp" ]] || fail "run.sh configured the build again"
echo "e2e run-relative: all steps passed"
