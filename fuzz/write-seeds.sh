#!/usr/bin/env bash
# Writes the seeds of one fuzz target into a folder, emptied first: the boards of fuzz_seeds for
# file, the same boards as the reader process streams them for load.
#   fuzz/write-seeds.sh BIN_FOLDER load|file FOLDER
set -euo pipefail
bin="$1" mode="$2" out="$3"
case "$mode" in
  load | file) ;;
  *) echo "write-seeds.sh: mode load or file expected, not $mode" >&2; exit 2 ;;
esac
boards=$(mktemp -d)
trap 'rm -rf "$boards"' EXIT
"$bin/fuzz_seeds" "$boards"
rm -rf "$out"
mkdir -p "$out"
for board in "$boards"/*.qln; do
  name=$(basename "$board" .qln)
  if [[ $mode == load ]]; then
    "$bin/quillon-reader" "$board" 30 >"$out/$name.stream"
  else
    cp "$board" "$out/"
  fi
done
