#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under ctest:
# core tests, headless gui tests, end-to-end tests of the real program in a
# private X server, and one quick run of each benchmark. Extra arguments go to
# cmake, e.g. -DMENSURIX_SANITIZE=ON; BUILD_DIR picks the build folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/deps.sh" test
cmake -S "$root" -B "$build" -DMENSURIX_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE fuzz
