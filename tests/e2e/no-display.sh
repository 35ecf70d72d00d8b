#!/usr/bin/env bash
# Started without a display, the viewer says so in one line and exits with an error code: with no
# display named, and with one named that no server answers.
set -uo pipefail
APP="$1" WORK="$2"
rm -rf "$WORK" && mkdir -p "$WORK"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
check() {
  local what="$1"
  shift
  local rc=0
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$APP" >"$WORK/out" 2>"$WORK/err" || rc=$?
  echo "$what: exit $rc: $(cat "$WORK/err")"
  [[ $rc -ne 0 ]] || fail "$what: exit code 0"
  [[ $rc -lt 128 ]] || fail "$what: ended by a signal ($rc)"
  [[ $(wc -l <"$WORK/err") -eq 1 ]] || fail "$what: not one line: $(cat "$WORK/err")"
  grep -q '^quillon: .*display' "$WORK/err" || fail "$what: the line does not name the display"
}
check "no DISPLAY" -u DISPLAY
# A display number no server has.
n=4242
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
check "DISPLAY :$n without a server" DISPLAY=":$n"
echo "no-display: all steps passed"
