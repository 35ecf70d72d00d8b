#!/usr/bin/env bash
# Makes a program's gzipped manual page from its own --help and --version, with help2man:
#   man-page.sh PROGRAM "WHAT IT IS" CHANGELOG OUT.1.gz
# The page is dated with the latest release in the changelog, not the day of the build, so that
# the same sources give the same page.
set -euo pipefail
program="$1" name="$2" changelog="$3" out="$4"
epoch=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
LC_ALL=C SOURCE_DATE_EPOCH="$epoch" help2man --no-info --section=1 --name="$name" "$program" |
  gzip -9n >"$out.tmp"
mv "$out.tmp" "$out"
