#!/usr/bin/env python3
"""Draws the 2D window's own cursor pictures into data/cursors (32 x 32 RGBA PNG); the pictures
the 3D window shares with it (panning, zooming, texture selection) come from make_cursors.py.

Each picture is a small arrow (hot spot at its tip, top left) or a cross-hair (hot spot at
its centre) in black with a white rim, and a badge in the lower right corner that tells the
tool apart: a shape in the tool family's colour, with a plus, minus or both for the add,
remove and toggle variants of the selection and pinning tools. Run by hand after changing the
table (python3 tools/cursors/make_2d_cursors.py data/cursors); the program reads the pictures from
its resources (src/ui/widgets/cursors.qrc).
"""
import os
import struct
import sys
import zlib

SIZE = 32


def png(pixels):
    rows = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def blank():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def put(img, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = colour


def rim(img, mask, colour, edge):
    for y in range(SIZE):
        for x in range(SIZE):
            if mask(x, y):
                for dx in (-1, 0, 1):
                    for dy in (-1, 0, 1):
                        if not mask(x + dx, y + dy) and img[y + dy if 0 <= y + dy < SIZE else y][x] == (0, 0, 0, 0):
                            put(img, x + dx, y + dy, edge)
    for y in range(SIZE):
        for x in range(SIZE):
            if mask(x, y):
                put(img, x, y, colour)


BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


def arrow(img, ox, oy):
    # A 12-pixel arrow whose tip is at (ox, oy).
    def mask(x, y):
        x, y = x - ox, y - oy
        return 0 <= y < 12 and 0 <= x <= y * 0.6 or (10 <= y < 16 and 2 <= x <= 3 and x >= (y - 10) * 0.3)

    rim(img, mask, BLACK, WHITE)


def cross(img, cx, cy):
    def mask(x, y):
        return (x == cx and abs(y - cy) <= 6) or (y == cy and abs(x - cx) <= 6)

    rim(img, mask, BLACK, WHITE)


def badge(img, shape, colour, sign):
    x0, y0 = 16, 16

    def mask(x, y):
        u, v = x - x0, y - y0
        if not (0 <= u < 13 and 0 <= v < 13):
            return False
        if shape == "square":
            return u in (0, 12) or v in (0, 12)
        if shape == "disc":
            return abs((u - 6) ** 2 + (v - 6) ** 2 - 30) <= 7
        if shape == "triangle":
            return v == 12 or abs(u - 6) == v // 2
        if shape == "diamond":
            return abs(u - 6) + abs(v - 6) in (5, 6)
        if shape == "dot":
            return (u - 6) ** 2 + (v - 6) ** 2 <= 12
        if shape == "zigzag":
            return v == 6 + (2 if (u // 3) % 2 else -2)
        if shape == "line":
            return u == v
        if shape == "lasso":
            return abs((u - 6) ** 2 + ((v - 4) * 1.6) ** 2 - 30) <= 8 or (u == 4 and v > 8)
        if shape == "pin":
            return (u - 6) ** 2 + (v - 3) ** 2 <= 8 or (u == 6 and v >= 5)
        return False

    rim(img, mask, colour, WHITE)
    if sign in ("plus", "plusminus"):
        for i in range(-2, 3):
            put(img, 29 + i, 3, BLACK)
            put(img, 29, 3 + i, BLACK)
    if sign in ("minus", "plusminus"):
        for i in range(-2, 3):
            put(img, 29 + i, 8, BLACK)


def resize_arrows(img, cx, cy, dx, dy):
    def mask(x, y):
        u, v = x - cx, y - cy
        for t in range(-7, 8):
            if u == t * dx and v == t * dy:
                return True
        return False

    rim(img, mask, BLACK, WHITE)


RED = (200, 40, 40, 255)
BLUE = (40, 80, 210, 255)
GREEN = (30, 150, 60, 255)
ORANGE = (230, 130, 20, 255)
PURPLE = (140, 60, 180, 255)
GREY = (90, 90, 90, 255)

# name -> (pointer kind, badge shape, colour, sign)
TABLE = {
    "2D_Move_Rotate": ("cross", "disc", BLUE, None),
    "2D_Move_Point": ("arrow", "dot", BLUE, None),
    "2D_Move_Shape": ("cross", "square", BLUE, None),
    "2D_Shape_Polygon": ("cross", "triangle", RED, None),
    "2D_InnerShape_Polygon": ("cross", "triangle", GREEN, None),
    "2D_Shape_Rectangle": ("cross", "square", RED, None),
    "2D_InnerShape_Rectangle": ("cross", "square", GREEN, None),
    "2D_Curve_Add": ("arrow", "dot", GREEN, "plus"),
    "2D_Curve_Modi": ("arrow", "zigzag", BLUE, None),
    "Common_Sewing_Normal": ("arrow", "line", ORANGE, None),
    "Common_Sewing_Free": ("arrow", "zigzag", ORANGE, None),
    "Common_Sewing_Edit": ("arrow", "diamond", ORANGE, None),
    "2D_InnerShape_Dart": ("cross", "diamond", GREEN, None),
    "2D_Curve_Point": ("arrow", "disc", BLUE, None),
    "2D_Shape_Circle": ("cross", "disc", RED, None),
    "2D_InnerShape_Circle": ("cross", "disc", GREEN, None),
    "Common_Texture_Print": ("arrow", "triangle", PURPLE, None),
    "2D_Edit_Transform": ("arrow", "square", BLUE, "plusminus"),
    "Common_Stitch_Edit": ("arrow", "diamond", RED, None),
    "Common_Stitch_Free": ("arrow", "zigzag", RED, None),
    "Common_Stitch_Normal": ("arrow", "line", RED, None),
    "Common_Stitch_Sewing": ("arrow", "line", GREEN, None),
    "2D_Shape_Trace": ("arrow", "zigzag", GREEN, None),
    "Common_Selvage": ("arrow", "line", BLUE, None),
    "3D_SimTape": ("arrow", "line", PURPLE, None),
    "3D_Button_Edit": ("arrow", "disc", ORANGE, "plusminus"),
    "3d_Button": ("arrow", "disc", ORANGE, None),
    "3D_Button_Hole": ("arrow", "line", ORANGE, "minus"),
    "Common_Texture_Snap": ("arrow", "square", GREEN, None),
    "Common_Texture_Save": ("arrow", "square", ORANGE, None),
    "2D_Sublayer": ("arrow", "triangle", BLUE, None),
    "2D_Curve_RoundCorner": ("arrow", "disc", RED, None),
    "2D_UV_Edit": ("arrow", "diamond", PURPLE, None),
}
for tool, shape in (("Selection_Box", "square"), ("Selection_Lasso", "lasso"), ("Selection_Point", "dot"),
                    ("Pinning_Box", "square"), ("Pinning_Lasso", "lasso"), ("Pinning_Point", "pin")):
    colour = BLUE if tool.startswith("Selection") else RED
    for suffix, sign in (("", None), ("_Plus", "plus"), ("_Minus", "minus"), ("_PlusMinus", "plusminus")):
        TABLE["2D_" + tool + suffix] = ("arrow", shape, colour, sign)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "cursors")
    os.makedirs(folder, exist_ok=True)
    for name, (pointer, shape, colour, sign) in sorted(TABLE.items()):
        img = blank()
        if pointer == "arrow":
            arrow(img, 1, 1)
        else:
            cross(img, 8, 8)
        badge(img, shape, colour, sign)
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(img))


if __name__ == "__main__":
    main()
