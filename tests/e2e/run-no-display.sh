#!/usr/bin/env bash
# ./run.sh with no display says so in one line at once, before it installs or builds anything.
set -uo pipefail
SOURCE="$1" WORK="$2"
rm -rf "$WORK" && mkdir -p "$WORK"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A build folder that does not exist: were anything built, it would appear.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QUILLON_BUILD_DIR="$WORK/build" \
  "$SOURCE/run.sh" >"$WORK/out" 2>"$WORK/err" || rc=$?
echo "run.sh without a display: exit $rc: $(cat "$WORK/err")"
[[ $rc -ne 0 ]] || fail "exit code 0"
[[ $(wc -l <"$WORK/err") -eq 1 ]] || fail "not one line: $(cat "$WORK/err")"
grep -q 'no display' "$WORK/err" || fail "the line does not name the display"
[[ ! -s "$WORK/out" ]] || fail "it printed more: $(cat "$WORK/out")"
[[ ! -e "$WORK/build" ]] || fail "it built something"
echo "run-no-display: all steps passed"
