#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Shimmerkit need, only those
# that are missing. Options: --bench (peers of the benchmarks), --fuzz (clang's libFuzzer),
# --tools (data the generators in tools/ read).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2
  libjpeg62-turbo-dev libpng-dev libpixman-1-dev
  libx11-dev libxext-dev xvfb x11-apps xdotool python3
  openbox  # a small window manager: the X11 tests check stacking and focus under it
  x11-xkb-utils xclip  # the X11 text tests switch keyboard layouts and read the clipboard
  x11-utils  # xprop: the X11 tests read the names, class and icons of our windows with it
  x11-xserver-utils  # xrdb: screenshots at another density set Xft.dpi with it
)
for arg in "$@"; do
  case "$arg" in
    --bench) packages+=(libbenchmark-dev ffmpeg) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --tools) packages+=(unicode-data) ;;
    *) echo "install-deps: unknown option $arg" >&2; exit 2 ;;
  esac
done
packages+=(libbenchmark-dev)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: these packages are missing and installing them needs root or sudo:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
