#!/usr/bin/env bash
# Builds the release tree and runs the furthest-along program: the showcase once it exists;
# until then the transition renderer, which plays a circle transition between two pictures
# drawn by the toolkit itself and writes its frames to out/demo/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" release | tail -n 1)
if [[ -x "$dir/apps/showcase/showcase" ]]; then
  exec "$dir/apps/showcase/showcase" "$@"
fi
demo="$root/out/demo"
mkdir -p "$demo/frames"
"$dir/tools/gdi-sheet/gdi-sheet" "$demo/old.png"
"$dir/tools/gdi-sheet/gdi-sheet" "$demo/new.png" 2 0 0 320 240
"$dir/tools/shimmer-render/shimmer-render" "$demo/old.png" "$demo/new.png" \
  -e "${1:-[ FADE ] - CircleSlideOut}" -t 800 -o "$demo/frames"
echo "The demonstration programs do not exist yet. The transition renderer wrote the frames of"
echo "a transition between $demo/old.png and $demo/new.png to $demo/frames/."
