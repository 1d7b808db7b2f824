#!/usr/bin/env bash
# Draws the gallery of effects with shimmer-render: for each effect a contact sheet and an
# animated PNG between two demonstration pictures, and an index page README.md beside them.
# usage: scripts/gallery.sh [--build DIR] [--out DIR] [EFFECT...]
#   --build DIR  a build tree holding shimmer-render and demo-pictures (default build/release)
#   --out DIR    where the pictures and the index go (default docs/effects)
#   EFFECT       listed names or their part after "] - " (default: every effect and Bitmap)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
out="$root/docs/effects"
asked=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -*) echo "gallery: unknown option $1" >&2; exit 2 ;;
    *) asked+=("$1"); shift ;;
  esac
done

render="$build/tools/shimmer-render/shimmer-render"
pictures="$build/tools/demo-pictures/demo-pictures"
for tool in "$render" "$pictures"; do
  if [[ ! -x "$tool" ]]; then
    echo "gallery: $tool is missing; build it first:" >&2
    echo "  cmake --build $build --target shimmer-render demo-pictures" >&2
    exit 1
  fi
done

# The sea turning into the forest: blue against green shows every effect's shape. The scenes
# are taken without JPEG's loss, which keeps the pictures small.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$pictures" "$scratch" --lossless
old="$scratch/image-1.bmp"
new="$scratch/image-2.bmp"
mask="$scratch/animation.bmp"

listed=()
while IFS= read -r name; do listed+=("$name"); done < <("$render" --list)
random=${listed[0]}

# The listed name that NAME means, in any letter case; "Bitmap" is the bitmap animation.
resolve() {
  local wanted=${1,,} name short
  [[ "$wanted" == bitmap ]] && wanted=${listed[1],,}
  for name in "${listed[@]}"; do
    short=${name#*] - }
    if [[ "${name,,}" == "$wanted" || "${short,,}" == "$wanted" ]]; then
      echo "$name"
      return
    fi
  done
  echo "gallery: unknown effect '$1' (shimmer-render --list shows the names)" >&2
  exit 2
}

effects=()
if [[ ${#asked[@]} -eq 0 ]]; then
  for name in "${listed[@]}"; do [[ "$name" != "$random" ]] && effects+=("$name"); done
else
  for name in "${asked[@]}"; do effects+=("$(resolve "$name")"); done
fi

# "[ FADE ] - Pixel fade" is stored as fade-Pixel-fade.sheet.png and fade-Pixel-fade.apng.png.
file_stem() {
  local kind=${1#\[ } short=${1#*] - }
  kind=${kind%% *}
  echo "${kind,,}-${short// /-}"
}

mkdir -p "$out"
index="$out/README.md.part"
{
  echo "# The effects"
  echo
  echo "Every effect between the sea and the forest of the demonstration pictures, at the default"
  echo "settings (400 ms, resolution 1, one tile, no rotation): a contact sheet of the frames at 0, 20,"
  echo "40, 60, 80 and 100 percent, and the transition as an animated PNG at 20 ms a frame, with the old"
  echo "picture shown for half a second before it and the new one for a second after it. The bitmap"
  echo "animation takes the demonstration grey map. \`scripts/gallery.sh\` draws this page with"
  echo "\`shimmer-render --sheet --apng\`."
} >"$index"
for name in "${effects[@]}"; do
  stem=$(file_stem "$name")
  extra=()
  [[ "$name" == "${listed[1]}" ]] && extra=(--mask "$mask")
  "$render" "$old" "$new" -e "$name" "${extra[@]}" --sheet "$out/$stem.sheet.png" --apng "$out/$stem.apng.png"
  short=${name#*] - }
  printf '\n## `%s`\n\n![%s: frames at 0 to 100 percent](%s)\n\n![%s: animated](%s)\n' \
    "$name" "$short" "$stem.sheet.png" "$short" "$stem.apng.png" >>"$index"
done
mv "$index" "$out/README.md"
echo "gallery: ${#effects[@]} effects in $out, $(du -cb "$out"/*.png | tail -n 1 | cut -f 1) bytes of pictures"
