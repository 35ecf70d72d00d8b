#!/usr/bin/env bash
# File > Print Preview, and Export Picture, of the sample board in the real window. A print of
# the page at size 1 on a CUPS PDF printer started for the test; then the same page previewed at
# size 1 and printed from the preview: the two printed pages, turned into images, must be the
# same. Then the board picture exported as a PNG, which must be the picture the viewer draws
# (qlntool run at the picture's size), pixel for pixel.
set -euo pipefail
APP="$1" BOARD="$2" QLNTOOL="$3" WORK="$4"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
source "$HERE/cups.sh"
if ! cups_available; then
  echo "SKIP: printing end to end needs root and the packages cups and printer-driver-cups-pdf"
  exit 77
fi
CUPS_PRINTER="QuillonPages"
cleanup() {
  stop_x
  stop_cups
  rm -f "${PDFDIR:-/nonexistent}/${NAME:-none}"*.pdf
}
trap cleanup EXIT
start_cups || fail "the print system did not start"
start_x

NAME="quillon-pages-$$-$RANDOM"
cp "$BOARD" "$WORK/$NAME.qln"
PDFDIR="$(cups_pdf_folder)"

QT_LOGGING_RULES='quillon.trace=true' "$APP" "$WORK/$NAME.qln" >"$LOG" 2>&1 &
APP_PID=$!
wait_for "caption: $WORK/$NAME.qln" 30 || fail "the board did not load"
wait_for 'redraw: .*face=TOP' || fail "the board was not drawn"
LOADED_AT=$(awk -v c="caption: $WORK/$NAME.qln" 'index($0, c) { exit } /layout: picture / { s = $4 "," $5 }
  END { print s }' "$LOG")
WID=$(xdotool search --all --sync --pid "$APP_PID" --name "$NAME" | head -1)
xdotool windowactivate --sync "$WID" 2>/dev/null || true
sleep 0.3

# size_one: the size prompt answered with 1.
size_one() {
  wait_for 'dialog: Input' 10 || fail "no size prompt"
  xdotool key ctrl+a
  xdotool type 1
  xdotool key Return
}

# take_page NAME: the page cups-pdf writes for the job just sent, moved to $WORK/NAME.pdf.
take_page() {
  local printed=""
  for _ in $(seq 300); do
    printed=$(ls -t "$PDFDIR"/"$NAME"*.pdf 2>/dev/null | head -1 || true)
    [[ -n "$printed" ]] && break
    sleep 0.1
  done
  [[ -n "$printed" ]] || { cat "$CUPS_DIR/log/error_log" >&2; fail "cups-pdf wrote no page"; }
  sleep 0.5  # the file is complete once the job is
  mv "$printed" "$WORK/$1.pdf"
}

# 1. File > Print at size 1.
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key p
size_one
wait_for "notice: Sent to the printer $CUPS_PRINTER" 20 || fail "the page was not sent"
take_page printed

# 2. File > Print Preview at size 1, then Print (the preview's default button).
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key v
size_one
wait_for 'dialog: Print Preview' 10 || fail "no print preview"
import -window root "$WORK/preview.png"
xdotool key Return
wait_for "notice: Sent to the printer $CUPS_PRINTER" 20 || fail "the previewed page was not sent"
take_page previewed
for f in printed previewed; do
  pdftoppm -r 72 -aa no -aaVector no -thinlinemode solid -singlefile -png "$WORK/$f.pdf" "$WORK/page-$f"
done
red=$(convert "$WORK/page-previewed.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
      -format '%[fx:mean*w*h]' info:)
[[ "${red%.*}" -gt 100 ]] || fail "the previewed page shows no outline ($red red pixels)"
diff=$(compare -metric AE "$WORK/page-printed.png" "$WORK/page-previewed.png" "$WORK/page-diff.png" 2>&1 || true)
echo "previewed page: $red red pixels; pixels that differ from File > Print's page: $diff"
[[ "$diff" =~ ^[0-9]+$ && "$diff" -eq 0 ]] || fail "the previewed page is not File > Print's ($diff pixels)"

# 3. File > Export Picture, to a PNG named in the dialog.
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key e
wait_for 'dialog: Export Picture' 10 || fail "no Export Picture dialog"
xdotool key ctrl+a
xdotool type "$WORK/exported.png"
xdotool key Return
wait_for "notice: Saved as $WORK/exported.png" 20 || fail "the picture was not exported"
read -r pw ph < <(grep -oE 'layout: picture [0-9.]+ [0-9.]+' "$LOG" | tail -1 | awk '{print $3, $4}')
"$QLNTOOL" run --picture "$LOADED_AT" "$WORK/$NAME.qln" "resize:$pw,$ph" \
  "save-picture:$WORK/drawn.png" >"$WORK/drawn.json" 2>"$WORK/drawn.err"
diff=$(compare -metric AE "$WORK/exported.png" "$WORK/drawn.png" "$WORK/exported-diff.png" 2>&1 || true)
echo "exported $(identify -format '%w x %h' "$WORK/exported.png"); pixels that differ from the picture drawn: $diff"
[[ "$diff" =~ ^[0-9]+$ && "$diff" -eq 0 ]] || fail "the exported picture is not the board picture ($diff pixels)"

# File > Exit.
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key x
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$APP_PID" 2>/dev/null; then fail "the viewer did not exit"; fi
wait "$APP_PID" || true
APP_PID=
echo "e2e pages: all steps passed"
