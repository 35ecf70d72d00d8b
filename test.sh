#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: unit, headless window and
# end-to-end under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The C++ sources as .clang-format says (the whole tree, which is kept formatted).
./scripts/check-format.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_WERROR=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
ctest -j"$(nproc)" --output-on-failure --timeout 300
