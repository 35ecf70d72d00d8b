#!/usr/bin/env bash
# Builds the Debian package of the viewer from the Release build that ./run.sh uses
# (build/release, configured as ./run.sh configures it when it is not there yet): whatever is
# not built there yet is built, then CPack's DEB generator packs it. The package lands in
# build/release (quillon_<version>_<arch>.deb); install it with
#   sudo apt install ./build/release/quillon_*.deb
# QUILLON_BUILD_DIR names another build folder, as for ./run.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLON_BUILD_DIR:-$here/build/release}"
"$here/scripts/install-deps.sh"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF \
    -DQUILLON_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/quillon_*.deb
