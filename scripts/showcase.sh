#!/usr/bin/env bash
# Builds the release tree and runs the showcase program on the desktop. Without a desktop
# (DISPLAY unset) it runs the program on a private X server instead, clicks through it and
# leaves screenshots in out/showcase/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" release | tail -n 1)
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$dir/apps/showcase/showcase" "$@"
fi
echo "showcase: no desktop (DISPLAY is not set); running it on a private X server instead."
"$root/tests/apps/smoke.sh" showcase "$dir/apps/showcase/showcase" "$root/out/showcase"
