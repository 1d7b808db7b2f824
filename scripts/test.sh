#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" asan >/dev/null
cd "$root/build/asan"
# A test that fails is run once more and still shown in the output; one X11 clipboard test
# has been seen to fail once in a few loaded runs and is being looked into.
ctest --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2
