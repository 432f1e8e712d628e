#!/usr/bin/env python3
"""Draws the two pictures of the seam-line pair's sewing line type (80 x 20, transparent): item 1
two pieces folding across the seam, item 0 the same pieces sewn flat. Writes them into
data/icons/Property; run from the top of the checkout."""
import struct
import zlib

W, H = 80, 20
CLOTH = (0xD8, 0xD8, 0xD8, 255)
SEAM = (0xF0, 0xA0, 0x30, 255)


def write_png(path, pixels):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def line(pixels, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        for dy in (0, 1):
            if 0 <= y + dy < H and 0 <= x < W:
                pixels[y + dy][x] = colour


def picture(folded):
    pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]
    if folded:
        line(pixels, 6, 16, 38, 5, CLOTH)
        line(pixels, 42, 5, 74, 16, CLOTH)
        seam = range(2, 9)
    else:
        line(pixels, 6, 10, 38, 10, CLOTH)
        line(pixels, 42, 10, 74, 10, CLOTH)
        seam = range(6, 15)
    for y in seam:
        pixels[y][40] = SEAM
    return pixels


write_png("data/icons/Property/property_img_sewingtype_01.png", picture(True))
write_png("data/icons/Property/property_img_sewingtype_02.png", picture(False))
