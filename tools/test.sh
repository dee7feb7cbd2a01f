#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (core tests
# and headless gui tests) under ctest. Extra arguments go to cmake, e.g.
# -DMENSURIX_SANITIZE=ON; BUILD_DIR picks the build folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/deps.sh"
cmake -S "$root" -B "$build" -DMENSURIX_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
