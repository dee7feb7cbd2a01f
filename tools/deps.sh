#!/usr/bin/env bash
# Installs the Debian packages the build needs, when missing. With "test" also
# what the end-to-end tests drive the program with (a private X server, input
# and clipboard tools, Python, the desktop's openers of project files, and
# qpdf, which makes the damaged and locked PDF files the tests open);
# with "ci" also what CI adds (the object cache, clang with its fuzzing
# runtime, and lintian with dpkg-dev to check the Debian package). Any other
# argument is a package name.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-image-formats-plugins libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libjpeg-dev clang-format
          libpoppler-qt6-dev pkg-config)
for group in "$@"; do
  case "$group" in
    test) packages+=(qt6-qpa-plugins xvfb openbox xdotool xclip python3
                     xdg-utils libfile-mimeinfo-perl libglib2.0-bin libgtk-3-bin
                     desktop-file-utils shared-mime-info qpdf) ;;
    ci) packages+=(ccache clang libclang-rt-14-dev lintian dpkg-dev file) ;;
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
