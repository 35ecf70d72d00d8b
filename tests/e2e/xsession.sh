# Shared by the end-to-end scripts: a private Xvfb display with matchbox as window manager (or
# none: start_x --no-wm; or another: start_x --wm matchbox-titlebar, matchbox as it comes, or
# start_x --wm openbox), and small helpers to start the viewer and wait for its trace output.
# Source it; call start_x, then stop_x.

start_x() {
  local dfile="$WORK/display"
  # The viewer's settings (the recent files) are the script's own, and start empty.
  export XDG_CONFIG_HOME="$WORK/config"
  mkdir -p "$XDG_CONFIG_HOME"
  Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$dfile" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do [[ -s "$dfile" ]] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$dfile")"
  until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done
  [[ "${1:-}" == "--no-wm" ]] && return 0
  local wm=matchbox
  [[ "${1:-}" == "--wm" ]] && wm="$2"
  case "$wm" in
    matchbox) matchbox-window-manager -use_titlebar no >"$WORK/wm.log" 2>&1 & ;;
    matchbox-titlebar) matchbox-window-manager >"$WORK/wm.log" 2>&1 & ;;
    openbox) openbox >"$WORK/wm.log" 2>&1 & ;;
    *) echo "unknown window manager: $wm" >&2; return 1 ;;
  esac
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  sleep 0.3
}

stop_x() {
  set +e  # a trap must finish its clean-up whatever each step returns
  local pid
  for pid in ${APP_PID:-} ${WM_PID:-} ${XVFB_PID:-}; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  return 0
}

# wait_for PATTERN [SECONDS]: waits until a line of the app's log after line SEEN matches the
# extended regular expression PATTERN; sets MATCH to that line and SEEN to its number. Call it
# directly, not in $(...), so that SEEN moves on.
wait_for() {
  local pattern="$1" limit="${2:-20}" i n
  for ((i = 0; i < limit * 20; i++)); do
    n=$(awk -v s="$SEEN" -v p="$pattern" 'NR > s && $0 ~ p { print NR; exit }' "$LOG")
    if [[ -n "$n" ]]; then
      SEEN=$n
      MATCH=$(sed -n "${n}p" "$LOG")
      return 0
    fi
    sleep 0.05
  done
  echo "timed out waiting for: $pattern" >&2
  echo "--- app log ---" >&2
  cat "$LOG" >&2
  return 1
}

# start_board APP BOARD: the viewer on the board with its trace in $LOG (appended), waited for
# until the board is drawn; sets APP_PID and WID (the main window), which it activates.
start_board() {
  QT_LOGGING_RULES='quillon.trace=true' "$1" "$2" >>"$LOG" 2>&1 &
  APP_PID=$!
  wait_for "caption: $2" 30 || fail "the board did not load"
  wait_for 'redraw: .*face=TOP' || fail "the board was not drawn"
  WID=$(xdotool search --all --sync --pid "$APP_PID" --name "$2" | head -1)
  xdotool windowactivate --sync "$WID" 2>/dev/null || true
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
