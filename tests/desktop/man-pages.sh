#!/usr/bin/env bash
# The manual pages say what the programs' --help says: every line of the help, in its order, is
# in the page as man shows it, the page renders without a complaint from groff, and it carries
# the programs' version. --help and --version answer without a display.
#   man-pages.sh WORK VERSION PROGRAM PAGE.1.gz [PROGRAM PAGE.1.gz]...
set -euo pipefail
WORK="$1" VERSION="$2"
shift 2
rm -rf "$WORK" && mkdir -p "$WORK"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# One line of words with single spaces between them.
words() { tr -s ' \t\n' '   ' | sed 's/^ //; s/ $//'; }

while (($#)); do
  program="$1" page="$2"
  shift 2
  name=$(basename "$program")
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>"$WORK/err"; }
  run --help >"$WORK/$name.help" || fail "$name --help: exit $?: $(cat "$WORK/err")"
  [[ ! -s "$WORK/err" ]] || fail "$name --help wrote to stderr: $(cat "$WORK/err")"
  [[ "$(run --version)" == "$name (Quillon) $VERSION" ]] || fail "$name --version: $(run --version)"

  # As man shows it, without hyphenation, on lines long enough for any paragraph of the help.
  zcat "$page" >"$WORK/$name.1"
  LC_ALL=C groff -man -Tascii -ww -rHY=0 -rLL=400n -P-cbou "$WORK/$name.1" \
    >"$WORK/$name.txt" 2>"$WORK/groff.err"
  [[ ! -s "$WORK/groff.err" ]] || fail "groff on $name.1: $(cat "$WORK/groff.err")"
  grep -qE "^ +$name - " "$WORK/$name.txt" || fail "$name.1 has no NAME line"
  grep -q "Quillon $VERSION" "$WORK/$name.txt" || fail "$name.1 does not carry version $VERSION"

  # Each line of the help, after the one before it. The usage line is the SYNOPSIS and the
  # "Options:" heading the OPTIONS section.
  rest=$(words <"$WORK/$name.txt")
  lines=0
  while IFS= read -r line; do
    line=$(sed 's/^Usage: //; s/^Options:$/OPTIONS/' <<<"$line" | words)
    [[ -n "$line" ]] || continue
    [[ "$rest" == *"$line"* ]] ||
      fail "$name.1 lacks, or has out of order, the help line \"$line\" (page: $WORK/$name.txt)"
    rest="${rest#*"$line"}"
    lines=$((lines + 1))
  done <"$WORK/$name.help"
  echo "$name.1: all $lines lines of $name --help, in order"
done
echo "man pages: all steps passed"
