#!/usr/bin/env bash
# Installs what is missing, builds Mensurix and starts it; an optional file
# path (picture or project) follows.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target Mensurix -j"$(nproc)"
exec "$root/build/bin/Mensurix" "$@"
