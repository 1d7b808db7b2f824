#!/bin/bash
# Runs a demonstration program on a private X server, starts each of its transitions and
# records the screen from outside while it runs (screen-record, a grab every 25 ms): every
# transition must show many distinct pictures, not only the one before and the one after.
# With --wm the same runs under a window manager (openbox), so that popups and forms are
# stacked by it; without openbox installed that run is skipped (exit 77). The recordings (PNG)
# are left in the given folder, one folder per transition.
# usage: transitions.sh showcase|runtime-examples PROGRAM RECORDER OUTDIR [--wm]
set -euo pipefail
kind=$1 program=$2 recorder=$3 out=$4 wm=${5:-}
fail() { echo "transitions $kind: $*" >&2; exit 1; }

if [ "$wm" = --wm ] && ! command -v openbox >/dev/null; then
  echo "transitions $kind: skipped: no window manager (openbox) is installed"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb=$!
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"

if [ "$wm" = --wm ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
  done
  # openbox announces itself before it has finished starting and may drop a map request that
  # comes in that time: give it a moment more.
  sleep 1
fi

# A transition of 650 ms or more gives some 25 pictures of 25 ms apart when every frame reaches
# the screen; a third of that leaves room for a busy machine, and a run that shows only the
# before and after pictures (plus a button's pressed look) stays far below it.
minimum=8

# record NAME [X,Y,W,H]: starts the recorder; it stops once the picture has stayed the same
# for 250 ms after a change (the splash's countdown changes its picture 350 ms after its show
# animation).
record() {
  local area=()
  [ -n "${2:-}" ] && area=(--rect "$2")
  "$recorder" --every 25 --for 4000 --settle 250 "${area[@]}" --save "$out/$1" >"$out/$1.txt" &
  recording=$!
  sleep 0.2
}
# check NAME: waits for the recorder and requires enough distinct pictures; the other
# transitions still run after one that fails.
failed=()
check() {
  wait "$recording" || fail "$1: the recorder failed"
  local pictures
  pictures=$(sed -n 's/^pictures \([0-9]*\) .*/\1/p' "$out/$1.txt")
  echo "transitions $kind: $1: ${pictures:-no} distinct pictures"
  [ "${pictures:-0}" -ge "$minimum" ] || failed+=("$1")
}
# Waits for a top-level window by title; prints its left, top, width and height.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1) || fail "no window \"$1\""
  xdotool getwindowgeometry "$id" |
    sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p; s/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' | paste -sd' '
}
gone() {
  for _ in $(seq 50); do xdotool search --onlyvisible --name "$1" >/dev/null || return 0; sleep 0.1; done
  fail "the window \"$1\" did not close"
}
click() { xdotool mousemove "$1" "$2" click 1; }
ended() {
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || { wait "$app"; return; }; sleep 0.1; done
  fail "did not end"
}
# Forms draw their own frame: the client area starts 3 pixels in and 22 down.
client() { echo "$(($1 + 3 + $3)),$(($2 + 22 + $4)),$5,$6"; }

case $kind in
  showcase)
    record splash  # the whole screen: the splash appears in the middle with its show animation
    "$program" 2>"$out/program.log" &
    app=$!
    check splash
    read -r x y _ < <(window "Qel Shimmerkit 1.0 Demo")  # after the splash's countdown
    sleep 1
    click $((x + 45)) $((y + 250))  # Editor...
    read -r dx dy _ < <(window "Edit...")
    sleep 1
    # The third effect of the list, a diagonal wipe from a corner: it shows from its first
    # frame on the panel, where an effect growing from the middle stays hidden behind the page
    # control (the same before and after) for most of its time.
    xdotool key --clearmodifiers Down Down
    record preview "$(client "$dx" "$dy" 230 76 165 145)"  # the preview's picture
    click $((dx + 3 + 267)) $((dy + 22 + 239))  # the preview's Execute
    check preview
    click $((dx + 3 + 360)) $((dy + 22 + 306))  # OK
    gone "Edit..."
    sleep 0.5
    record execute "$(client "$x" "$y" 0 0 458 209)"  # the panel that the control freeze covers
    click $((x + 139)) $((y + 250))  # Execute
    check execute
    sleep 0.5
    record about
    click $((x + 323)) $((y + 250))  # About...
    check about
    read -r ax ay _ < <(window "About Qel Shimmerkit")
    sleep 1
    click $((ax + 163)) $((ay + 175))  # OK
    gone "About Qel Shimmerkit"
    click $((x + 450)) $((y + 11))  # the close button
    ended
    ;;
  runtime-examples)
    "$program" 2>"$out/program.log" &
    app=$!
    read -r x y _ < <(window "Runtime Examples")
    sleep 1
    record image "$(client "$x" "$y" 312 236 200 91)"  # the image control
    click $((x + 248)) $((y + 304))  # Execute of the image group
    check image
    click $((x + 92)) $((y + 342))  # Close
    ended
    ;;
esac
[ ${#failed[@]} -eq 0 ] ||
  fail "fewer than $minimum distinct pictures (the frames do not reach the screen): ${failed[*]}; recordings in $out"
echo "transitions $kind: passed; recordings in $out"
