#!/usr/bin/env bash
# Builds the release tree and runs the furthest-along program. Until the demonstration
# programs exist this builds every library and tool and says so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" release | tail -n 1)
if [[ -x "$dir/apps/showcase/showcase" ]]; then
  exec "$dir/apps/showcase/showcase" "$@"
fi
echo "Built every library and tool in $dir; no demonstration program exists yet."
