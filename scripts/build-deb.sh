#!/usr/bin/env bash
# Builds the Debian package of the viewer: a Release build in build/deb, then CPack's DEB
# generator. The package lands in build/deb (quillon_<version>_<arch>.deb); install it with
#   sudo apt install ./build/deb/quillon_*.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build/deb"
"$here/scripts/install-deps.sh"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF \
    -DQUILLON_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/quillon_*.deb
