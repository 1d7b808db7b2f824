#!/usr/bin/env python3
# Writes small picture files that declare 16384x16384 pixels (or a 2 GiB chunk, or 300 scans)
# into the seed corpora, where the regression tests and the test suite read them:
# fuzz/hostile/make-hostile.py
import os
import struct
import zlib

SIDE = 16384
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'corpus')


def write(target, name, data):
    with open(os.path.join(root, target, name), 'wb') as f:
        f.write(data)


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def png(depth, colour, row_bytes):
    packer = zlib.compressobj(9)
    row = bytes(1 + row_bytes)
    idat = b''.join(packer.compress(row) for _ in range(SIDE)) + packer.flush()
    ihdr = struct.pack('>IIBBBBB', SIDE, SIDE, depth, colour, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', idat) + chunk(b'IEND', b'')


def ico(entry):
    return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 0, 0, 0, 0, 1, 32, len(entry), 22) + entry


def bmp_rle8():
    # Every row: a run of 255 pixels of index 1, then an end-of-line code.
    rows = b'\xff\x01\x00\x00' * SIDE + b'\x00\x01'
    palette = b'\x00\x00\x00\x00\xff\xff\xff\x00'
    info = struct.pack('<IiiHHIIiiII', 40, SIDE, SIDE, 1, 8, 1, len(rows), 0, 0, 2, 0)
    offset = 14 + len(info) + len(palette)
    return b'BM' + struct.pack('<IHHI', offset + len(rows), 0, 0, offset) + info + palette + rows


def jpeg_stretched(seed):
    # A small baseline JPEG whose frame header now says 16384x16384: the decoder runs out of
    # data at once and fills the rest. Comments make the file long enough to pass a budget of
    # 4096 pixels per byte.
    at = seed.index(b'\xff\xc0') + 5
    data = seed[:at] + struct.pack('>HH', SIDE, SIDE) + seed[at + 4:]
    comment = b'\xff\xfe' + struct.pack('>H', 65000) + bytes(64998)
    return data[:2] + comment + data[2:]


def segment(marker, body):
    return b'\xff' + bytes([marker]) + struct.pack('>H', len(body) + 2) + body


def jpeg_scans(count):
    # An 8x8 progressive grey picture whose one AC scan is repeated: every scan is legal on its
    # own (the library only warns of the repeated progression) and costs a pass over the image.
    tables = segment(0xDB, b'\x00' + bytes([1] * 64))
    frame = segment(0xC2, struct.pack('>BHHB', 8, 8, 8, 1) + b'\x01\x11\x00')
    codes = segment(0xC4, b'\x00' + bytes([1] + [0] * 15) + b'\x00' + b'\x10' + bytes([1] + [0] * 15) + b'\x00')
    dc = segment(0xDA, b'\x01\x01\x00' + bytes([0, 0, 0])) + b'\x7f'
    ac = segment(0xDA, b'\x01\x01\x00' + bytes([1, 63, 0])) + b'\x7f'
    return b'\xff\xd8' + tables + frame + codes + dc + ac * count + b'\xff\xd9'


write('JpegReader', 'hostile-300-scans.jpg', jpeg_scans(300))
write('PngReader', 'hostile-1bit-16384.png', png(1, 0, SIDE // 8))
grey = png(8, 0, SIDE)
write('PngReader', 'hostile-grey-16384.png', grey)
text = chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 0, 0, 0, 0))
write('PngReader', 'hostile-text-2gib.png', b'\x89PNG\r\n\x1a\n' + text + struct.pack('>I', 0x7FFFFFFF) + b'tEXt')
write('IcoReader', 'hostile-png-16384.ico', ico(grey))
write('BmpReader', 'hostile-rle8-16384.bmp', bmp_rle8())
with open(os.path.join(root, 'JpegReader', 'grey.jpg'), 'rb') as f:
    write('JpegReader', 'hostile-stretched-16384.jpg', jpeg_stretched(f.read()))
