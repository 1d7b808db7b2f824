#!/usr/bin/env bash
# Fuzzes with libFuzzer (clang, ASan + UBSan) from a copy of each target's seed corpus:
#   scripts/fuzz.sh <target> [seconds]   one target (60 s by default)
#   scripts/fuzz.sh all [seconds]        every target in turn, each for that long
#   scripts/fuzz.sh                      lists the targets
# SHIMMER_FUZZ_DEPS=1 builds zlib, libpng and libjpeg-turbo from their Debian source packages
# with the same instrumentation into build/fuzz-deps/ and links the targets against them, so
# the fuzzer steers by coverage inside the decoders too. JOBS=N limits the build's parallelism.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --fuzz
jobs=${JOBS:-$(nproc)}
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -g -O1"

deps="$root/build/fuzz-deps"
prefix="$deps/prefix"

# Source tarballs through a private deb-src list, so the system's apt setup stays untouched.
fetch_sources() {
  local apt="$deps/apt"
  mkdir -p "$apt/lists/partial" "$apt/sources" "$deps/src"
  cat >"$apt/sources/debian-src.sources" <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
              -o "Dir::State::Lists=$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  apt-get "${opts[@]}" update >/dev/null
  (cd "$deps/src" && apt-get "${opts[@]}" source --download-only --tar-only zlib libpng1.6 libjpeg-turbo >/dev/null)
}

# Unpacks the upstream tarball of a source package into $deps/src/<name> and prints the path.
unpack() {
  local tarball
  tarball=$(ls "$deps/src/$1"_*.orig.tar.* | head -1)
  rm -rf "$deps/src/$1" && mkdir -p "$deps/src/$1"
  tar -xf "$tarball" -C "$deps/src/$1" --strip-components=1
  echo "$deps/src/$1"
}

build_deps() {
  [[ -f "$prefix/.built" ]] && return
  [[ -n $(ls "$deps/src"/libjpeg-turbo_*.orig.tar.* 2>/dev/null) ]] || fetch_sources
  local src
  src=$(unpack zlib)
  (cd "$src" && CC=clang CFLAGS="$flags" ./configure --static --prefix="$prefix" >/dev/null &&
     make -j "$jobs" install >/dev/null)
  src=$(unpack libpng1.6)
  (cd "$src" && CC=clang CFLAGS="$flags" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
     ./configure --disable-shared --prefix="$prefix" >/dev/null && make -j "$jobs" install >/dev/null)
  src=$(unpack libjpeg-turbo)
  CC=clang cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DENABLE_SHARED=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF >/dev/null
  cmake --build "$src/build" -j "$jobs" --target install >/dev/null
  touch "$prefix/.built"
}

dir="$root/build/fuzz"
configure=()
if command -v ccache >/dev/null; then
  configure+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [[ "${SHIMMER_FUZZ_DEPS:-0}" == 1 ]]; then
  build_deps
  dir="$root/build/fuzz-instrumented"
  configure+=(-DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_LIBRARY_SUFFIXES=.a)
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSHIMMER_SANITIZE=ON -DSHIMMER_LIBFUZZER=ON -DSHIMMER_BENCH=OFF \
  "${configure[@]}" >/dev/null
targets=$(cd "$root/fuzz" && ls *.cpp | grep -v StandaloneDriver | sed 's/\.cpp$//')
if [[ $# -lt 1 ]]; then
  echo "$targets"
  exit 0
fi
[[ "$1" == all ]] && chosen=$targets || chosen=$1
seconds=${2:-60}

for target in $chosen; do
  cmake --build "$dir" -j "$jobs" --target "fuzz_$target"
  work="$dir/corpus-$target"
  mkdir -p "$work"
  cp -n "$root/fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
  # Long enough for the largest seed, the hostile pictures included.
  largest=$(find "$work" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( ${largest:-0} > 65536 ? largest : 65536 ))
  echo "== $target: $seconds s, -max_len=$max_len"
  "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 "$work"
done
