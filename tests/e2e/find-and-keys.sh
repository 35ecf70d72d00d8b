#!/usr/bin/env bash
# Opens the sample board, finds a part from the keyboard (C, typed name, Enter) and checks that
# it is centred, finds a net (N), takes every highlight away (Esc), then presses every key of the
# key table once, the search keys answering their dialogs.
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
trap stop_x EXIT
start_x

# The pixels of one colour in a screenshot: their count and centroid ("n x y").
pixels_of() {
  convert "$1" -fill black +opaque "$2" -transparent black sparse-color:- | tr ' ' '\n' |
    awk -F, 'NF >= 2 { sx += $1; sy += $2; n++ } END { if (n) printf "%d %.1f %.1f\n", n, sx/n, sy/n; else print "0 0 0" }'
}

# The rows the board picture spans: black down the screenshot's rightmost column.
picture_rows() {
  local width
  width=$(identify -format '%w' "$1")
  convert "$1" -crop "1x+$((width - 1))+0" -fill white +opaque black -transparent white \
    sparse-color:- | tr ' ' '\n' |
    awk -F, 'NF >= 2 { if (first == "") first = $2; last = $2 } END { print first, last }'
}

# key NAME PATTERN: presses the key in the viewer and waits for the trace line it leads to. The
# key goes through the keyboard (XTEST) to the focused window, as a user's does: a key sent to a
# window with --window is a synthetic event whose release can swallow the next press of that key.
key() {
  xdotool key "$1"
  wait_for "$2" || fail "key $1 did not lead to: $2"
}

# After a key that must do nothing: no redraw within half a second.
no_redraw_after() {
  local before
  before=$(grep -c 'redraw:' "$LOG" || true)
  xdotool key "$1"
  sleep 0.5
  [[ $(grep -c 'redraw:' "$LOG" || true) -eq $before ]] || fail "key $1 redrew the board"
}

start_board "$APP" "$BOARD"
sleep 0.3

# C, a part name typed in lower case, Enter: the part is centred at the search's scale, in the
# colour of a found part (light green), and nothing else is.
key c 'dialog: Find Componet\(Part\)'
xdotool type --delay 20 "u7"
xdotool key Return
wait_for 'redraw: zoomScale=4000 face=TOP' || fail "the part search did not zoom in"
sleep 0.3
import -window root "$WORK/1-part.png"
read -r n gx gy <<<"$(pixels_of "$WORK/1-part.png" '#00FF00')"
read -r top bottom <<<"$(picture_rows "$WORK/1-part.png")"
width=$(identify -format '%w' "$WORK/1-part.png")
[[ $n -gt 50 ]] || fail "no highlighted part on screen ($n pixels)"
awk -v x="$gx" -v y="$gy" -v cx="$((width / 2))" -v cy="$(((top + bottom) / 2))" \
  'BEGIN { exit !((x - cx) ^ 2 <= 9 && (y - cy) ^ 2 <= 9) }' ||
  fail "the part is not centred: its box centre at $gx,$gy, the picture's at $((width / 2)),$(((top + bottom) / 2))"

# N, a net: its pins and nails on both faces in the pick colour, the board fitted.
key n 'dialog: Find Net'
xdotool type --delay 20 "gnd"
xdotool key Return
wait_for 'status: Net:GND' || fail "the net search wrote no status"
wait_for 'redraw:' || fail "the net search did not redraw"
sleep 0.3
import -window root "$WORK/2-net.png"
read -r n _ _ <<<"$(pixels_of "$WORK/2-net.png" '#00FF00')"
[[ $n -gt 20 ]] || fail "the net is not highlighted ($n pixels)"

# Esc: every highlight gone.
key Escape 'redraw:'
sleep 0.3
import -window root "$WORK/3-escape.png"
read -r n _ _ <<<"$(pixels_of "$WORK/3-escape.png" '#00FF00')"
[[ $n -eq 0 ]] || fail "highlights remain after Esc ($n pixels)"

# Every key of the table once.
for k in Left Up Right Down equal minus; do key "$k" 'redraw:'; done
key space 'face: Bottom'
key Escape 'redraw:'
key r 'redraw:'
key z 'redraw:'
key F3 'navigator: hidden'
key F3 'navigator: shown'
no_redraw_after KP_Add
no_redraw_after KP_Subtract
# A: the find dialog; Enter walks the three boxes on to OK, and Enter there chooses it.
key a 'dialog: Find Nail'
xdotool key ctrl+a BackSpace
xdotool type --delay 20 "n2"
for _ in 1 2 3 4; do xdotool key Return; sleep 0.1; done
wait_for 'status: Nail:N2 ' || fail "the nail search found nothing"
import -window root "$WORK/4-nail.png"
# P: a pin; Esc in the dialog is OK.
key p 'dialog: Find Pin'
xdotool type --delay 20 "u1.1"
xdotool key Escape
wait_for 'status: Part:U1  Number:1 ' || fail "the pin search found nothing"
# C and N cancelled: nothing changes.
for k in c n; do
  key "$k" 'dialog: Find'
  xdotool key Escape
done
sleep 0.5
[[ $(tail -n +"$((SEEN + 1))" "$LOG" | grep -c 'redraw:\|status:' || true) -eq 0 ]] ||
  fail "a cancelled search changed the board"
import -window root "$WORK/5-keys.png"

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "e2e find-and-keys: all steps passed"
