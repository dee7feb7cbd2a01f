#!/usr/bin/env bash
# Builds the Debian package of Mensurix (an optimised build of the program
# alone, in build-package/) and installs it with its dependencies.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-package
# dpkg-dev and file find the libraries the program needs.
"$root/tools/deps.sh" dpkg-dev file
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMENSURIX_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target Mensurix -j"$(nproc)"
(cd "$build" && rm -f mensurix_*.deb && cpack -G DEB)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "$build"/mensurix_*.deb
