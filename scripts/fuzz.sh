#!/usr/bin/env bash
# Fuzzes one target with libFuzzer (clang, ASan + UBSan) for a number of seconds, starting
# from a copy of its seed corpus: scripts/fuzz.sh <target> [seconds]. Lists targets without one.
# JOBS=N limits the build's parallelism.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --fuzz
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSHIMMER_SANITIZE=ON -DSHIMMER_LIBFUZZER=ON -DSHIMMER_BENCH=OFF >/dev/null
if [[ $# -lt 1 ]]; then
  (cd "$root/fuzz" && ls *.cpp | grep -v StandaloneDriver | sed 's/\.cpp$//')
  exit 0
fi
target=$1
seconds=${2:-60}
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target "fuzz_$target"
work="$dir/corpus-$target"
mkdir -p "$work"
cp -n "$root/fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
"$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 "$work"
