#!/usr/bin/env bash
# Runs the example programs of a build of this folder on the headless screen and checks what
# they print and write. usage: check.sh EXAMPLES_BUILD_DIR (the programs are DIR/<name>/<name>)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SHIMMER_DISPLAY=headless
fail() { echo "check.sh: $*" >&2; exit 1; }
program() { echo "$build/$1/$1"; }

# Two 64 x 40 pictures as 24-bit BMP files, and a picture tool for the checks: the colour
# checksum picture-info prints, a PNG's size and pixels.
cat >"$work/pictures.py" <<'PY'
import struct, sys, zlib
W, H = 64, 40
def old(x, y): return (4 * x, 6 * y, 200)           # red, green, blue
def new(x, y): return (250 - 3 * x, 40, 5 * y)
def write_bmp(path, colour):
    pad = (-3 * W) % 4
    rows = b''.join(b''.join(bytes(colour(x, y)[::-1]) for x in range(W)) + b'\0' * pad
                    for y in reversed(range(H)))
    head = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    open(path, 'wb').write(head + info + rows)
def checksum(colour):
    h = 2166136261
    for y in range(H):
        for x in range(W):
            for byte in colour(x, y)[::-1]:
                h = ((h ^ byte) * 16777619) & 0xFFFFFFFF
    return '%08x' % h
def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG file'
    pos, idat = 8, b''
    while pos < len(data):
        size, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        if kind == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
        if kind == b'IDAT': idat += body
        pos += 12 + size
    assert depth == 8 and ctype in (2, 6), 'unexpected PNG kind'
    bpp = 3 if ctype == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pred = [0, a, b, (a + b) // 2,
                    a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c][kind]
            line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(w)])
        prev = line
    return w, h, rows
command = sys.argv[1]
if command == 'write':
    write_bmp(sys.argv[2], old); write_bmp(sys.argv[3], new)
elif command == 'checksum':
    print(checksum(old if sys.argv[2] == 'old' else new))
elif command == 'half-fade':
    # A cross-fade half way: every colour between the two pictures' colours, near their mean.
    w, h, rows = read_png(sys.argv[2])
    assert (w, h) == (W, H), 'frame is %d x %d' % (w, h)
    for y in range(H):
        for x in range(W):
            for got, a, b in zip(rows[y][x], old(x, y), new(x, y)):
                assert abs(2 * got - a - b) <= 4, 'pixel %d,%d is %s' % (x, y, rows[y][x])
elif command == 'same-as':
    w, h, rows = read_png(sys.argv[2])
    colour = old if sys.argv[3] == 'old' else new
    assert (w, h) == (W, H), 'frame is %d x %d' % (w, h)
    bad = [(x, y) for y in range(H) for x in range(W) if rows[y][x] != colour(x, y)]
    assert not bad, '%d pixels differ from the %s picture, first at %s' % (len(bad), sys.argv[3], bad[0])
PY
pictures() { python3 "$work/pictures.py" "$@"; }
pictures write "$work/old.bmp" "$work/new.bmp"

# picture-info: size and checksum, the BMP it writes reads back the same, a missing file fails.
out=$("$(program picture-info)" "$work/old.bmp" "$work/copy.bmp")
[[ "$out" == "$work/old.bmp: 64 x 40, colour checksum $(pictures checksum old)" ]] || fail "picture-info printed: $out"
out=$("$(program picture-info)" "$work/copy.bmp")
[[ "$out" == *"64 x 40, colour checksum $(pictures checksum old)" ]] || fail "picture-info on its copy printed: $out"
if err=$("$(program picture-info)" "$work/missing.png" 2>&1); then fail "picture-info read a missing file"; fi
[[ "$err" == "picture-info: "* ]] || fail "picture-info on a missing file said: $err"
echo "picture-info: size, checksum and copy checked"

# render-frame: the start and the end of a transition are the two pictures, half way through a
# cross-fade is their mean; an unknown effect fails.
render() { "$(program render-frame)" "$work/old.bmp" "$work/new.bmp" "$@"; }
out=$(render "[ FADE ] - Fade" 50 "$work/half.png")
[[ "$out" == "$work/half.png: 64 x 40, [ FADE ] - Fade at 50%" ]] || fail "render-frame printed: $out"
pictures half-fade "$work/half.png" || fail "the half-way frame is wrong"
render "[ FADE ] - CircleSmoothOut" 0 "$work/start.png" >/dev/null
pictures same-as "$work/start.png" old || fail "the first frame is not the old picture"
render "[ SLIDE ] - Interlace" 100 "$work/end.png" >/dev/null
pictures same-as "$work/end.png" new || fail "the last frame is not the new picture"
if err=$(render "No such effect" 50 "$work/x.png" 2>&1); then fail "render-frame took an unknown effect"; fi
[[ "$err" == "render-frame: unknown effect No such effect" ]] || fail "render-frame on an unknown effect said: $err"
echo "render-frame: first, half-way and last frames checked"

# form-program: plays its first transition on the headless screen and closes by itself.
out=$(timeout 120 "$(program form-program)" --once) || fail "form-program --once ended with status $?"
[[ "$out" == "transition played" ]] || fail "form-program --once printed: $out"
if err=$(SHIMMER_DISPLAY=nowhere "$(program form-program)" --once 2>&1); then fail "form-program ran without a display"; fi
[[ "$err" == "form-program: "* ]] || fail "form-program with a bad display setting said: $err"
echo "form-program: one transition played, then closed"

# components: the form appears through its transition, then the picture control's and the
# paint box's transitions play, each reporting its end, and the program closes by itself.
out=$(timeout 120 "$(program components)" --once) || fail "components --once ended with status $?"
expected=$'transition played: ShowAnimation\ntransition played: SlideAnimation\ntransition played: StageAnimation'
[[ "$out" == "$expected" ]] || fail "components --once printed: $out"
echo "components: the form's, the picture control's and the paint box's transitions played"
