#!/usr/bin/env bash
# Installs the Debian packages the build needs, when missing. With "test" also
# what the end-to-end tests drive the program with (a private X server, input
# and clipboard tools, Python); with "ci" also what CI adds (the object cache
# and clang with its fuzzing runtime). Any other argument is a package name.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-image-formats-plugins libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format
          libpoppler-qt6-dev pkg-config)
for group in "$@"; do
  case "$group" in
    test) packages+=(qt6-qpa-plugins xvfb openbox xdotool xclip python3 qpdf) ;;
    ci) packages+=(ccache clang libclang-rt-14-dev) ;;
    *) packages+=("$group") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi
