#!/usr/bin/env bash
# Builds the viewer (a Release build in build/release, configured the first time only) and starts
# it on the given board, or on the sample board. A relative board path is taken from the folder
# the command was typed in. QUILLON_BUILD_DIR names another build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# With no display the viewer cannot show a window: say so before installing or building anything.
if [[ -z "${QT_QPA_PLATFORM:-}" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display: neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop session)" >&2
  exit 1
fi
build="${QUILLON_BUILD_DIR:-$here/build/release}"
# The viewer takes its whole argument text as one path, as it does itself.
board="$*"
if [[ -n "$board" && "$board" != /* ]]; then board="$PWD/$board"; fi

"$here/scripts/install-deps.sh"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF \
    -DQUILLON_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target quillon quillon-reader sample_board
if [[ -z "$board" && -f "$build/examples/sample.qln" ]]; then board="$build/examples/sample.qln"; fi
exec "$build/bin/quillon" ${board:+"$board"}
