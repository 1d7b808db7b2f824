#!/usr/bin/env bash
# Installs the build into a scratch prefix and uses it as an outside application would: every
# library linked alone and every header compiled alone (consumers/), then the examples built
# against it with CMake and run (examples/check.sh).
# Usage: run.sh <build dir> <source root> <C++ compiler>
set -euo pipefail
build=$1
source=$2
cxx=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$source/tests/install/consumers" -B "$scratch/consumers" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/consumers" -j 3 >/dev/null
for program in "$scratch"/consumers/link-*; do
  "$program" || { echo "install: ${program##*/} failed" >&2; exit 1; }
done

cmake -S "$source/examples" -B "$scratch/examples" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/examples" -j 3 >/dev/null
"$source/examples/check.sh" "$scratch/examples"
echo "install: the examples built against the installed tree and ran"
