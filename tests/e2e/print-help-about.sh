#!/usr/bin/env bash
# File > Print of the sample board at size 1 on a real CUPS PDF printer started for the test; the
# same printer refusing jobs; then, with that print system stopped, the same page saved as a PDF
# from the viewer's offer. The two pages, turned into images, must be the same. Then F1 opens the help window and Esc closes
# it, Help > About opens the About box and Enter closes it.
set -euo pipefail
APP="$1" BOARD="$2" WORK="$3"
HERE="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$WORK" && mkdir -p "$WORK"
LOG="$WORK/app.log" SEEN=0
source "$HERE/xsession.sh"
source "$HERE/cups.sh"
if ! cups_available; then
  echo "SKIP: printing end to end needs root and the packages cups and printer-driver-cups-pdf"
  exit 77
fi
CUPS_PRINTER="QuillonE2E"
cleanup() {
  stop_x
  stop_cups
  # A page cups-pdf wrote for this test and the test did not take (it failed first).
  rm -f "${PDFDIR:-/nonexistent}/${NAME:-none}"*.pdf
}
trap cleanup EXIT
start_cups || fail "the print system did not start"
start_x

# A board name of its own: cups-pdf names its file after the job, in a folder shared by all jobs.
NAME="quillon-e2e-$$-$RANDOM"
cp "$BOARD" "$WORK/$NAME.qln"
PDFDIR="$(cups_pdf_folder)"

start_board "$APP" "$WORK/$NAME.qln"
sleep 0.3

# File > Print, size 1 typed over the default.
print_at_size_one() {
  xdotool key alt+f
  wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
  xdotool key p
  wait_for 'dialog: Input' 10 || fail "no size prompt"
  # Keys go to the active window, the prompt: one sent to a window that closes on it fails.
  xdotool key ctrl+a
  xdotool type 1
  xdotool key Return
}

# 1. The real print: accepted by the print system, and a page in the printer's folder.
print_at_size_one
wait_for "notice: Sent to the printer $CUPS_PRINTER" 20 || fail "the page was not sent"
printed=""
for _ in $(seq 300); do
  printed=$(ls -t "$PDFDIR"/"$NAME"*.pdf 2>/dev/null | head -1 || true)
  [[ -n "$printed" ]] && break
  sleep 0.1
done
[[ -n "$printed" ]] || { cat "$CUPS_DIR/log/error_log" >&2; fail "cups-pdf wrote no page"; }
sleep 0.5  # the file is complete once the job is
mv "$printed" "$WORK/printed.pdf"

# 2. A printer that refuses the job: the print system's reason in a message box.
cupsreject -r "closed for the test" "$CUPS_PRINTER"
print_at_size_one
wait_for "message: The page could not be printed on $CUPS_PRINTER: .*" 20 ||
  fail "a refused job was not reported"
echo "refused: $MATCH"
xdotool key Return
cupsaccept "$CUPS_PRINTER"

# 3. The print system gone: the viewer offers a PDF, suggests the board's name, and writes it.
stop_cups
print_at_size_one
wait_for "question: The print system cannot be reached" 20 || fail "no offer of a PDF"
xdotool key Return  # Yes
wait_for 'dialog: save pdf' 10 || fail "no save dialog"
SAVE=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$APP_PID" --name '^Save the page as PDF$' | head -1)
[[ -n "$SAVE" ]] || fail "no save dialog window"
xdotool key Return
wait_for "notice: Saved as $WORK/$NAME.pdf" 20 || fail "the PDF was not saved"
[[ -s "$WORK/$NAME.pdf" ]] || fail "no PDF at $WORK/$NAME.pdf"

# 4. The same page: both turned into images at 72 dpi, pixel for pixel.
for f in printed "$NAME"; do
  pdftoppm -r 72 -aa no -aaVector no -thinlinemode solid -singlefile -png "$WORK/$f.pdf" "$WORK/page-$f"
done
identify -format '%w x %h\n' "$WORK/page-printed.png" "$WORK/page-$NAME.png"
red=$(convert "$WORK/page-printed.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
      -format '%[fx:mean*w*h]' info:)
[[ "${red%.*}" -gt 100 ]] || fail "the printed page shows no outline ($red red pixels)"
grey=$(convert "$WORK/page-printed.png" -fill black +opaque '#808080' -fill white -opaque '#808080' \
      -format '%[fx:mean*w*h]' info:)
[[ "${grey%.*}" -gt 20 ]] || fail "the printed page shows no part boxes ($grey grey pixels)"
diff=$(compare -metric AE "$WORK/page-printed.png" "$WORK/page-$NAME.png" "$WORK/page-diff.png" 2>&1 || true)
echo "printed page: $red red and $grey grey pixels; pixels that differ from the PDF's: $diff"
[[ "$diff" =~ ^[0-9]+$ && "$diff" -eq 0 ]] || fail "the printed page and the PDF differ ($diff pixels)"

# 5. F1: the help window; Esc closes it.
xdotool key F1
wait_for 'dialog: help' 10 || fail "F1 did not open the help"
HELP=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$APP_PID" --name '^Help$' | head -1)
[[ -n "$HELP" ]] || fail "no help window"
import -window root "$WORK/help.png"
xdotool key Escape
for _ in $(seq 50); do
  [[ -z "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Help$' 2>/dev/null)" ]] && break
  sleep 0.1
done
[[ -z "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Help$' 2>/dev/null)" ]] ||
  fail "Esc did not close the help window"

# 6. Help > About: the About box; Enter closes it.
xdotool key alt+h
wait_for 'menu: Help' 10 || fail "Alt+H did not open the Help menu"
xdotool key a
wait_for 'dialog: about' 10 || fail "Help > About did not open the About box"
ABOUT=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$APP_PID" --name '^About Quillon$' | head -1)
[[ -n "$ABOUT" ]] || fail "no About box"
import -window root "$WORK/about.png"
xdotool key Return
for _ in $(seq 50); do
  [[ -z "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^About Quillon$' 2>/dev/null)" ]] && break
  sleep 0.1
done
[[ -z "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^About Quillon$' 2>/dev/null)" ]] ||
  fail "Enter did not close the About box"

# File > Exit.
xdotool key alt+f
wait_for 'menu: File' 10 || fail "Alt+F did not open the File menu"
xdotool key x
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$APP_PID" 2>/dev/null; then fail "the viewer did not exit"; fi
wait "$APP_PID" || true
APP_PID=
echo "e2e print-help-about: all steps passed"
