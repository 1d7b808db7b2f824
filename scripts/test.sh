#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" asan >/dev/null
cd "$root/build/asan"
ctest --output-on-failure -j "$(nproc)" --timeout 600
