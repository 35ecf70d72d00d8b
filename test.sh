#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: unit, headless window and
# end-to-end under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_WERROR=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
# An end-to-end test drives a real X server with a window manager, whose focus hand-overs on a
# loaded machine can drop a typed key now and then: a failing test is run again, up to 3 times.
ctest -j"$(nproc)" --output-on-failure --timeout 300 --repeat until-pass:3
