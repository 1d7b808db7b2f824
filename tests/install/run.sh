#!/usr/bin/env bash
# Installs the build into a scratch prefix and uses it as an outside application would: every
# library linked alone and every header compiled alone (consumers/), then the examples built
# against it with CMake and run (examples/check.sh), the picture program also built with
# pkg-config's flags; the version header agrees with the package's version.
# Usage: run.sh <build dir> <source root> <C++ compiler>
set -euo pipefail
build=$1
source=$2
cxx=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$source/tests/install/consumers" -B "$scratch/consumers" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/consumers" -j 3 >/dev/null
for program in "$scratch"/consumers/link-*; do
  "$program" || fail "${program##*/} failed"
done
version=$("$scratch/consumers/version")
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
pc_version=$(pkg-config --modversion shimmerkit)
[[ "$pc_version" == "$version" ]] || fail "pkg-config says version $pc_version, the header $version"

cmake -S "$source/examples" -B "$scratch/examples" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$scratch/examples" -j 3 >/dev/null
"$source/examples/check.sh" "$scratch/examples"

# The picture program once more, built by the compiler alone with pkg-config's flags, in place of
# the one CMake built.
cp -r "$scratch/examples" "$scratch/examples-pc"
# shellcheck disable=SC2046  # the flags are words
"$cxx" -o "$scratch/examples-pc/picture-info/picture-info" "$source"/examples/picture-info/*.cpp \
  $(pkg-config --cflags --libs --static shimmerkit)
"$source/examples/check.sh" "$scratch/examples-pc"
echo "install: the examples built against the installed tree and ran"
