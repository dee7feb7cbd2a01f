#!/usr/bin/env bash
# Makes the Debian package of Mensurix: an optimised build of the program
# alone in build-package/, packaged there, and says how to install it.
#   tools/package.sh [--install] [cmake options]
# --install installs the package on this machine as well, with the libraries
# it needs; cmake options set the build, e.g. the package's maintainer:
#   tools/package.sh -DMENSURIX_MAINTAINER="Ada Lovelace <ada@example.org>"
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-package
install=no
options=()
for argument in "$@"; do
  case "$argument" in
    --install) install=yes ;;
    *) options+=("$argument") ;;
  esac
done
# dpkg-dev and file find the libraries the program needs.
"$root/tools/deps.sh" dpkg-dev file
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMENSURIX_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${options[@]}" >/dev/null
cmake --build "$build" --target Mensurix -j"$(nproc)"
(cd "$build" && rm -f mensurix_*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build"/mensurix_*.deb)
echo "Made $package"
if [ "$install" = yes ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "$package"
else
  echo "Install it (here or on another Debian 12 machine) with:"
  echo "  sudo apt-get install $package"
fi
