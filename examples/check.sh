#!/usr/bin/env bash
# Runs the example programs built in the given folder on the headless screen and checks what
# they print and write.
set -euo pipefail
build=$1
export SHIMMER_DISPLAY=headless
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check: $*" >&2; exit 1; }

out=$("$build/render-frame/render-frame" "[ FADE ] - Fade" "$work/frame.png")
[[ "$out" == "[ FADE ] - Fade at 50%: $work/frame.png" ]] || fail "render-frame printed: $out"
# Halfway from red to blue.
out=$("$build/picture-info/picture-info" "$work/frame.png")
[[ "$out" =~ ^"64 x 48, top left "([0-9a-f]{6})$ ]] || fail "picture-info printed: $out"
pixel=${BASH_REMATCH[1]}
red=$((16#${pixel:0:2})) blue=$((16#${pixel:4:2}))
((red > 64 && red < 192 && blue > 64 && blue < 192)) || fail "the frame is not halfway: $pixel"

out=$("$build/form-program/form-program" --once)
[[ "$out" == "played [ FADE ] - SmoothCrossIn" ]] || fail "form-program printed: $out"
echo "examples: render-frame, picture-info and form-program ran as expected"
