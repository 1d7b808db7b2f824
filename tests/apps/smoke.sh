#!/bin/bash
# Runs a demonstration program on a private X server, drives it with the mouse and checks that
# its windows show pictures, change when a button is pressed and close cleanly. Screenshots
# (PNG) are left in the given folder for a look.
# usage: smoke.sh showcase|runtime-examples PROGRAM OUTDIR
set -euo pipefail
kind=$1 program=$2 out=$3
mkdir -p "$out"
fail() { echo "smoke $kind: $*" >&2; exit 1; }

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${app:-}" ] && kill $app 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$displayfile")"

shot() { xwd -root -silent >"$out/$1.xwd"; }
# Distinct pixel values in a screenshot: a screen that shows pictures has many.
colours() {
  python3 - "$out/$1.xwd" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
header, ncolors = struct.unpack('>I', data[:4])[0], struct.unpack('>I', data[76:80])[0]
pixels = data[header + 12 * ncolors:]
print(len({pixels[i:i + 4] for i in range(0, len(pixels) - 3, 4 * 7)}))
PY
}
same() { cmp -s "$out/$1.xwd" "$out/$2.xwd"; }
# The screenshots as PNG files, for a look.
as_png() {
  python3 - "$out" <<'PY'
import glob, os, struct, sys, zlib
for name in glob.glob(os.path.join(sys.argv[1], '*.xwd')):
    data = open(name, 'rb').read()
    f = struct.unpack('>25I', data[:100])
    header, width, height, order, bpp, line, ncolors = f[0], f[4], f[5], f[7], f[11], f[12], f[19]
    if bpp != 32:
        continue
    pixels = data[header + 12 * ncolors:]
    rows = bytearray()
    for y in range(height):
        row = pixels[y * line:y * line + 4 * width]
        rows.append(0)
        for x in range(0, 4 * width, 4):
            b, g, r = (row[x], row[x + 1], row[x + 2]) if order == 0 else (row[x + 3], row[x + 2], row[x + 1])
            rows += bytes((r, g, b))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(rows), 6)) + chunk(b'IEND', b'')
    open(name[:-4] + '.png', 'wb').write(png)
    os.remove(name)
PY
}
# Waits for a top-level window by title; prints its left, top.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --name "$1" | head -1) || fail "no window \"$1\""
  xdotool getwindowgeometry "$id" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'
}
click() { xdotool mousemove "$1" "$2" click 1; }
ended() {
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || { wait "$app"; return; }; sleep 0.1; done
  fail "did not end"
}

"$program" &
app=$!
case $kind in
  showcase)
    read -r x y < <(window "frmSplash")
    sleep 2
    shot splash
    [ "$(colours splash)" -gt 200 ] || fail "the splash shows no picture"
    read -r x y < <(window "Qel Shimmerkit 1.0 Demo")  # after the countdown
    sleep 1
    shot main
    click $((x + 139)) $((y + 250))  # Execute
    sleep 2
    shot executed
    same main executed && fail "Execute changed nothing"
    click $((x + 323)) $((y + 250))  # About...
    read -r ax ay < <(window "About Qel Shimmerkit")
    sleep 2
    shot about
    click $((ax + 163)) $((ay + 175))  # OK
    sleep 1
    xdotool search --onlyvisible --name "About Qel Shimmerkit" >/dev/null && fail "the About box did not close"
    click $((x + 45)) $((y + 250))  # Editor...
    read -r dx dy < <(window "Edit...")
    sleep 1
    shot designer
    xdotool key --clearmodifiers Escape
    click $((dx + 420)) $((dy + 11))  # the designer's close button
    sleep 1
    xdotool search --onlyvisible --name "Edit..." >/dev/null && fail "the designer did not close"
    click $((x + 450)) $((y + 11))  # the close button
    ended
    ;;
  runtime-examples)
    read -r x y < <(window "Runtime Examples")
    sleep 1
    shot main
    [ "$(colours main)" -gt 100 ] || fail "the image group shows no picture"
    click $((x + 88)) $((y + 216))  # Display registered Effects
    sleep 1
    shot listed
    same main listed && fail "the effect list did not fill"
    click $((x + 248)) $((y + 304))  # Execute of the image group
    sleep 2
    shot image
    same listed image && fail "the image did not change"
    click $((x + 92)) $((y + 342))  # Close
    ended
    ;;
esac
as_png
echo "smoke $kind: passed; screenshots in $out"
