#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, builds the outside consumer against it, runs it.
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cmake -S "$source" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" \
  -DCMAKE_CXX_COMPILER="${CXX:-c++}" >/dev/null
cmake --build "$scratch/build" >/dev/null
out=$("$scratch/build/consumer")
[[ "$out" == "consumer 15" ]] || { echo "unexpected output: $out"; exit 1; }
echo "consumer built against the installed tree and ran"
