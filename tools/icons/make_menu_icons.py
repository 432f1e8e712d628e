#!/usr/bin/env python3
"""Draws the pictures of the main window's menu and tool-bar actions into data/icons (RGBA PNG):
the file and edit pictures of the menus (TitleBar/, 16 x 16), the pin menu's (16 x 16, in the
root), the 3D garment, avatar and measurement tools (ToolBar/, 24 x 24) and the playback speeds
(Icon/, 24 x 24).

Each tool picture comes in the states its action shows: "_none" (grey, at rest), "_over" (white,
under the pointer), "_on" (amber, switched on) and, for a few, "_onover" (light amber, switched on
and under the pointer). The shapes are drawn with anti-aliased strokes and fills (4 x 4 samples a
pixel) on a transparent ground. Run by hand after changing a drawing:
    python3 tools/icons/make_menu_icons.py data/icons
The program reads them from its resources (src/ui/widgets/icons.qrc, below ":/VeliraRuzivodi/Resources/").
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SAMPLES = 4

GREY = (0xB0, 0xB0, 0xB6)
WHITE = (0xF4, 0xF4, 0xF6)
AMBER = (0xE8, 0x9F, 0x0C)
LIGHT_AMBER = (0xFF, 0xC4, 0x4E)
DIM = (0x6E, 0x6E, 0x74)
STATE_COLOURS = {"none": GREY, "over": WHITE, "on": AMBER, "onover": LIGHT_AMBER}


class Canvas:
    """A picture of size x size pixels; every shape is drawn in one colour with its coverage."""

    def __init__(self, size):
        self.size = size
        self.rgba = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def _cover(self, inside, box, colour, alpha=1.0):
        x0, y0, x1, y1 = box
        n = SAMPLES
        for py in range(max(0, int(math.floor(y0))), min(self.size, int(math.ceil(y1)) + 1)):
            for px in range(max(0, int(math.floor(x0))), min(self.size, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(px + (sx + 0.5) / n, py + (sy + 0.5) / n):
                            hits += 1
                if hits:
                    self._blend(px, py, colour, alpha * hits / (n * n))

    def _blend(self, x, y, colour, a):
        r, g, b, da = self.rgba[y][x]
        out = a + da * (1 - a)
        if out <= 0:
            return
        mix = [(c / 255.0 * a + d * da * (1 - a)) / out for c, d in zip(colour, (r, g, b))]
        self.rgba[y][x] = (mix[0], mix[1], mix[2], out)

    # ---- shapes, in pixel coordinates (0, 0 is the top left corner of the picture) ----------------
    def polygon(self, points, colour, alpha=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            odd = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= y < by) or (by <= y < ay):
                    if x < ax + (y - ay) * (bx - ax) / (by - ay):
                        odd = not odd
            return odd

        self._cover(inside, (min(xs), min(ys), max(xs), max(ys)), colour, alpha)

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour, alpha)

    def line(self, points, width, colour, alpha=1.0, closed=False):
        segments = list(zip(points, points[1:] + (points[:1] if closed else [])))
        half = width / 2.0

        def near(x, y):
            for (ax, ay), (bx, by) in segments:
                dx, dy = bx - ax, by - ay
                length = dx * dx + dy * dy
                t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
                if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                    return True
            return False

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._cover(near, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half), colour, alpha)

    def ellipse(self, cx, cy, rx, ry, colour, width=None, alpha=1.0):
        """A filled ellipse, or its rim of the given stroke width."""

        def inside(x, y):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if width is None:
                return d <= 1.0
            outer = ((x - cx) / (rx + width / 2)) ** 2 + ((y - cy) / (ry + width / 2)) ** 2
            inner = ((x - cx) / max(rx - width / 2, 0.01)) ** 2 + ((y - cy) / max(ry - width / 2, 0.01)) ** 2
            return outer <= 1.0 <= inner

        pad = (width or 0) / 2 + 1
        self._cover(inside, (cx - rx - pad, cy - ry - pad, cx + rx + pad, cy + ry + pad), colour, alpha)

    def arc(self, cx, cy, r, start, end, width, colour):
        steps = max(8, int(abs(end - start) / 10))
        points = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                   cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        self.line(points, width, colour)

    def dashed(self, points, width, colour, dash=2.0, gap=1.6):
        """A closed outline drawn in dashes."""
        path = list(zip(points, points[1:] + points[:1]))
        for (ax, ay), (bx, by) in path:
            length = math.hypot(bx - ax, by - ay)
            t = 0.0
            while t < length:
                u = min(t + dash, length)
                self.line([(ax + (bx - ax) * t / length, ay + (by - ay) * t / length),
                           (ax + (bx - ax) * u / length, ay + (by - ay) * u / length)], width, colour)
                t = u + gap

    def png(self):
        raw = bytearray()
        for row in self.rgba:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


# ---- pieces the tool pictures share ------------------------------------------------------------
def arrow(c, x, y, k, colour):
    """The selection arrow, tip at (x, y), k pixels to a unit."""
    c.polygon([(x, y), (x, y + 12 * k), (x + 3 * k, y + 9 * k), (x + 5.5 * k, y + 14 * k), (x + 7.5 * k, y + 13 * k),
               (x + 5 * k, y + 8.5 * k), (x + 9 * k, y + 8.5 * k)], colour)


def pin(c, x, y, colour):
    """A pin whose point is at (x, y)."""
    c.line([(x, y), (x + 3.2, y - 5.2)], 1.3, colour)
    c.ellipse(x + 4.2, y - 6.8, 2.4, 2.4, colour)


def person(c, cx, top, colour, scale=1.0):
    c.ellipse(cx, top + 2.6 * scale, 2.4 * scale, 2.4 * scale, colour)
    c.polygon([(cx - 4.5 * scale, top + 14 * scale), (cx - 3.6 * scale, top + 6.6 * scale),
               (cx + 3.6 * scale, top + 6.6 * scale), (cx + 4.5 * scale, top + 14 * scale)], colour)
    c.rect(cx - 3 * scale, top + 14 * scale, cx - 0.6 * scale, top + 20 * scale, colour)
    c.rect(cx + 0.6 * scale, top + 14 * scale, cx + 3 * scale, top + 20 * scale, colour)


def piece(c, x0, y0, x1, y1, colour):
    """A flat pattern piece: an outline with a notch at its top."""
    mid = (x0 + x1) / 2
    c.line([(x0, y0), (mid - 1.2, y0), (mid, y0 + 1.6), (mid + 1.2, y0), (x1, y0), (x1, y1), (x0, y1)], 1.4, colour,
           closed=True)


def circular_arrow(c, cx, cy, r, colour):
    """Three quarters of a circle, turning clockwise, with its head at the end."""
    start, end = 150, 420
    c.arc(cx, cy, r, start, end - 25, 1.3, colour)
    a = math.radians(end - 25)
    bx, by = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)
    nx, ny = math.cos(a), math.sin(a)
    c.polygon([(bx + tx * 3.2, by + ty * 3.2), (bx + nx * 2.2, by + ny * 2.2), (bx - nx * 2.2, by - ny * 2.2)], colour)


def measure_ticks(c, points, colour):
    c.line(points, 1.4, colour)
    for (ax, ay), (bx, by) in (points[:2], points[-2:][::-1]):
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * 2.6, dx / length * 2.6
        c.line([(ax + nx, ay + ny), (ax - nx, ay - ny)], 1.4, colour)


# ---- the tool pictures (24 x 24), each drawn in the colour of its state -------------------------
def simulate(c, k):
    c.ellipse(12, 12, 9, 9, k, width=1.6)
    c.polygon([(9.5, 7), (17.5, 12), (9.5, 17)], k)


def select(c, k):
    arrow(c, 7, 4, 1.15, k)


def press(c, k):
    c.polygon([(3, 17), (6, 10.5), (19, 10.5), (21, 17)], k)
    c.line([(8.5, 10.5), (9.5, 6.5), (17.5, 6.5), (18, 10.5)], 1.5, k)
    c.line([(3, 20), (21, 20)], 1.2, k, alpha=0.6)


def reset_2d(c, k):
    piece(c, 3, 9, 10, 20, k)
    piece(c, 13, 9, 20, 20, k)
    circular_arrow(c, 18, 5.5, 3.2, k)


def reset_3d(c, k):
    c.ellipse(10, 8, 6, 2.4, k, width=1.3)
    c.line([(4, 8), (4, 18)], 1.3, k)
    c.line([(16, 8), (16, 18)], 1.3, k)
    c.arc(10, 18, 6, 0, 180, 1.3, k)
    circular_arrow(c, 19, 5.5, 3.2, k)


def fold(c, k):
    c.polygon([(3, 18), (12, 6), (12, 20)], k, alpha=0.45)
    c.line([(3, 18), (12, 6), (21, 18), (12, 20), (3, 18)], 1.4, k)
    c.line([(12, 6), (12, 20)], 1.4, k)


def box_select(c, k):
    c.dashed([(3, 3), (17, 3), (17, 15), (3, 15)], 1.2, k)
    arrow(c, 12, 10, 0.85, k)


def lasso_select(c, k):
    points = [(10 + 8 * math.cos(math.radians(a)), 8 + 5.5 * math.sin(math.radians(a))) for a in range(0, 360, 20)]
    c.dashed(points, 1.2, k, dash=1.8, gap=1.4)
    arrow(c, 12, 10, 0.85, k)


def box_pin(c, k):
    c.dashed([(3, 3), (17, 3), (17, 15), (3, 15)], 1.2, k)
    pin(c, 13, 21, k)


def lasso_pin(c, k):
    points = [(10 + 8 * math.cos(math.radians(a)), 8 + 5.5 * math.sin(math.radians(a))) for a in range(0, 360, 20)]
    c.dashed(points, 1.2, k, dash=1.8, gap=1.4)
    pin(c, 13, 21, k)


def glue(c, k):
    """Two pieces laid over each other, a drop of glue where they meet."""
    piece(c, 2, 9, 12, 21, k)
    piece(c, 8, 5, 18, 17, k)
    c.polygon([(18.5, 8), (16.2, 12.4), (20.8, 12.4)], k)
    c.ellipse(18.5, 13.2, 2.35, 2.35, k)


def avatar_style(c, k):
    person(c, 10, 2, k)
    c.line([(15, 19), (21, 13)], 1.6, k)
    c.polygon([(20, 11.5), (22.5, 14), (21.5, 11)], k)


def motion(c, k, badge):
    person(c, 9, 2, k)
    if badge == "play":
        c.polygon([(14.5, 13), (22, 17.5), (14.5, 22)], k)
    elif badge == "stop":
        c.rect(15, 14, 21.5, 20.5, k)


def edit_measure(c, k):
    measure_ticks(c, [(3, 20), (21, 20)], k)
    arrow(c, 8, 3, 0.9, k)


def basic_tape(c, k):
    measure_ticks(c, [(3, 18), (21, 6)], k)


def surface_tape(c, k):
    measure_ticks(c, [(3, 17), (7, 10), (12, 8), (17, 10), (21, 16)], k)


def height(c, k):
    c.line([(12, 3), (12, 21)], 1.4, k)
    c.line([(8, 3), (16, 3)], 1.4, k)
    c.line([(8, 21), (16, 21)], 1.4, k)
    c.polygon([(12, 5), (9.5, 8.5), (14.5, 8.5)], k)
    c.polygon([(12, 19), (9.5, 15.5), (14.5, 15.5)], k)


def basic_circumference(c, k):
    c.ellipse(12, 12, 9, 5, k, width=1.4)
    c.line([(12, 4), (12, 20)], 1.0, k, alpha=0.5)


def surface_circumference(c, k):
    points = [(12 + (9 + 1.2 * math.sin(math.radians(4 * a))) * math.cos(math.radians(a)),
               12 + (5 + 0.8 * math.sin(math.radians(4 * a))) * math.sin(math.radians(a))) for a in range(0, 360, 10)]
    c.line(points, 1.4, k, closed=True)
    c.line([(12, 4), (12, 20)], 1.0, k, alpha=0.5)


# ---- the menu pictures (16 x 16) ------------------------------------------------------------------
def document(c, x, y, k):
    c.line([(x, y), (x + 6.5, y), (x + 9.5, y + 3), (x + 9.5, y + 12), (x, y + 12)], 1.2, k, closed=True)
    c.line([(x + 6.5, y), (x + 6.5, y + 3), (x + 9.5, y + 3)], 1.0, k)


def new_file(c):
    document(c, 3, 1.5, GREY)
    c.line([(11.5, 10), (11.5, 15)], 1.4, AMBER)
    c.line([(9, 12.5), (14, 12.5)], 1.4, AMBER)


def open_file(c):
    c.polygon([(1.5, 3), (6, 3), (7.5, 4.6), (13, 4.6), (13, 13), (1.5, 13)], GREY, alpha=0.55)
    c.polygon([(3.5, 7), (15, 7), (13, 13), (1.5, 13)], GREY)


def copy_file(c):
    document(c, 1.5, 1, GREY)
    document(c, 5.5, 3.5, WHITE)


def paste_file(c):
    c.line([(2.5, 3), (12.5, 3), (12.5, 15), (2.5, 15)], 1.2, GREY, closed=True)
    c.rect(5, 1.5, 10, 4.5, GREY)
    c.line([(5, 8), (10, 8)], 1.1, WHITE)
    c.line([(5, 11), (10, 11)], 1.1, WHITE)


def turn_arrow(c, mirrored):
    """Undo (counter-clockwise, head at the left) or, mirrored, redo."""

    def x(v):
        return 16 - v if mirrored else v

    points = [(x(8 + 5 * math.cos(math.radians(a))), 9.5 + 4.5 * math.sin(math.radians(a))) for a in range(200, 381, 15)]
    c.line(points, 1.5, GREY)
    c.polygon([(x(1.2), 8.2), (x(6.8), 7.2), (x(3.6), 12.6)], WHITE)


def undo(c):
    turn_arrow(c, False)


def redo(c):
    turn_arrow(c, True)


def small_pin(c, x, y, colour):
    """A pin of the menus (16 x 16), its point at (x, y)."""
    c.line([(x, y), (x + 2.6, y - 4.2)], 1.2, colour)
    c.ellipse(x + 3.5, y - 5.6, 2.2, 2.2, colour)


def small_person(c, cx, top, colour):
    c.ellipse(cx, top + 1.8, 1.7, 1.7, colour)
    c.polygon([(cx - 3, top + 10), (cx - 2.4, top + 4.4), (cx + 2.4, top + 4.4), (cx + 3, top + 10)], colour)
    c.rect(cx - 2, top + 10, cx - 0.4, top + 14, colour)
    c.rect(cx + 0.4, top + 10, cx + 2, top + 14, colour)


def delete_pin(c):
    small_pin(c, 2.5, 12.5, GREY)
    c.line([(9.5, 9.5), (14.5, 14.5)], 1.4, AMBER)
    c.line([(14.5, 9.5), (9.5, 14.5)], 1.4, AMBER)


def attach_pins(c):
    """Every pin held to the avatar: an arrow from the pins to the figure."""
    small_person(c, 12.5, 1, DIM)
    small_pin(c, 1.5, 9.5, GREY)
    small_pin(c, 3.5, 15, GREY)
    c.line([(5.5, 7.5), (8.2, 7.5)], 1.4, AMBER)
    c.polygon([(10.6, 7.5), (7.6, 5.3), (7.6, 9.7)], AMBER)


def release_pins(c):
    """Every pin let go of the avatar: the arrow pointing away from the figure, the link broken."""
    small_person(c, 12.5, 1, DIM)
    small_pin(c, 1.5, 9.5, GREY)
    small_pin(c, 3.5, 15, GREY)
    c.line([(8, 12.5), (10.6, 12.5)], 1.4, AMBER)
    c.polygon([(5.4, 12.5), (8.4, 10.3), (8.4, 14.7)], AMBER)
    c.line([(6.6, 2), (9.6, 7)], 1.3, AMBER)


MENU_PICTURES = {
    "TitleBar/titlebar_menu_new.png": new_file,
    "TitleBar/titlebar_menu_open.png": open_file,
    "TitleBar/titlebar_menu_copy.png": copy_file,
    "TitleBar/titlebar_menu_past.png": paste_file,
    "TitleBar/titlebar_btn_undo_over.png": undo,
    "TitleBar/titlebar_btn_redo_over.png": redo,
    # The pin menu's pictures lie in the root of the resources.
    "menu_PinFixedAdd.png": delete_pin,
    "menu_PinFixedAttach.png": attach_pins,
    "menu_PinFixedRelease.png": release_pins,
}

# Tool pictures: the common part of the file names and the states drawn.
TOOL_SETS = [
    ("ToolBar/toolbar_3d_simul", simulate, ("none", "on", "over", "onover")),
    ("ToolBar/toolbar_3d_sel", select, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_press", press, ("none", "on", "over", "onover")),
    ("ToolBar/toolbar_3d_cloth_03pattern_all", reset_2d, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_cloth_04pattern_all", reset_3d, ("none", "on", "over")),
    ("ToolBar/Toolbar_3D_Fold", fold, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_04gluepattern", glue, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_box_selection", box_select, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_lasso_selection", lasso_select, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_box_pinning", box_pin, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_lasso_pinning", lasso_pin, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_avt_03avtst", avatar_style, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_measure_01sel", edit_measure, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_measure_03_1", basic_tape, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_measure_03_2", surface_tape, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_measure_03_3", height, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_measure_02_1", basic_circumference, ("none", "on", "over")),
    ("ToolBar/toolbar_3d_measure_02_2", surface_circumference, ("none", "on", "over")),
]

# The motion button: a picture per face rather than per state (play, stop, and the plain one shown
# while it is disabled).
MOTION_PICTURES = {
    "ToolBar/toolbar_3d_avt_01motion_play_none.png": ("play", GREY),
    "ToolBar/toolbar_3d_avt_01motion_play_over.png": ("play", WHITE),
    "ToolBar/toolbar_3d_avt_01motion_stop_none.png": ("stop", AMBER),
    "ToolBar/toolbar_3d_avt_01motion_none.png": (None, DIM),
}


# The playback speeds of the animation tool bar, drawn as their text in a 3 x 5 cell font: grey at
# rest, amber (the "b" picture) while the speed is the chosen one.
GLYPHS = {
    "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"),
    "4": ("101", "101", "111", "001", "001"),
    "8": ("111", "101", "111", "101", "111"),
    "/": ("001", "001", "010", "100", "100"),
    "x": ("000", "101", "010", "101", "000"),
}
SPEEDS = {"1-4x": "1/4x", "1-2x": "1/2x", "1x": "1x", "2x": "2x", "4x": "4x", "8x": "8x"}


def speed(c, text, colour):
    """The caption; a short one draws its digit large, so that the speeds tell apart by it."""
    cells = [2.2 if len(text) <= 2 and ch.isdigit() else 1.5 for ch in text]
    width = sum(3 * cell for cell in cells) + sum(cells[1:])
    x = (c.size - width) / 2.0
    for ch, cell in zip(text, cells):
        y0 = (c.size - 5 * cells[0]) / 2.0 + 5 * (cells[0] - cell)
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * cell, y0 + row * cell, x + (col + 1) * cell, y0 + (row + 1) * cell, colour)
        x += 3 * cell + cell


def pictures():
    for name, draw in MENU_PICTURES.items():
        c = Canvas(16)
        draw(c)
        yield name, c
    for base, draw, states in TOOL_SETS:
        for state in states:
            c = Canvas(24)
            draw(c, STATE_COLOURS[state])
            yield f"{base}_{state}.png", c
    for name, (badge, colour) in MOTION_PICTURES.items():
        c = Canvas(24)
        motion(c, colour, badge)
        yield name, c
    for name, text in SPEEDS.items():
        for suffix, colour in (("", GREY), ("b", AMBER)):
            c = Canvas(24)
            speed(c, text, colour)
            yield f"Icon/{name}{suffix}.png", c


if __name__ == "__main__":
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "data/icons")
    count = 0
    for name, canvas in pictures():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(canvas.png())
        count += 1
    print(f"{count} pictures in {folder}")
