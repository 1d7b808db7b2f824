#!/usr/bin/env bash
# Configures and builds one flavour of the tree: release (default) or asan (Debug with
# AddressSanitizer and UBSan). The build lands in build/<flavour>; its path is printed last.
# JOBS=N limits the build's parallelism (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
  asan) args=(-DCMAKE_BUILD_TYPE=Debug -DSHIMMER_SANITIZE=ON) ;;
  *) echo "build: unknown flavour '$flavour' (release or asan)" >&2; exit 2 ;;
esac
dir="$root/build/$flavour"
# Warnings in our own code are errors in these builds (CI's among them).
cmake -S "$root" -B "$dir" "${args[@]}" -DSHIMMER_WERROR=ON >/dev/null
# The build's progress goes to standard error, so that callers can take the path from the output.
cmake --build "$dir" -j "${JOBS:-$(nproc)}" >&2
echo "$dir"
