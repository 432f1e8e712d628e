#!/usr/bin/env python3
"""Draws the 3D window's cursor images (data/cursors/*.png, 32 x 32 RGBA): black strokes with a
white halo, an arrow for the tool cursors with a mark of the tool, and the plus, minus and
plus-minus marks of the selection and pinning modes; and the colour dialog's eyedropper, whose tip
is its hot spot at the picture's left edge, half-way down. Run by hand after changing a drawing:
    python3 tools/cursors/make_cursors.py data/cursors
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


class Canvas:
    def __init__(self):
        self.ink = [[None] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, colour=BLACK):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.ink[y][x] = colour

    def line(self, x0, y0, x1, y1, colour=BLACK):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour)

    def polygon(self, points, colour=BLACK):
        for y in range(SIZE):
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= y + 0.5 < by) or (by <= y + 0.5 < ay):
                    xs.append(ax + (y + 0.5 - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.dot(x, y, colour)

    def circle(self, cx, cy, r, start=0.0, end=360.0, colour=BLACK):
        steps = int(r * 8) + 8
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            self.dot(cx + r * math.cos(a), cy + r * math.sin(a), colour)

    def png(self):
        rows = []
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                pixel = self.ink[y][x]
                if pixel is None:
                    near = any(
                        0 <= x + dx < SIZE and 0 <= y + dy < SIZE and self.ink[y + dy][x + dx] is not None
                        for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                    pixel = WHITE if near else (0, 0, 0, 0)
                row += bytes(pixel)
            rows.append(bytes(row))
        raw = zlib.compress(b"".join(rows), 9)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


def arrow(c, x=0, y=0):
    c.polygon([(x, y), (x, y + 13), (x + 3, y + 10), (x + 6, y + 15), (x + 8, y + 14), (x + 5, y + 9),
               (x + 9, y + 9)])


def four_arrows(c, cx, cy, r):
    c.line(cx - r, cy, cx + r, cy)
    c.line(cx, cy - r, cx, cy + r)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        tx, ty = cx + dx * r, cy + dy * r
        c.line(tx, ty, tx - dx * 3 + dy * 3, ty - dy * 3 + dx * 3)
        c.line(tx, ty, tx - dx * 3 - dy * 3, ty - dy * 3 - dx * 3)


def modifier(c, kind):
    if kind in ("Plus", "PlusMinus"):
        c.line(22, 25, 28, 25)
        c.line(25, 22, 25, 28)
    if kind in ("Minus", "PlusMinus"):
        c.line(22, 30 if kind == "PlusMinus" else 25, 28, 30 if kind == "PlusMinus" else 25)


def mark(c, family):
    if family == "Box":
        for x0, y0, x1, y1 in ((12, 14, 24, 14), (24, 14, 24, 22), (24, 22, 12, 22), (12, 22, 12, 14)):
            c.line(x0, y0, x1, y1)
    elif family == "Lasso":
        c.circle(18, 17, 5, 200, 520)
    elif family == "Point":
        c.polygon([(16, 16), (20, 16), (20, 20), (16, 20)])
    elif family == "Pin":
        c.circle(16, 15, 3)
        c.line(16, 18, 16, 25)


TOOL_MARKS = {
    "3D_Measure": lambda c: (c.line(12, 20, 26, 20), c.line(12, 17, 12, 23), c.line(26, 17, 26, 23)),
    "3D_Button_Edit": lambda c: (c.circle(19, 19, 5), c.dot(17, 19), c.dot(21, 19)),
    "3D_Button": lambda c: (c.circle(19, 19, 5), c.dot(17, 18), c.dot(21, 18), c.dot(17, 21), c.dot(21, 21)),
    "3D_Button_Hole": lambda c: (c.line(13, 19, 25, 19), c.line(13, 21, 25, 21)),
    "3D_Button_Lock": lambda c: (c.polygon([(14, 19), (24, 19), (24, 26), (14, 26)]), c.circle(19, 18, 3, 180, 360)),
    "3D_AvatarTape_Edit": lambda c: (c.line(12, 16, 26, 24), c.line(12, 19, 26, 27)),
    "3D_AvatarTape_Circum": lambda c: c.circle(19, 20, 6, 0, 360),
    "3D_AvatarTape_Height": lambda c: (c.line(19, 12, 19, 28), c.line(16, 12, 22, 12), c.line(16, 28, 22, 28)),
    "3D_BasicLine": lambda c: c.line(12, 26, 26, 14),
    "3D_BasicLine_Edit": lambda c: (c.line(12, 26, 26, 14), c.polygon([(17, 18), (21, 18), (21, 22), (17, 22)])),
    "3D_Glue": lambda c: c.polygon([(19, 13), (24, 21), (19, 26), (14, 21)]),
    "3D_Fold": lambda c: (c.line(12, 26, 19, 14), c.line(19, 14, 26, 26)),
    "3D_Press": lambda c: (c.polygon([(13, 22), (25, 22), (25, 25), (13, 25)]), c.line(19, 13, 19, 21)),
    "3D_Piping": lambda c: (c.circle(19, 20, 5, 180, 360), c.line(14, 20, 14, 26), c.line(24, 20, 24, 26)),
    "3D_Tack_Edit": lambda c: (c.line(13, 19, 25, 19), c.circle(13, 19, 2), c.circle(25, 19, 2)),
    "3D_Tack_Pattern": lambda c: (c.line(13, 19, 25, 19), c.circle(25, 19, 2)),
    "3D_Tack_Avatar": lambda c: (c.line(13, 19, 25, 19), c.polygon([(23, 17), (27, 17), (27, 21), (23, 21)])),
    "3D_AddLinePin": lambda c: (c.line(12, 26, 26, 14), c.circle(19, 20, 2)),
    "Common_Texture_Sel": lambda c: (c.polygon([(13, 14), (25, 14), (25, 26), (13, 26)]),),
}


def eyedropper(c):
    # The tip's pixel at (0, 16) is the one sampled; the glass runs up to the right to the bulb.
    c.dot(0, 16)
    c.polygon([(1, 14.5), (2.5, 16), (11, 7.5), (9.5, 6)])
    c.polygon([(8, 6), (12, 10), (14, 8), (10, 4)])
    c.polygon([(12, 4), (14, 6), (18, 3), (17, 1), (15, 0)])


def draw(name):
    c = Canvas()
    if name == "spoid":
        eyedropper(c)
    elif name == "3D_Point":
        arrow(c, 2, 0)
    elif name == "3D_Pan":
        four_arrows(c, 15, 15, 10)
    elif name == "3D_Zoom":
        c.circle(12, 12, 8)
        c.line(18, 18, 27, 27)
        c.line(19, 18, 27, 26)
        c.line(8, 12, 16, 12)
        c.line(12, 8, 12, 16)
    elif name == "3D_Rotate":
        c.circle(10, 14, 8, 200, 470)
        c.line(2, 11, 1, 17)
        c.line(2, 11, 7, 14)
    elif name == "3D_Obj_Transform":
        arrow(c)
        four_arrows(c, 21, 21, 7)
    elif name.startswith(("3D_Selection_", "3D_Pinning_")):
        arrow(c)
        _, kind, family, *rest = name.split("_")
        mark(c, "Pin" if kind == "Pinning" and family == "Point" else family)
        if kind == "Pinning" and family != "Point":
            mark(c, "Pin")
        if rest:
            modifier(c, rest[0])
    else:
        arrow(c)
        TOOL_MARKS[name](c)
    return c.png()


NAMES = ["3D_Point", "3D_Pan", "3D_Zoom", "3D_Rotate", "3D_Obj_Transform", "Common_Texture_Sel", "3D_Measure"]
NAMES += [f"3D_{kind}_{family}{suffix}" for kind in ("Selection", "Pinning") for family in ("Box", "Lasso", "Point")
          for suffix in ("", "_Plus", "_Minus", "_PlusMinus")]
NAMES += [name for name in TOOL_MARKS if name not in NAMES]
NAMES += ["spoid"]

if __name__ == "__main__":
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "data/cursors")
    folder.mkdir(parents=True, exist_ok=True)
    for name in NAMES:
        (folder / f"{name}.png").write_bytes(draw(name))
    print(f"{len(NAMES)} cursors in {folder}")
