#!/usr/bin/env python3
"""Draws a picture of its own for every command of the main window that the other scripts draw none
for, into data/icons (RGBA PNG): the menu entries of the menu bar and of the 2D and 3D windows'
context menus (Menu/, 24 x 24), the tools of the 2D and 3D tool bars (ToolBar/, 24 x 24) and the
display switches of the 3D window's icon panels (IconIn3D/, 28 x 28).

A picture is a subject (what the command acts on: a pattern piece, a seam, a pin, the avatar...)
and, where the command does something to it, a badge at its lower right corner (a plus adds, a cross
deletes, an eye shows, an arrow opens or saves...), so that the commands of one subject tell apart by
their badge and those of one verb by their subject. Menu pictures draw the subject light and the
badge amber, as the program's other menu pictures; tool and switch pictures draw both in the colour of
their state, as the other tool pictures: grey at rest, white under the pointer, amber when switched
on, light amber when switched on and under the pointer. Run by hand after changing a drawing:
    python3 tools/icons/make_command_icons.py data/icons
and list a new file in src/ui/widgets/icons.qrc.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_menu_icons import AMBER, DIM, GREY, LIGHT_AMBER, WHITE, Canvas  # noqa: E402

LIGHT = (0xE2, 0xE3, 0xE6)
TOOL_STATES = {"none": GREY, "over": WHITE, "on": AMBER, "onover": LIGHT_AMBER}
# The icon panels' switches: off and on, under the pointer, pressed.
SWITCH_STATES = {"Off": GREY, "On": AMBER, "Off_Over": WHITE, "On_Over": LIGHT_AMBER, "Off_Press": DIM,
                 "On_Press": AMBER}
# The panels' rendering styles: one of a group is the chosen one.
STYLE_STATES = {"Normal": GREY, "Selected": AMBER, "Normal_Over": WHITE, "Selected_Over": LIGHT_AMBER}


class Picture(Canvas):
    """A canvas that can also take coverage away again (the gap around a badge)."""

    erasing = False

    def _blend(self, x, y, colour, a):
        if self.erasing:
            r, g, b, da = self.rgba[y][x]
            self.rgba[y][x] = (r, g, b, da * (1 - a))
        else:
            super()._blend(x, y, colour, a)


class View:
    """Drawing on a picture in the 24 x 24 units of a drawing, moved and scaled into its place.

    body and accent are the colours of a drawing's main shape and of its marks."""

    def __init__(self, picture, body, accent, scale=1.0, dx=0.0, dy=0.0):
        self.picture = picture
        self.body = body
        self.accent = accent
        self.scale = scale
        self.dx = dx
        self.dy = dy

    def inner(self, scale, dx, dy):
        """The view of a drawing shrunk by scale with its top left corner at (dx, dy)."""
        return View(self.picture, self.body, self.accent, self.scale * scale, self.dx + dx * self.scale,
                    self.dy + dy * self.scale)

    def marks(self):
        """The same place drawn in the accent colour."""
        return View(self.picture, self.accent, self.accent, self.scale, self.dx, self.dy)

    def _p(self, points):
        return [(self.dx + x * self.scale, self.dy + y * self.scale) for x, y in points]

    def _w(self, width):
        # Strokes thin less than the drawing so that a shrunk drawing stays readable.
        return width * max(self.scale, 0.82) if self.scale < 1 else width * self.scale

    def colour(self, accent):
        return self.accent if accent else self.body

    def fill(self, points, accent=False, alpha=1.0):
        self.picture.polygon(self._p(points), self.colour(accent), alpha)

    def box(self, x0, y0, x1, y1, accent=False, alpha=1.0):
        self.fill([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], accent, alpha)

    def stroke(self, points, width=1.4, accent=False, closed=False, alpha=1.0):
        self.picture.line(self._p(points), self._w(width), self.colour(accent), alpha, closed)

    def dot(self, cx, cy, r, accent=False, alpha=1.0):
        (x, y), = self._p([(cx, cy)])
        self.picture.ellipse(x, y, r * self.scale, r * self.scale, self.colour(accent), alpha=alpha)

    def ring(self, cx, cy, rx, ry=None, width=1.4, accent=False):
        (x, y), = self._p([(cx, cy)])
        self.picture.ellipse(x, y, rx * self.scale, (ry or rx) * self.scale, self.colour(accent), width=self._w(width))

    def arc(self, cx, cy, r, start, end, width=1.4, accent=False, ry=None):
        steps = max(8, int(abs(end - start) / 8))
        points = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                   cy + (ry or r) * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        self.stroke(points, width, accent)

    def dashes(self, points, width=1.2, accent=False, closed=False, dash=2.0, gap=1.5):
        path = list(zip(points, points[1:] + (points[:1] if closed else [])))
        for (ax, ay), (bx, by) in path:
            length = math.hypot(bx - ax, by - ay)
            t = 0.0
            while t < length:
                u = min(t + dash, length)
                self.stroke([(ax + (bx - ax) * t / length, ay + (by - ay) * t / length),
                             (ax + (bx - ax) * u / length, ay + (by - ay) * u / length)], width, accent)
                t = u + gap

    def clear(self, points):
        """Takes away what lies under the shape: the gap that sets a badge apart."""
        self.picture.erasing = True
        self.picture.polygon(self._p(points), (0, 0, 0))
        self.picture.erasing = False

    def clear_circle(self, cx, cy, r):
        self.clear([(cx + r * math.cos(a * math.pi / 12), cy + r * math.sin(a * math.pi / 12)) for a in range(24)])

    def head(self, x, y, angle, size=3.0, accent=False):
        """An arrow head with its tip at (x, y) pointing along angle (degrees, 0 to the right)."""
        a = math.radians(angle)
        bx, by = x - size * math.cos(a), y - size * math.sin(a)
        nx, ny = -math.sin(a) * size * 0.75, math.cos(a) * size * 0.75
        self.fill([(x, y), (bx + nx, by + ny), (bx - nx, by - ny)], accent)

    def arrow(self, points, width=1.4, accent=False, size=3.0, both=False):
        """A line ending in a head (at both ends when both)."""
        (ax, ay), (bx, by) = points[-2], points[-1]
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        back = [(bx - math.cos(math.radians(angle)) * size * 0.8, by - math.sin(math.radians(angle)) * size * 0.8)]
        line = points[:-1] + back
        if both:
            (cx, cy), (dx, dy) = points[1], points[0]
            start = math.degrees(math.atan2(dy - cy, dx - cx))
            line = [(dx - math.cos(math.radians(start)) * size * 0.8,
                     dy - math.sin(math.radians(start)) * size * 0.8)] + line[1:]
            self.head(dx, dy, start, size, accent)
        self.stroke(line, width, accent)
        self.head(bx, by, angle, size, accent)

    def text(self, caption, cx, cy, cell=1.5, accent=False):
        """The caption in the 3 x 5 cell font, centred on (cx, cy)."""
        width = (4 * len(caption) - 1) * cell
        x = cx - width / 2
        y = cy - 2.5 * cell
        for ch in caption:
            if ch != " ":
                for row, bits in enumerate(FONT[ch]):
                    for col, bit in enumerate(bits):
                        if bit == "1":
                            self.box(x + col * cell, y + row * cell, x + (col + 1) * cell, y + (row + 1) * cell, accent)
            x += 4 * cell


FONT = {
    "A": ("010", "101", "111", "101", "101"), "B": ("110", "101", "110", "101", "110"),
    "C": ("011", "100", "100", "100", "011"), "D": ("110", "101", "101", "101", "110"),
    "E": ("111", "100", "110", "100", "111"), "F": ("111", "100", "110", "100", "100"),
    "G": ("011", "100", "101", "101", "011"), "H": ("101", "101", "111", "101", "101"),
    "I": ("111", "010", "010", "010", "111"), "J": ("001", "001", "001", "101", "010"),
    "K": ("101", "110", "100", "110", "101"), "L": ("100", "100", "100", "100", "111"),
    "M": ("101", "111", "111", "101", "101"), "N": ("110", "101", "101", "101", "101"),
    "O": ("010", "101", "101", "101", "010"), "P": ("110", "101", "110", "100", "100"),
    "Q": ("010", "101", "101", "110", "011"), "R": ("110", "101", "110", "101", "101"),
    "S": ("011", "100", "010", "001", "110"), "T": ("111", "010", "010", "010", "010"),
    "U": ("101", "101", "101", "101", "111"), "V": ("101", "101", "101", "101", "010"),
    "W": ("101", "101", "111", "111", "101"), "X": ("101", "101", "010", "101", "101"),
    "Y": ("101", "101", "010", "010", "010"), "Z": ("111", "001", "010", "100", "111"),
    "0": ("111", "101", "101", "101", "111"), "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"), "3": ("111", "001", "011", "001", "111"),
    "4": ("101", "101", "111", "001", "001"), "5": ("111", "100", "111", "001", "111"),
    "6": ("111", "100", "111", "101", "111"), "7": ("111", "001", "001", "010", "010"),
    "8": ("111", "101", "111", "101", "111"), "9": ("111", "101", "111", "001", "111"),
    "/": ("001", "001", "010", "100", "100"), ":": ("000", "010", "000", "010", "000"),
    "?": ("110", "001", "010", "000", "010"), "%": ("101", "001", "010", "100", "101"),
    "+": ("000", "010", "111", "010", "000"), "-": ("000", "000", "111", "000", "000"),
    "x": ("000", "101", "010", "101", "000"), ".": ("000", "000", "000", "000", "010"),
}


# ---- subjects: what a command acts on, each filling the 24 x 24 units ------------------------------
def piece(v):
    """A flat pattern piece with the notch at its top."""
    outline = [(4, 3), (10.5, 3), (12, 5), (13.5, 3), (20, 3), (18, 21), (6, 21)]
    v.fill(outline, alpha=0.22)
    v.stroke(outline, 1.5, closed=True)


def small_piece(v, x0, y0, x1, y1, width=1.4, fill=0.22):
    mid = (x0 + x1) / 2
    outline = [(x0, y0), (mid - 1.2, y0), (mid, y0 + 1.6), (mid + 1.2, y0), (x1, y0), (x1, y1), (x0, y1)]
    if fill:
        v.fill(outline, alpha=fill)
    v.stroke(outline, width, closed=True)


def garment(v):
    """A shirt laid flat, its side seam marked."""
    neck = [(16 - 8 * t, 3 + 6 * t * (1 - t) * 1.0) for t in (0.2, 0.4, 0.6, 0.8)]
    outline = [(8, 3), (3, 6), (5, 10.5), (7, 9.5), (7, 21), (17, 21), (17, 9.5), (19, 10.5), (21, 6), (16, 3)]
    outline += neck
    v.fill(outline, alpha=0.22)
    v.stroke(outline, 1.5, closed=True)
    v.dashes([(14.5, 10), (14.5, 20)], 1.3, accent=True)


def avatar(v):
    v.dot(12, 4.5, 2.5)
    v.fill([(8, 9), (16, 9), (15, 15), (9, 15)])
    for a, b in (((8, 9), (5, 15)), ((16, 9), (19, 15)), ((10, 15), (9, 22)), ((14, 15), (15, 22))):
        v.stroke([a, b], 1.8)


def pose(v):
    v.dot(11, 4.5, 2.5)
    v.fill([(7.5, 9), (14.5, 9), (13.5, 15), (8.5, 15)])
    v.stroke([(14.5, 9), (18.5, 3.5)], 1.8)
    v.stroke([(7.5, 9), (5, 12.5), (8, 14)], 1.8)
    v.stroke([(9.5, 15), (7, 22)], 1.8)
    v.stroke([(12.5, 15), (15.5, 22)], 1.8)
    v.dot(19, 3, 1.6, accent=True)


def motion(v):
    v.dot(14, 4.5, 2.5)
    v.fill([(11, 9), (17, 9), (16, 15), (12, 15)])
    for a, b in (((11, 9), (9, 14)), ((17, 9), (19, 14)), ((12.5, 15), (9.5, 22)), ((15.5, 15), (18, 22))):
        v.stroke([a, b], 1.8)
    for y, x0, x1 in ((9, 2, 7), (12.5, 3, 7), (16, 2, 6.5)):
        v.stroke([(x0, y), (x1, y)], 1.5, accent=True)


def folder(v):
    v.fill([(2.5, 5), (9, 5), (11, 7.5), (21.5, 7.5), (21.5, 20), (2.5, 20)], alpha=0.22)
    v.stroke([(2.5, 5), (9, 5), (11, 7.5), (21.5, 7.5), (21.5, 20), (2.5, 20)], 1.5, closed=True)


def project(v):
    """A folder holding an avatar and its garment."""
    folder(v)
    v.dot(12, 10.5, 1.6)
    v.fill([(9.5, 13), (14.5, 13), (15.5, 18), (8.5, 18)], accent=True)


def camera(v):
    v.box(2.5, 9, 9, 15)
    v.stroke([(9, 12), (21.5, 4), (21.5, 20)], 1.5, accent=True, closed=True)
    v.dashes([(15, 8), (15, 16)], 1.0, accent=True, dash=1.5, gap=1.0)


def mesh(v):
    outline = [(12, 2.5), (20.5, 7), (20.5, 17), (12, 21.5), (3.5, 17), (3.5, 7)]
    v.fill(outline, alpha=0.22)
    v.stroke(outline, 1.5, closed=True)
    v.stroke([(3.5, 7), (12, 11.5), (20.5, 7)], 1.2)
    v.stroke([(12, 11.5), (12, 21.5)], 1.2)
    v.stroke([(3.5, 7), (12, 21.5)], 0.9, accent=True)
    v.stroke([(12, 11.5), (20.5, 17)], 0.9, accent=True)


def cache(v):
    """A sequence of frames of one moving surface, the newest in front."""
    v.stroke([(8, 3), (21, 3), (21, 12), (8, 12)], 1.2, closed=True, alpha=0.6)
    v.stroke([(5.5, 6.5), (18.5, 6.5), (18.5, 15.5), (5.5, 15.5)], 1.2, closed=True, alpha=0.8)
    v.clear([(3.6, 10.6), (15.4, 10.6), (15.4, 20.4), (3.6, 20.4)])
    v.stroke([(3, 10), (16, 10), (16, 21), (3, 21)], 1.5, closed=True)
    v.stroke([(4.5, 18), (6.5, 14.5), (9, 16.5), (11.5, 14.5), (14.5, 13.5)], 1.4, accent=True)


def fabric(v):
    """A swatch of woven fabric with a turned corner."""
    outline = [(3, 3), (21, 3), (21, 15), (15, 21), (3, 21)]
    v.fill(outline, alpha=0.22)
    v.stroke(outline, 1.4, closed=True)
    for t in (8, 13):
        v.stroke([(3, t), (21 if t < 15 else 19, t)], 0.9, alpha=0.7)
        v.stroke([(t, 3), (t, 21)], 0.9, alpha=0.7)
    v.fill([(21, 15), (15, 15), (15, 21)], accent=True)


def texture(v):
    """A picture: a frame with a mountain and the sun."""
    v.stroke([(3, 4), (21, 4), (21, 20), (3, 20)], 1.5, closed=True)
    v.fill([(4.5, 18.5), (10, 10), (13.5, 15), (16, 12.5), (19.5, 18.5)])
    v.dot(16, 8.5, 1.8, accent=True)


def graphic(v):
    """A print laid on a piece: a star in a dashed frame."""
    v.dashes([(3, 3), (21, 3), (21, 21), (3, 21)], 1.3, closed=True)
    star = []
    for i in range(10):
        r = 7 if i % 2 == 0 else 3
        a = math.radians(-90 + i * 36)
        star.append((12 + r * math.cos(a), 12.5 + r * math.sin(a)))
    v.fill(star, accent=True)


def seam(v):
    """Two pattern edges joined by a dashed seam."""
    v.stroke([(3, 4), (10, 4), (10, 20), (3, 20)], 1.5)
    v.stroke([(21, 4), (14, 4), (14, 20), (21, 20)], 1.5)
    v.dashes([(12, 3), (12, 21)], 2.0, accent=True, dash=2.5, gap=1.5)


def topstitch(v):
    """A piece's edge with its row of stitches beside it."""
    v.fill([(3, 4), (21, 4), (21, 20), (3, 20)], alpha=0.22)
    v.stroke([(3, 4), (21, 4), (21, 20)], 1.5)
    v.dashes([(3, 8), (17, 8), (17, 20)], 1.4, accent=True, dash=2.2, gap=1.4)


def piping(v):
    """A cord sewn into an edge: a tube with its round end."""
    v.stroke([(3, 19), (8, 13), (14, 10), (19, 6)], 4.6)
    v.picture.erasing = True
    v.stroke([(3, 19), (8, 13), (14, 10), (19, 6)], 2.2)
    v.picture.erasing = False
    v.dot(19.5, 5.6, 2.6, accent=True)


def button(v, x=12, y=12, r=8):
    v.ring(x, y, r, width=1.6)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        v.dot(x + dx * r * 0.3, y + dy * r * 0.3, r * 0.14, accent=True)


def buttonhole(v):
    v.stroke([(4, 12), (20, 12)], 1.0)
    v.ring(12, 12, 8, 2.6, width=1.4)
    v.stroke([(3.5, 8.5), (3.5, 15.5)], 1.6, accent=True)
    v.stroke([(20.5, 8.5), (20.5, 15.5)], 1.6, accent=True)


def pin(v):
    v.stroke([(9, 15), (3, 21)], 1.8)
    v.dot(14, 10, 6, accent=True)
    v.dot(12, 8, 1.6)


def tape_measure(v):
    """A tape measure: its round case and the tape run out."""
    v.ring(8, 11, 6, width=1.5)
    v.dot(8, 11, 1.6)
    v.stroke([(8, 17), (22, 17)], 1.5)
    for x in (11, 14, 17, 20):
        v.stroke([(x, 17), (x, 14.5 if x % 2 else 15.5)], 1.1, accent=True)


def ruler(v):
    v.stroke([(2.5, 16), (16, 2.5), (21.5, 8), (8, 21.5)], 1.5, closed=True)
    for i in range(1, 6):
        x, y = 2.5 + i * 2.25, 16 - i * 2.25
        length = 3.5 if i % 2 else 2.2
        v.stroke([(x, y), (x + length * 0.7, y + length * 0.7)], 1.1, accent=True)


def node(v, x, y, size=2.4, accent=True, filled=True):
    if filled:
        v.box(x - size, y - size, x + size, y + size, accent)
    else:
        v.stroke([(x - size, y - size), (x + size, y - size), (x + size, y + size), (x - size, y + size)], 1.2,
                 accent, closed=True)


def segment(v):
    """A straight line between its two points."""
    v.stroke([(4, 19), (20, 5)], 1.5)
    node(v, 4, 19, 2.2)
    node(v, 20, 5, 2.2)


def curve(v):
    """A curve and the handle of its control point."""
    points = [(3 + 18 * t, 19 - 26 * t * (1 - t)) for t in [i / 12 for i in range(13)]]
    v.stroke(points, 1.5)
    v.stroke([(12, 6), (20, 6)], 1.0, accent=True)
    node(v, 12, 6, 1.8)
    v.dot(20, 6, 1.6, accent=True)


def internal(v):
    """A piece with an internal shape drawn inside it."""
    small_piece(v, 3, 3, 21, 21, fill=0.12)
    v.stroke([(7, 9), (17, 9), (15, 17), (9, 17)], 1.4, accent=True, closed=True)


def grid(v):
    for t in (4, 9.33, 14.67, 20):
        v.stroke([(t, 3), (t, 21)], 1.0)
        v.stroke([(3, t), (21, t)], 1.0)


def bulb(v):
    v.ring(12, 9, 6, width=1.5)
    v.stroke([(9.5, 14.5), (9.5, 18), (14.5, 18), (14.5, 14.5)], 1.4)
    v.stroke([(10, 20.5), (14, 20.5)], 1.4)
    v.stroke([(10.5, 9.5), (12, 12), (13.5, 9.5)], 1.1, accent=True)


def wind(v):
    v.stroke([(2, 8), (14, 8)], 1.5)
    v.arc(14, 5.5, 2.5, 90, -150, 1.5)
    v.stroke([(2, 12.5), (18, 12.5)], 1.5, accent=True)
    v.arc(18, 10, 2.5, 90, -150, 1.5, accent=True)
    v.stroke([(4, 17), (12, 17)], 1.5)
    v.arc(12, 19.5, 2.5, -90, 150, 1.5)


def window(v):
    v.stroke([(2.5, 4), (21.5, 4), (21.5, 20), (2.5, 20)], 1.5, closed=True)
    v.box(2.5, 4, 21.5, 8)


def document(v, label=None, accent_label=True):
    v.stroke([(4, 2), (15, 2), (20, 7), (20, 22), (4, 22)], 1.4, closed=True)
    v.stroke([(15, 2), (15, 7), (20, 7)], 1.1)
    if label:
        cell = 1.5 if len(label) <= 3 else 1.2
        v.text(label, 12, 14.5, cell, accent=accent_label)


def book(v):
    v.stroke([(12, 6), (12, 20)], 1.3)
    v.stroke([(12, 6), (7, 4), (2.5, 5), (2.5, 19), (7, 18), (12, 20), (17, 18), (21.5, 19), (21.5, 5), (17, 4)], 1.4,
             closed=True)


def speech(v):
    """A comment balloon."""
    v.stroke([(3, 4), (21, 4), (21, 16), (11, 16), (6, 21), (7, 16), (3, 16)], 1.5, closed=True)
    for y in (8, 12):
        v.stroke([(6.5, y), (17.5, y)], 1.2, accent=True)


def memo(v):
    """A note with a turned corner."""
    v.stroke([(4, 3), (20, 3), (20, 16), (15, 21), (4, 21)], 1.5, closed=True)
    v.fill([(20, 16), (15, 16), (15, 21)])
    for y in (8, 12):
        v.stroke([(7, y), (17, y)], 1.2, accent=True)


def pencil(v, x=4, y=20, length=16):
    """A pencil writing at (x, y), its shaft up to the right."""
    a = math.radians(-45)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy * 2.2, ux * 2.2
    tip = (x, y)
    base = (x + ux * 4.5, y + uy * 4.5)
    end = (x + ux * length, y + uy * length)
    v.fill([tip, (base[0] + nx, base[1] + ny), (base[0] - nx, base[1] - ny)], accent=True)
    v.stroke([(base[0] + nx, base[1] + ny), (end[0] + nx, end[1] + ny), (end[0] - nx, end[1] - ny),
              (base[0] - nx, base[1] - ny)], 1.3, closed=True)


def magnet(v):
    v.arc(12, 10, 6.5, 180, 360, 3.2)
    v.stroke([(5.5, 10), (5.5, 17)], 3.2)
    v.stroke([(18.5, 10), (18.5, 17)], 3.2)
    v.box(4, 17, 7, 20.5, accent=True)
    v.box(17, 17, 20, 20.5, accent=True)


def gear(v, cx=12, cy=12, r=8):
    teeth = []
    for i in range(32):
        rr = r if (i // 2) % 2 == 0 else r * 0.72
        a = math.radians(i * 360 / 32)
        teeth.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    v.fill(teeth)
    v.picture.erasing = True
    v.dot(cx, cy, r * 0.35)
    v.picture.erasing = False


def globe(v):
    v.ring(12, 12, 9, width=1.4)
    v.ring(12, 12, 4, 9, width=1.1)
    v.stroke([(3, 12), (21, 12)], 1.1)


def stage(v):
    """An avatar on a turning stage."""
    v.dot(12, 3.8, 2)
    v.fill([(9.5, 7), (14.5, 7), (13.5, 12), (10.5, 12)])
    v.stroke([(10.5, 12), (10, 16.5)], 1.4)
    v.stroke([(13.5, 12), (14, 16.5)], 1.4)
    v.ring(12, 18, 9, 3, width=1.5)


def film(v):
    """A strip of film frames."""
    v.stroke([(3, 5), (21, 5), (21, 19), (3, 19)], 1.5, closed=True)
    for x in (9, 15):
        v.stroke([(x, 5), (x, 19)], 1.2)
    for x in (4.5, 10.5, 16.5):
        v.box(x, 6.5, x + 3, 8, accent=True)
        v.box(x, 16, x + 3, 17.5, accent=True)


def box3d(v, face=None):
    """A cube seen from its front right; face names the one marked (front, back, left, right, top,
    bottom, corner)."""
    f = [(4, 9), (14, 9), (14, 20), (4, 20)]
    r = [(14, 9), (20, 5), (20, 16), (14, 20)]
    t = [(4, 9), (10, 5), (20, 5), (14, 9)]
    back = [(10, 5), (10, 16), (4, 20)]
    if face == "front":
        v.fill(f, accent=True)
    elif face == "right":
        v.fill(r, accent=True)
    elif face == "top":
        v.fill(t, accent=True)
    elif face == "back":
        v.fill([(10, 5), (20, 5), (20, 16), (10, 16)], accent=True, alpha=0.75)
    elif face == "left":
        v.fill([(4, 9), (10, 5), (10, 16), (4, 20)], accent=True, alpha=0.75)
    elif face == "bottom":
        v.fill([(4, 20), (10, 16), (20, 16), (14, 20)], accent=True, alpha=0.75)
    elif face == "corner":
        v.fill(f, accent=True)
        v.fill(r, accent=True, alpha=0.6)
    if face in ("back", "left", "bottom"):
        v.dashes([(10, 5), (10, 16)], 1.1)
        v.dashes([(10, 16), (20, 16)], 1.1)
        v.dashes([(10, 16), (4, 20)], 1.1)
    v.stroke(f, 1.4, closed=True)
    v.stroke([(14, 9), (20, 5), (20, 16), (14, 20)], 1.4)
    v.stroke([(4, 9), (10, 5), (20, 5)], 1.4)


def toolbar(v, tool):
    """A tool bar: its strip with the picture of its first tool."""
    v.stroke([(2, 3), (22, 3), (22, 21), (2, 21)], 1.3, closed=True)
    v.box(2, 3, 5, 21)
    tool(v.inner(0.62, 7.2, 5.2))


def strip(v, x0, y0, x1, y1):
    v.stroke([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 1.3, closed=True)


# ---- badges: what a command does, drawn at (x, y) in a disc of 5.5 units --------------------------
def b_plus(v, x, y):
    v.stroke([(x - 4.5, y), (x + 4.5, y)], 2.0, accent=True)
    v.stroke([(x, y - 4.5), (x, y + 4.5)], 2.0, accent=True)


def b_minus(v, x, y):
    v.stroke([(x - 4.5, y), (x + 4.5, y)], 2.2, accent=True)


def b_cross(v, x, y):
    v.stroke([(x - 3.8, y - 3.8), (x + 3.8, y + 3.8)], 2.0, accent=True)
    v.stroke([(x + 3.8, y - 3.8), (x - 3.8, y + 3.8)], 2.0, accent=True)


def b_cross_all(v, x, y):
    """Delete all: a cross over a stack."""
    v.stroke([(x - 5, y + 5), (x + 5, y + 5)], 1.3, accent=True)
    v.stroke([(x - 3.3, y - 4.5), (x + 3.3, y + 2.1)], 1.9, accent=True)
    v.stroke([(x + 3.3, y - 4.5), (x - 3.3, y + 2.1)], 1.9, accent=True)


def b_check(v, x, y):
    v.stroke([(x - 4.5, y), (x - 1.2, y + 3.5), (x + 4.5, y - 3.8)], 2.0, accent=True)


def b_eye(v, x, y):
    top = [(x - 5.5 + 11 * t, y - 4.2 * math.sin(math.pi * t)) for t in [i / 10 for i in range(11)]]
    bottom = [(x + 5.5 - 11 * t, y + 4.2 * math.sin(math.pi * t)) for t in [i / 10 for i in range(11)]]
    v.stroke(top + bottom, 1.3, accent=True, closed=True)
    v.dot(x, y, 1.9, accent=True)


def b_hidden(v, x, y):
    """A closed eye: its lid and lashes."""
    lid = [(x - 5.5 + 11 * t, y - 1 + 3.6 * math.sin(math.pi * t)) for t in [i / 10 for i in range(11)]]
    v.stroke(lid, 1.6, accent=True)
    for dx in (-3.5, 0, 3.5):
        v.stroke([(x + dx, y + 2.6 - abs(dx) * 0.2), (x + dx * 1.3, y + 5.5)], 1.3, accent=True)


def b_open(v, x, y):
    """An opening folder."""
    v.fill([(x - 5.5, y - 4), (x - 2, y - 4), (x - 1, y - 3), (x + 4, y - 3), (x + 4, y - 1), (x - 3.5, y - 1),
            (x - 5.5, y + 4.5)], accent=True)
    v.fill([(x - 3.5, y - 0.2), (x + 5.8, y - 0.2), (x + 3.8, y + 4.5), (x - 5.5, y + 4.5)], accent=True)


def b_save(v, x, y):
    """An arrow down into a tray."""
    v.arrow([(x, y - 5.5), (x, y + 2)], 1.8, accent=True, size=3.6)
    v.stroke([(x - 5, y + 1), (x - 5, y + 5), (x + 5, y + 5), (x + 5, y + 1)], 1.5, accent=True)


def b_import(v, x, y):
    """An arrow into a bracket from the left."""
    v.stroke([(x + 1, y - 5), (x + 5, y - 5), (x + 5, y + 5), (x + 1, y + 5)], 1.5, accent=True)
    v.arrow([(x - 5.5, y), (x + 2.5, y)], 1.8, accent=True, size=3.6)


def b_export(v, x, y):
    """An arrow out of a bracket to the right."""
    v.stroke([(x - 1, y - 5), (x - 5, y - 5), (x - 5, y + 5), (x - 1, y + 5)], 1.5, accent=True)
    v.arrow([(x - 2.5, y), (x + 5.5, y)], 1.8, accent=True, size=3.6)


def b_refresh(v, x, y):
    v.arc(x, y, 4.2, -60, 220, 1.6, accent=True)
    a = math.radians(-60)
    v.head(x + 4.2 * math.cos(a) - 0.5, y + 4.2 * math.sin(a) - 1.2, -120, 3.4, accent=True)


def b_lock(v, x, y, opened=False):
    v.box(x - 4.5, y - 0.5, x + 4.5, y + 5.5, accent=True)
    if opened:
        v.arc(x + 4.2, y - 2.5, 3, 180, 360, 1.5, accent=True)
        v.stroke([(x + 1.2, y - 2.5), (x + 1.2, y - 0.5)], 1.5, accent=True)
    else:
        v.arc(x, y - 2.5, 3, 180, 360, 1.5, accent=True)
        v.stroke([(x - 3, y - 2.5), (x - 3, y - 0.5)], 1.5, accent=True)
        v.stroke([(x + 3, y - 2.5), (x + 3, y - 0.5)], 1.5, accent=True)


def b_unlock(v, x, y):
    b_lock(v, x, y, True)


def b_gear(v, x, y):
    gear(v.marks(), x, y, 5.5)


def b_pencil(v, x, y):
    pencil(v.marks(), x - 5, y + 5, 12)


def b_pointer(v, x, y):
    """The selection arrow: a tool that picks and edits."""
    k = 0.8
    x0, y0 = x - 3.5, y - 5.5
    v.fill([(x0, y0), (x0, y0 + 12 * k), (x0 + 3 * k, y0 + 9 * k), (x0 + 5.5 * k, y0 + 14 * k),
            (x0 + 7.5 * k, y0 + 13 * k), (x0 + 5 * k, y0 + 8.5 * k), (x0 + 9 * k, y0 + 8.5 * k)], accent=True)


def b_zoom(v, x, y):
    v.ring(x - 1, y - 1, 3.6, width=1.6, accent=True)
    v.stroke([(x + 1.7, y + 1.7), (x + 5, y + 5)], 2.2, accent=True)


def b_freeze(v, x, y):
    for a in (0, 60, 120):
        r = math.radians(a)
        v.stroke([(x - 5 * math.cos(r), y - 5 * math.sin(r)), (x + 5 * math.cos(r), y + 5 * math.sin(r))], 1.5,
                 accent=True)


def b_thaw(v, x, y):
    """A drop: frozen no more."""
    v.fill([(x, y - 5.5), (x - 3.6, y + 0.5), (x + 3.6, y + 0.5)], accent=True)
    v.dot(x, y + 1.5, 3.6, accent=True)


def b_flip_h(v, x, y):
    v.stroke([(x, y - 5.5), (x, y + 5.5)], 1.0, accent=True)
    v.fill([(x - 1.5, y - 4), (x - 1.5, y + 4), (x - 6, y + 4)], accent=True)
    v.stroke([(x + 1.5, y - 4), (x + 1.5, y + 4), (x + 6, y + 4)], 1.2, accent=True, closed=True)


def b_flip_v(v, x, y):
    v.stroke([(x - 5.5, y), (x + 5.5, y)], 1.0, accent=True)
    v.fill([(x - 4, y - 1.5), (x + 4, y - 1.5), (x + 4, y - 6)], accent=True)
    v.stroke([(x - 4, y + 1.5), (x + 4, y + 1.5), (x + 4, y + 6)], 1.2, accent=True, closed=True)


def b_turn(v, x, y, clockwise=True, label=None):
    if clockwise:
        v.arc(x, y, 4.5, 150, 400, 1.6, accent=True)
        v.head(x + 4.5 * math.cos(math.radians(400)) + 1.5, y + 4.5 * math.sin(math.radians(400)) + 1, 100, 3.4,
               accent=True)
    else:
        v.arc(x, y, 4.5, 140, 390, 1.6, accent=True)
        v.head(x + 4.5 * math.cos(math.radians(140)) - 1.5, y + 4.5 * math.sin(math.radians(140)) + 1, 80, 3.4,
               accent=True)


def b_up(v, x, y):
    v.arrow([(x, y + 5.5), (x, y - 5.5)], 1.8, accent=True, size=4)


def b_down(v, x, y):
    v.arrow([(x, y - 5.5), (x, y + 5.5)], 1.8, accent=True, size=4)


def b_top(v, x, y):
    v.stroke([(x - 5, y - 5.5), (x + 5, y - 5.5)], 1.6, accent=True)
    v.arrow([(x, y + 5.5), (x, y - 3.5)], 1.8, accent=True, size=4)


def b_bottom(v, x, y):
    v.stroke([(x - 5, y + 5.5), (x + 5, y + 5.5)], 1.6, accent=True)
    v.arrow([(x, y - 5.5), (x, y + 3.5)], 1.8, accent=True, size=4)


def b_link(v, x, y):
    v.ring(x - 2.2, y + 2.2, 2.6, width=1.5, accent=True)
    v.ring(x + 2.2, y - 2.2, 2.6, width=1.5, accent=True)
    v.stroke([(x - 1.5, y + 1.5), (x + 1.5, y - 1.5)], 1.5, accent=True)


def b_unlink(v, x, y):
    v.arc(x - 3, y + 3, 2.6, 90, 360, 1.5, accent=True)
    v.arc(x + 3, y - 3, 2.6, 270, 540, 1.5, accent=True)
    v.stroke([(x - 1, y - 5), (x - 0.3, y - 2.5)], 1.2, accent=True)
    v.stroke([(x + 1, y + 5), (x + 0.3, y + 2.5)], 1.2, accent=True)


def b_scissors(v, x, y):
    v.ring(x - 3.2, y + 3.2, 2.2, width=1.4, accent=True)
    v.ring(x + 3.2, y + 3.2, 2.2, width=1.4, accent=True)
    v.stroke([(x - 1.8, y + 1.4), (x + 3.5, y - 5.5)], 1.5, accent=True)
    v.stroke([(x + 1.8, y + 1.4), (x - 3.5, y - 5.5)], 1.5, accent=True)


def b_copy(v, x, y):
    v.stroke([(x - 5, y - 5), (x + 1.5, y - 5), (x + 1.5, y + 1.5), (x - 5, y + 1.5)], 1.3, accent=True, closed=True)
    v.box(x - 1.5, y - 1.5, x + 5.5, y + 5.5, accent=True)


def b_power(v, x, y, on=True):
    v.arc(x, y + 0.5, 4.5, -60, 240, 1.6, accent=True)
    v.stroke([(x, y - 5.5), (x, y + 0.5)], 1.6, accent=True)
    if not on:
        v.stroke([(x - 5.5, y + 5.5), (x + 5.5, y - 5.5)], 1.4, accent=True)


def b_power_off(v, x, y):
    """Switched off: the sign of no way through."""
    v.ring(x, y, 4.8, width=1.6, accent=True)
    v.stroke([(x - 3, y), (x + 3, y)], 2.0, accent=True)


def b_ruler(v, x, y):
    v.stroke([(x - 5.5, y + 2), (x + 5.5, y + 2)], 1.6, accent=True)
    for dx in (-5.5, -2.75, 0, 2.75, 5.5):
        v.stroke([(x + dx, y + 2), (x + dx, y - (3 if dx in (-5.5, 0, 5.5) else 1))], 1.1, accent=True)


def b_star(v, x, y):
    star = []
    for i in range(10):
        r = 5.5 if i % 2 == 0 else 2.4
        a = math.radians(-90 + i * 36)
        star.append((x + r * math.cos(a), y + r * math.sin(a)))
    v.fill(star, accent=True)


def b_play(v, x, y):
    v.fill([(x - 3.5, y - 5), (x + 5, y), (x - 3.5, y + 5)], accent=True)


def b_record(v, x, y):
    v.dot(x, y, 4.5, accent=True)


def b_question(v, x, y):
    v.text("?", x, y, 2.0, accent=True)


def b_info(v, x, y):
    v.dot(x, y - 4, 1.3, accent=True)
    v.stroke([(x, y - 1), (x, y + 5)], 2.2, accent=True)


def b_fit(v, x, y):
    """Four corners closing in: fitted to."""
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        v.stroke([(x + sx * 5.5, y + sy * 2), (x + sx * 5.5, y + sy * 5.5), (x + sx * 2, y + sy * 5.5)], 1.5,
                 accent=True)


def b_snapshot(v, x, y):
    v.fill([(x - 5.5, y - 3), (x - 2.5, y - 3), (x - 1.5, y - 5), (x + 1.5, y - 5), (x + 2.5, y - 3),
            (x + 5.5, y - 3), (x + 5.5, y + 4.5), (x - 5.5, y + 4.5)], accent=True)
    v.picture.erasing = True
    v.dot(x, y + 0.8, 2.2)
    v.picture.erasing = False


def b_video(v, x, y):
    v.box(x - 5.5, y - 3.5, x + 2, y + 3.5, accent=True)
    v.fill([(x + 2, y), (x + 5.8, y - 3.5), (x + 5.8, y + 3.5)], accent=True)


def b_print(v, x, y):
    v.stroke([(x - 3, y - 2), (x - 3, y - 5.5), (x + 3, y - 5.5), (x + 3, y - 2)], 1.3, accent=True)
    v.box(x - 5.5, y - 2, x + 5.5, y + 3, accent=True)
    v.stroke([(x - 3, y + 3), (x - 3, y + 5.5), (x + 3, y + 5.5), (x + 3, y + 3)], 1.3, accent=True)


def b_reset(v, x, y):
    """Back to its first state: a turn against the clock ending in a dot."""
    v.arc(x, y, 4.3, 200, 480, 1.6, accent=True)
    v.head(x + 4.3 * math.cos(math.radians(200)) + 0.5, y + 4.3 * math.sin(math.radians(200)) - 1.5, 250, 3.2,
           accent=True)


def b_text(label):
    def draw(v, x, y):
        v.text(label, x, y, 1.5 if len(label) < 3 else 1.15, accent=True)
    return draw


def b_length(v, x, y):
    v.arrow([(x - 5.5, y), (x + 5.5, y)], 1.4, accent=True, size=3, both=True)
    v.stroke([(x - 5.5, y - 4), (x - 5.5, y + 4)], 1.1, accent=True)
    v.stroke([(x + 5.5, y - 4), (x + 5.5, y + 4)], 1.1, accent=True)


def b_swap(v, x, y):
    v.arrow([(x - 5, y - 2.5), (x + 5, y - 2.5)], 1.5, accent=True, size=3)
    v.arrow([(x + 5, y + 2.5), (x - 5, y + 2.5)], 1.5, accent=True, size=3)


def b_move(v, x, y):
    v.arrow([(x, y), (x + 5.5, y)], 1.3, accent=True, size=2.8)
    v.arrow([(x, y), (x - 5.5, y)], 1.3, accent=True, size=2.8)
    v.arrow([(x, y), (x, y - 5.5)], 1.3, accent=True, size=2.8)
    v.arrow([(x, y), (x, y + 5.5)], 1.3, accent=True, size=2.8)


def b_brush(v, x, y):
    """A paint bucket: fills with one colour."""
    v.fill([(x - 5, y - 1), (x, y - 6), (x + 4.5, y - 1.5), (x - 0.5, y + 3.5)], accent=True)
    v.dot(x + 4.2, y + 3.2, 1.8, accent=True)


def b_dot(v, x, y):
    v.dot(x, y, 3.2, accent=True)


def badged(subject, badge, scale=0.76):
    """The subject shrunk to the upper left, the badge in a gap at the lower right."""
    def draw(v):
        subject(v.inner(scale, 0, 0))
        v.clear_circle(18.2, 18.2, 6.9)
        badge(v, 18.2, 18.2)
    return draw


# ---- more subjects -------------------------------------------------------------------------------
def trash(v):
    v.stroke([(4, 6), (20, 6)], 1.6)
    v.stroke([(9.5, 6), (10, 3.5), (14, 3.5), (14.5, 6)], 1.3)
    v.stroke([(6, 6), (7.5, 21), (16.5, 21), (18, 6)], 1.5)
    for x in (10, 14):
        v.stroke([(x, 9), (x, 18)], 1.2, accent=True)


def clipboard(v):
    v.stroke([(4, 4), (20, 4), (20, 22), (4, 22)], 1.4, closed=True)
    v.box(8, 2, 16, 6)
    v.stroke([(7.5, 11), (16.5, 11)], 1.2)
    v.stroke([(7.5, 15), (16.5, 15)], 1.2)


def pieces(v):
    """Two pattern pieces side by side."""
    small_piece(v, 2, 5, 10.5, 20)
    small_piece(v, 13.5, 5, 22, 20)


def layers(v, marked=None):
    """Pieces laid one over another; the marked one ("front" or "back") filled, the one a command moves."""
    if marked == "back":
        v.fill([(8, 2), (21, 2), (21, 13), (8, 13)], accent=True, alpha=0.8)
    small_piece(v, 8, 2, 21, 13, fill=0)
    v.clear([(4.3, 6.3), (17.7, 6.3), (17.7, 17.7), (4.3, 17.7)])
    small_piece(v, 5, 7, 17, 17, fill=0)
    v.clear([(1.3, 11.3), (13.7, 11.3), (13.7, 22.7), (1.3, 22.7)])
    if marked == "front":
        v.fill([(2, 12), (13, 12), (13, 22), (2, 22)], accent=True, alpha=0.8)
    small_piece(v, 2, 12, 13, 22, fill=0 if marked == "front" else 0.22)


def order(v, marked=2):
    """Stacked sheets: the order in which shapes lie; the marked one (0 at the back, 2 in front) the
    shape the command moves, so that the commands forwards and backwards differ by more than their
    arrows."""
    for i, (x, y) in enumerate(((9, 3), (6, 7.5), (3, 12))):
        if i:
            v.clear([(x - 0.8, y - 0.8), (x + 12.8, y - 0.8), (x + 12.8, y + 9.8), (x - 0.8, y + 9.8)])
        v.stroke([(x, y), (x + 12, y), (x + 12, y + 9), (x, y + 9)], 1.4, closed=True, accent=(i == marked))


def seams(v):
    """Several seams: two pairs of joined edges."""
    v.stroke([(2, 3), (7, 3), (7, 21), (2, 21)], 1.4)
    v.stroke([(22, 3), (17, 3), (17, 21), (22, 21)], 1.4)
    v.stroke([(10, 3), (14, 3)], 1.4)
    v.stroke([(10, 21), (14, 21)], 1.4)
    v.stroke([(10, 3), (10, 21)], 1.4)
    v.stroke([(14, 3), (14, 21)], 1.4)
    v.dashes([(8.5, 4), (8.5, 20)], 1.4, accent=True)
    v.dashes([(15.5, 4), (15.5, 20)], 1.4, accent=True)


def avatars(v):
    avatar(v.inner(0.8, -1, 4))
    avatar(v.inner(0.8, 10, 4))


def wrap(v):
    """A piece laid around the body: a curved band."""
    v.arc(12, 8, 9, 20, 160, 1.5, ry=3)
    v.arc(12, 17, 9, 20, 160, 1.5, ry=3)
    a0, a1 = math.radians(20), math.radians(160)
    v.stroke([(12 + 9 * math.cos(a0), 8 + 3 * math.sin(a0)), (12 + 9 * math.cos(a0), 17 + 3 * math.sin(a0))], 1.5)
    v.stroke([(12 + 9 * math.cos(a1), 8 + 3 * math.sin(a1)), (12 + 9 * math.cos(a1), 17 + 3 * math.sin(a1))], 1.5)
    v.ring(12, 12.5, 5, 10, width=1.0, accent=True)


def torso(v):
    """A dress form's torso, on which an avatar tape lies."""
    outline = [(7, 2.5), (17, 2.5), (19, 7), (17, 12), (19, 19), (16, 21.5), (8, 21.5), (5, 19), (7, 12), (5, 7)]
    v.fill(outline, alpha=0.22)
    v.stroke(outline, 1.4, closed=True)


def skeleton(v):
    """The avatar's joints: the bones of a figure and their joints."""
    v.ring(12, 4, 2.3, width=1.3)
    bones = [((12, 6.5), (12, 14)), ((7, 8.5), (17, 8.5)), ((7, 8.5), (5, 14)), ((17, 8.5), (19, 14)),
             ((12, 14), (9, 21.5)), ((12, 14), (15, 21.5))]
    for a, b in bones:
        v.stroke([a, b], 1.2)
    for x, y in ((7, 8.5), (17, 8.5), (12, 14), (5, 14), (19, 14), (9, 21.5), (15, 21.5)):
        v.dot(x, y, 1.5, accent=True)


def landscape(v):
    """A background: the horizon behind the scene."""
    v.stroke([(2.5, 3.5), (21.5, 3.5), (21.5, 20.5), (2.5, 20.5)], 1.4, closed=True)
    v.fill([(2.5, 20.5), (2.5, 14), (8, 9), (13, 14), (16, 11.5), (21.5, 16), (21.5, 20.5)], alpha=0.6)
    v.dot(7, 7.5, 1.8, accent=True)


def shadow(v):
    v.dot(12, 9, 6)
    v.ring(12, 19.5, 8, 2.3, width=0.8, accent=True)
    v.dot(12, 19.5, 7.2, accent=True, alpha=0.55)
    v.box(10, 19.2, 14, 19.6, accent=True, alpha=0)


def sphere(v):
    """A shaded ball: a rendered picture."""
    v.dot(12, 12, 9, alpha=0.35)
    v.ring(12, 12, 9, width=1.4)
    v.dot(9, 8.5, 3, accent=True)


def clock(v):
    v.ring(12, 12, 9, width=1.5)
    v.stroke([(12, 12), (12, 6)], 1.5)
    v.stroke([(12, 12), (16, 14)], 1.5, accent=True)


def gizmo(v):
    """The move handles: three axes from one point."""
    v.arrow([(7, 17), (7, 3)], 1.5, size=3.4)
    v.arrow([(7, 17), (21, 17)], 1.5, accent=True, size=3.4)
    v.arrow([(7, 17), (2, 22)], 1.5, size=3.0)


def quality(v, level):
    """The simulation's quality: a cloth and as many bars as its level."""
    v.stroke([(2, 5), (6, 3), (10, 5), (14, 3)], 1.5)
    v.stroke([(2, 5), (2, 13)], 1.5)
    v.stroke([(14, 3), (14, 11)], 1.5)
    v.stroke([(2, 13), (6, 11), (10, 13), (14, 11)], 1.5)
    for i in range(level):
        x = 8 + i * 5.3
        v.box(x, 19 - i * 4, x + 3.6, 22.5, accent=True)


def baseline(v):
    small_piece(v, 3, 3, 21, 21, fill=0.12)
    v.dashes([(3, 14), (21, 9)], 1.5, accent=True, dash=3, gap=1.5)


def grain(v):
    small_piece(v, 3, 3, 21, 21, fill=0.12)
    v.arrow([(12, 18), (12, 6)], 1.4, accent=True, size=3.2, both=True)


def allowance(v):
    v.dashes([(2.5, 2.5), (21.5, 2.5), (21.5, 21.5), (2.5, 21.5)], 1.2, accent=True, closed=True)
    small_piece(v, 6, 6, 18, 18)


def offset(v):
    small_piece(v, 3, 3, 21, 21, fill=0.12)
    v.stroke([(7, 9), (17, 9), (17, 17), (7, 17)], 1.3, accent=True, closed=True)
    v.arrow([(4.5, 21), (7, 17.5)], 1.0, accent=True, size=2.2)


def sym_pair(v):
    """Two mirrored halves of a piece and the axis between them."""
    v.stroke([(11, 3), (4, 3), (2, 21), (11, 21)], 1.5)
    v.stroke([(13, 3), (20, 3), (22, 21), (13, 21)], 1.5)
    v.dashes([(12, 2), (12, 22)], 1.3, accent=True)


def unfold(v):
    v.fill([(11, 3), (4, 3), (2, 21), (11, 21)], alpha=0.22)
    v.stroke([(11, 3), (4, 3), (2, 21), (11, 21)], 1.5)
    v.stroke([(12, 2), (12, 22)], 1.5, accent=True)
    v.dashes([(13, 3), (20, 3), (22, 21), (13, 21)], 1.2)


def holed(v):
    """A piece with a hole cut in it."""
    outline = [(3, 3), (10.8, 3), (12, 4.6), (13.2, 3), (21, 3), (21, 21), (3, 21)]
    v.fill(outline, alpha=0.45)
    v.stroke(outline, 1.4, closed=True)
    v.clear([(8, 9), (16, 9), (16, 16), (8, 16)])
    v.stroke([(8, 9), (16, 9), (16, 16), (8, 16)], 1.3, accent=True, closed=True)


def aligned(v, horizontal):
    points = [(4, 12), (9, 12), (15, 12), (20, 12)]
    if not horizontal:
        points = [(y, x) for x, y in points]
    (ax, ay), (bx, by) = points[0], points[-1]
    v.dashes([(ax, ay), (bx, by)], 1.2, accent=True)
    for x, y in points:
        node(v, x, y, 2.0, accent=False)
    if horizontal:
        v.arrow([(12, 21), (12, 15.5)], 1.2, size=2.6)
    else:
        v.arrow([(21, 12), (15.5, 12)], 1.2, size=2.6)


def squiggle(v):
    """A line drawn by hand."""
    points = [(3 + i * 1.5, 13 + 5 * math.sin(i * 0.75)) for i in range(13)]
    v.stroke(points, 1.6)


def polyline(v):
    points = [(3, 18), (8, 7), (14, 15), (20, 5)]
    v.stroke(points, 1.5)
    for x, y in points:
        v.dot(x, y, 1.6, accent=True)


def particles(v):
    for y in (4, 11, 18):
        for x in (4, 11, 18):
            v.dot(x, y, 1.5)
    v.arrow([(4, 21.5), (11, 21.5)], 1.0, accent=True, size=2.2, both=True)


def fold_shape(v):
    """An internal line along which a piece folds."""
    v.fill([(3, 3), (12, 3), (12, 21), (3, 21)], alpha=0.22)
    v.stroke([(3, 3), (21, 3), (21, 21), (3, 21)], 1.4, closed=True)
    v.fill([(12, 3), (21, 3), (12, 21)], alpha=0.55)
    v.stroke([(12, 3), (12, 21)], 1.6, accent=True)


def fold_seam(v):
    """A seam whose two sides fold against each other."""
    v.stroke([(3, 4), (10, 4), (10, 20), (3, 20)], 1.5)
    v.fill([(14, 4), (21, 8), (21, 16), (14, 20)], alpha=0.55)
    v.stroke([(14, 4), (21, 8), (21, 16), (14, 20)], 1.5, closed=True)
    v.dashes([(12, 3), (12, 21)], 1.8, accent=True)


def stress(v, kind):
    """The garment's map: bands of how much it is stressed, stretched or fits."""
    outline = [(8, 3), (3, 6), (5, 10.5), (7, 9.5), (7, 21), (17, 21), (17, 9.5), (19, 10.5), (21, 6), (16, 3),
               (12, 5)]
    v.stroke(outline, 1.4, closed=True)
    if kind == "stress":
        v.box(7.5, 10, 16.5, 13, accent=True)
        v.box(7.5, 15, 16.5, 17, accent=True, alpha=0.55)
    elif kind == "strain":
        # The cloth pulled apart: arrows out of its middle, across and down.
        v.arrow([(10, 14), (2.5, 14)], 1.7, accent=True, size=3.4)
        v.arrow([(14, 14), (21.5, 14)], 1.7, accent=True, size=3.4)
        v.box(11, 12.5, 13, 15.5, accent=True)
    else:
        for x, y in ((9.5, 11), (14.5, 11), (12, 15), (9.5, 18.5), (14.5, 18.5)):
            v.dot(x, y, 1.4, accent=True)


def tree(v):
    """The object browser's tree of rows."""
    v.box(3, 3, 8, 7)
    v.stroke([(5.5, 7), (5.5, 18.5)], 1.1)
    for y in (12, 18.5):
        v.stroke([(5.5, y), (10, y)], 1.1)
        v.box(10, y - 2, 21, y + 2, accent=(y == 12))


def sliders(v):
    """The property editor's rows of sliders."""
    for y, x in ((5, 15), (12, 8), (19, 12)):
        v.stroke([(3, y), (21, y)], 1.3)
        v.box(x - 1.8, y - 2.8, x + 1.8, y + 2.8, accent=True)


def timeline(v):
    v.stroke([(2.5, 5), (21.5, 5), (21.5, 19), (2.5, 19)], 1.3, closed=True)
    v.box(5, 9, 13, 11.5)
    v.box(9, 13.5, 19, 16)
    v.stroke([(15, 3), (15, 21)], 1.5, accent=True)


def shelf(v):
    """The library: books on a shelf."""
    v.stroke([(2, 21), (22, 21)], 1.5)
    for x, top in ((3, 6), (7.5, 4), (12, 7)):
        v.stroke([(x, 20), (x, top), (x + 3, top), (x + 3, 20)], 1.3, closed=True)
    v.fill([(16, 20), (18.5, 6), (21.5, 6.5), (19, 20.5)], accent=True)


def uv(v):
    """The UV guide: a checked square that the texture follows."""
    v.stroke([(3, 3), (21, 3), (21, 21), (3, 21)], 1.4, closed=True)
    for i in range(3):
        for j in range(3):
            if (i + j) % 2 == 0:
                v.box(3 + 6 * i, 3 + 6 * j, 9 + 6 * i, 9 + 6 * j, alpha=0.6)
    v.text("UV", 12, 12, 1.3, accent=True)


def dart(v):
    small_piece(v, 3, 3, 21, 21, fill=0.12)
    v.stroke([(8, 21), (12, 10), (16, 21)], 1.5, accent=True)


def bond(v):
    """A bonded strip along a piece's edge."""
    v.fill([(3, 4), (21, 4), (21, 20), (3, 20)], alpha=0.22)
    v.stroke([(3, 4), (21, 4), (21, 20), (3, 20)], 1.4, closed=True)
    v.box(3, 4, 21, 8.5, accent=True, alpha=0.8)
    v.dashes([(3, 11), (21, 11)], 1.1, accent=True)


def chalk(v):
    """A chalk line drawn over the garment's surface."""
    v.stroke([(3, 5), (21, 5), (21, 20), (3, 20)], 1.2, closed=True, alpha=0.7)
    v.dashes([(4, 16), (8, 11), (13, 13), (17, 8), (20, 9)], 1.8, accent=True, dash=1.8, gap=1.2)


def threads(v):
    v.stroke([(3, 3), (8, 3), (8, 21), (3, 21)], 1.5)
    v.stroke([(21, 3), (16, 3), (16, 21), (21, 21)], 1.5)
    for y in (5.5, 10, 14.5, 19):
        v.stroke([(8, y), (16, y + 2)], 1.2, accent=True)


def pressure(v):
    """A piece pressed against the body: the points where it touches."""
    v.arc(12, 23, 11, 200, 340, 1.5)
    for x, y in ((5, 15.5), (12, 12), (19, 15.5)):
        v.dot(x, y, 1.8, accent=True)
    v.stroke([(3, 6), (21, 6)], 1.5)
    for x in (6, 12, 18):
        v.arrow([(x, 6), (x, 10)], 1.0, size=2.2)


def arrangement_points(v):
    """The avatar with the points on which pieces are placed."""
    avatar(v)
    for x, y in ((3, 10), (21, 10), (12, 11), (3, 17), (21, 17)):
        v.dot(x, y, 1.6, accent=True)


def bounds(v):
    """The avatar inside its bounding volumes."""
    avatar(v)
    v.ring(12, 11, 10, 5.5, width=1.1, accent=True)
    v.ring(12, 19, 6, 2.5, width=1.1, accent=True)


def height(v):
    avatar(v.inner(0.9, 0, 1))
    v.stroke([(18, 1.5), (23, 1.5)], 1.1, accent=True)
    v.stroke([(18, 21.5), (23, 21.5)], 1.1, accent=True)
    v.arrow([(20.5, 11), (20.5, 2)], 1.1, accent=True, size=2.4)
    v.arrow([(20.5, 11), (20.5, 21)], 1.1, accent=True, size=2.4)


def avatar_tape(v):
    """An avatar tape: a band around the dress form."""
    torso(v)
    v.stroke([(5.5, 11), (12, 13.5), (18.5, 11)], 2.2, accent=True)


def wire(v, figure):
    """A figure drawn as its mesh: its surface cut into cells."""
    figure(v)
    v.picture.erasing = True
    for t in (5.5, 9.5, 13.5, 17.5):
        v.stroke([(t, 1), (t, 23)], 1.3)
        v.stroke([(1, t), (23, t)], 1.3)
    v.picture.erasing = False


def monochrome(figure_outline):
    def draw(v):
        v.fill(figure_outline)
        v.stroke(figure_outline, 1.4, closed=True)
    return draw


SHIRT = [(8, 3), (3, 6), (5, 10.5), (7, 9.5), (7, 21), (17, 21), (17, 9.5), (19, 10.5), (21, 6), (16, 3), (12, 5)]


def textured_garment(v, thick=False):
    v.stroke(SHIRT, 2.6 if thick else 1.4, closed=True)
    for i, y in enumerate((9, 12.5, 16, 19.5)):
        v.stroke([(8.2 + (i % 2) * 1.5, y), (15.8, y - 1.5)], 1.0, accent=True)
    if thick:
        v.stroke([(7, 21.5), (17, 21.5)], 1.2)


def transparent_garment(v):
    """The body seen through the garment: its torso solid inside the dashed shirt."""
    v.fill(SHIRT, alpha=0.3)
    v.dashes(SHIRT, 1.3, closed=True)
    v.dot(12, 8.6, 2.2, accent=True)
    v.fill([(9.4, 11.5), (14.6, 11.5), (14, 20), (10, 20)], accent=True)


def textured_avatar(v):
    avatar(v)
    v.picture.erasing = True
    for y in (10.5, 13):
        v.stroke([(8, y), (16, y)], 0.8)
    v.picture.erasing = False
    v.stroke([(9, 20.5), (15, 20.5)], 1.0, accent=True)


def mono_avatar(v):
    """The avatar in one colour: the figure cut out of a disc."""
    v.dot(12, 12.5, 10.5)
    v.picture.erasing = True
    avatar(v)
    v.picture.erasing = False
    v.ring(12, 12.5, 10.5, width=1.0)


def double_sided(v):
    v.fill([(3, 5), (12, 3), (12, 19), (3, 21)], alpha=0.8)
    v.stroke([(3, 5), (12, 3), (21, 5), (21, 21), (12, 19), (3, 21)], 1.4, closed=True)
    v.stroke([(12, 3), (12, 19)], 1.2)
    v.fill([(12, 3), (21, 5), (21, 21), (12, 19)], accent=True, alpha=0.6)


def fps(v):
    v.text("FPS", 12, 12, 1.8)
    v.stroke([(3, 19), (21, 19)], 1.5, accent=True)


def one_to_one(v):
    v.text("1:1", 12, 12, 2.0)
    v.stroke([(3, 3), (21, 3), (21, 21), (3, 21)], 1.2, closed=True, accent=True)


def screen(v):
    v.stroke([(2.5, 4), (21.5, 4), (21.5, 17), (2.5, 17)], 1.5, closed=True)
    v.stroke([(8, 21), (16, 21)], 1.5)
    v.stroke([(12, 17), (12, 21)], 1.5)


def multiview(v):
    for x, y in ((3, 3), (13, 3), (3, 13), (13, 13)):
        v.stroke([(x, y), (x + 8, y), (x + 8, y + 8), (x, y + 8)], 1.3, closed=True)
    avatar(v.inner(0.3, 4.3, 4))
    avatar(v.inner(0.3, 14.3, 4))
    avatar(v.inner(0.3, 4.3, 14))
    avatar(v.inner(0.3, 14.3, 14))


def free_view(v):
    """The camera moving freely around the scene."""
    avatar(v.inner(0.7, 3.6, 4))
    v.arc(12, 14, 10, 200, 340, 1.4, accent=True, ry=4)
    v.head(21.3, 11.5, -60, 3.2, accent=True)


def film_camera(v):
    v.box(3, 8, 15, 18)
    v.fill([(15, 13), (21, 8.5), (21, 17.5)])
    v.ring(6, 5, 2.5, width=1.2, accent=True)
    v.ring(12, 5, 2.5, width=1.2, accent=True)


def photo(v):
    """The snapshot of the 3D window: a camera for photographs."""
    v.fill([(2.5, 7), (7, 7), (8.5, 4), (15.5, 4), (17, 7), (21.5, 7), (21.5, 20), (2.5, 20)], alpha=0.22)
    v.stroke([(2.5, 7), (7, 7), (8.5, 4), (15.5, 4), (17, 7), (21.5, 7), (21.5, 20), (2.5, 20)], 1.4, closed=True)
    v.ring(12, 13, 4.2, width=1.5, accent=True)


def camera_transform(v):
    """The camera's place and turn: the camera on the move handles' axes."""
    v.arrow([(9, 16), (9, 2.5)], 1.4, size=3.2)
    v.arrow([(9, 16), (22, 16)], 1.4, size=3.2)
    v.arc(9, 16, 9, 200, 250, 1.3, accent=True)
    v.box(2, 17.5, 9, 22.5)
    v.fill([(9, 20), (13, 17.5), (13, 22.5)])


def converted(source, result):
    """A shape made into another: the first small at the left, the arrow, the result at the right."""
    def draw(v):
        source(v.inner(0.5, 0, 1))
        v.arrow([(10, 12), (14.5, 12)], 1.4, accent=True, size=3)
        result(v.inner(0.5, 12, 6))
    return draw


def dashed_piece(v):
    v.dashes([(4, 3), (10.5, 3), (12, 5), (13.5, 3), (20, 3), (18, 21), (6, 21)], 1.8, closed=True, dash=2.5)


def dashed_internal(v):
    small_piece(v, 3, 3, 21, 21, fill=0)
    v.dashes([(7, 9), (17, 9), (15, 17), (9, 17)], 1.8, accent=True, closed=True, dash=2.5)


def selected(subject):
    """The subject inside a dashed selection frame: the selected ones only."""
    def draw(v):
        subject(v.inner(0.8, 2.4, 2.4))
        v.dashes([(1, 1), (23, 1), (23, 23), (1, 23)], 1.1, closed=True, dash=1.8, gap=1.4)
    return draw


def toolbars(window_picture):
    """The tool bars of one window: a strip of buttons over what the window shows."""
    def draw(v):
        for x in (2, 9, 16):
            v.stroke([(x, 2), (x + 6, 2), (x + 6, 8), (x, 8)], 1.2, closed=True)
        window_picture(v.inner(0.55, 5.4, 10.5))
    return draw


def format_picture(label, glyph):
    """A kind of file by its name above what is done with it."""
    def draw(v):
        v.text(label, 12, 5, 1.5 if len(label) <= 3 else 1.15)
        glyph(v, 12, 16.5)
    return draw


def selected_export(v, x, y):
    v.dashes([(x - 8, y - 5.5), (x - 1, y - 5.5), (x - 1, y + 5.5), (x - 8, y + 5.5)], 1.1, accent=True,
             closed=True)
    v.arrow([(x - 4, y), (x + 7, y)], 1.8, accent=True, size=3.6)


def language(code):
    def draw(v):
        v.text(code, 12, 10.5, 2.4)
        v.stroke([(5, 20), (19, 20)], 1.6, accent=True)
    return draw


def manual(code):
    """A book under its language's code, the code large enough to be read at the menu's size."""
    def draw(v):
        book(v.inner(0.62, 4.6, 10.6))
        v.text(code, 12, 5, 1.9, accent=True)
    return draw


def caption(text, cell=1.5):
    def draw(v):
        v.stroke([(2, 3), (22, 3), (22, 16), (12, 16), (7, 21), (8, 16), (2, 16)], 1.4, closed=True)
        v.text(text, 12, 9.5, cell, accent=True)
    return draw


def rotation(clockwise, degrees):
    """A turn of the piece by its angle."""
    def draw(v):
        if clockwise:
            v.arc(12, 12, 9, 200, 470, 1.6)
            v.head(12 + 9 * math.cos(math.radians(470)) + 2.4, 12 + 9 * math.sin(math.radians(470)) + 0.2, 0 + 160,
                   3.8)
        else:
            v.arc(12, 12, 9, 70, 340, 1.6)
            v.head(12 + 9 * math.cos(math.radians(70)) - 2.4, 12 + 9 * math.sin(math.radians(70)) + 0.2, 20, 3.8)
        v.text(degrees, 12, 12, 1.5, accent=True)
    return draw


def point_on_end(start):
    """A line and the point added at one of its ends."""
    def draw(v):
        v.stroke([(3, 16), (21, 16)], 1.5)
        x = 4.5 if start else 19.5
        node(v, x, 16, 2.2, accent=False)
        v.stroke([(x - 3.5, 6), (x + 3.5, 6)], 1.8, accent=True)
        v.stroke([(x, 2.5), (x, 9.5)], 1.8, accent=True)
    return draw


def toggled_bar(tool, mark):
    """The tool bar of the tool with a mark."""
    return lambda v: toolbar(v, tool)


def window_of(inner):
    def draw(v):
        window(v)
        inner(v.inner(0.55, 5.4, 8.6))
    return draw


def gizmo_space(badge):
    return badged(gizmo, badge)


def b_globe(v, x, y):
    globe(v.marks().inner(0.55, x - 6.6, y - 6.6))


def b_cube(v, x, y):
    box3d(v.marks().inner(0.55, x - 6.6, y - 6.6))


def b_screen(v, x, y):
    screen(v.marks().inner(0.55, x - 6.6, y - 6.6))


def b_magnet(v, x, y):
    magnet(v.marks().inner(0.55, x - 6.6, y - 6.6))


def b_bars(v, x, y):
    for i in range(3):
        v.box(x - 5 + i * 3.8, y + 5 - (i + 1) * 3.2, x - 2.6 + i * 3.8, y + 5, accent=True)


def b_angle(v, x, y):
    v.stroke([(x - 5, y + 5), (x + 5.5, y + 5)], 1.5, accent=True)
    v.stroke([(x - 5, y + 5), (x + 3, y - 5)], 1.5, accent=True)
    v.arc(x - 5, y + 5, 6, -52, 0, 1.2, accent=True)


def b_select_all(v, x, y):
    v.dashes([(x - 5.5, y - 5.5), (x + 5.5, y - 5.5), (x + 5.5, y + 5.5), (x - 5.5, y + 5.5)], 1.2, accent=True,
             closed=True, dash=1.8, gap=1.2)
    v.box(x - 2.5, y - 2.5, x + 2.5, y + 2.5, accent=True)


def b_render(v, x, y):
    sphere(v.marks().inner(0.5, x - 6, y - 6))


def b_sketch(v, x, y):
    points = [(x - 5.5 + i, y + 3 * math.sin(i * 0.8)) for i in range(12)]
    v.stroke(points, 1.4, accent=True)


def b_web(v, x, y):
    globe(v.marks().inner(0.58, x - 7, y - 7))


def b_pin(v, x, y):
    v.stroke([(x - 1.5, y + 1.5), (x - 5.5, y + 5.5)], 1.4, accent=True)
    v.dot(x + 1, y - 1, 3.6, accent=True)


def b_grid(v, x, y):
    grid(v.marks().inner(0.5, x - 6, y - 6))


class CanvasView:
    """A view that the drawings of make_menu_icons (which draw on a canvas in pixels) can draw on."""

    def __init__(self, v):
        self.v = v

    def polygon(self, points, colour, alpha=1.0):
        self.v.picture.polygon(self.v._p(points), colour, alpha)

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour, alpha)

    def line(self, points, width, colour, alpha=1.0, closed=False):
        self.v.picture.line(self.v._p(points), self.v._w(width), colour, alpha, closed)

    def ellipse(self, cx, cy, rx, ry, colour, width=None, alpha=1.0):
        (x, y), = self.v._p([(cx, cy)])
        self.v.picture.ellipse(x, y, rx * self.v.scale, ry * self.v.scale, colour,
                               None if width is None else self.v._w(width), alpha)

    def arc(self, cx, cy, r, start, end, width, colour):
        steps = max(8, int(abs(end - start) / 10))
        self.line([(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                    cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)],
                  width, colour)

    def dashed(self, points, width, colour, dash=2.0, gap=1.6):
        self.v.dashes(points, width, closed=True, dash=dash, gap=gap)


def menu_drawing(draw):
    """One of make_menu_icons' tool drawings in the view's main colour."""
    return lambda v: draw(CanvasView(v), v.body)


import make_menu_icons as tools  # noqa: E402

simulate_glyph = menu_drawing(tools.simulate)
select_glyph = menu_drawing(tools.select)
press_glyph = menu_drawing(tools.press)


def basting(v):
    """Long temporary stitches holding two pieces."""
    v.stroke([(3, 4), (10, 4), (10, 20), (3, 20)], 1.5)
    v.stroke([(21, 4), (14, 4), (14, 20), (21, 20)], 1.5)
    for y in (6, 12, 18):
        v.stroke([(7, y), (17, y + 1.5)], 1.5, accent=True)


def seam_taping(v):
    """A tape laid over a seam, its roll at the end."""
    v.stroke([(3, 8), (10, 8), (10, 21), (3, 21)], 1.5)
    v.stroke([(21, 8), (14, 8), (14, 21), (21, 21)], 1.5)
    v.box(8, 8, 16, 22, accent=True)
    v.ring(12, 4.5, 5, 3, width=1.5)
    v.stroke([(7, 4.5), (8, 8)], 1.3)
    v.stroke([(17, 4.5), (16, 8)], 1.3)


def floppy(v):
    """The disk of saving in place."""
    outline = [(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)]
    v.fill(outline, alpha=0.22)
    v.stroke(outline, 1.5, closed=True)
    v.box(7, 3, 16, 9)
    v.picture.erasing = True
    v.box(12.5, 4.2, 14.5, 7.8)
    v.picture.erasing = False
    v.box(6.5, 13, 17.5, 19, accent=True)


def floppies(v):
    """Every open file saved in place."""
    floppy(v.inner(0.78, 5.3, 0))
    v.clear([(0, 4.5), (18.2, 4.5), (18.2, 24), (0, 24)])
    floppy(v.inner(0.78, 0, 5.3))


def scissors(v):
    v.ring(7, 17, 3.6, width=1.6)
    v.ring(17, 17, 3.6, width=1.6)
    v.stroke([(9.2, 14.2), (18.5, 2.5)], 1.8)
    v.stroke([(14.8, 14.2), (5.5, 2.5)], 1.8)
    v.dot(12, 11.2, 1.2, accent=True)


def b_side(v, x, y):
    """Folded into the side bar: an arrow to a bar at the right."""
    v.stroke([(x + 5, y - 5.5), (x + 5, y + 5.5)], 1.8, accent=True)
    v.arrow([(x - 5.5, y), (x + 2.5, y)], 1.7, accent=True, size=3.6)


def balloons(v):
    """The comments panel: a list of comment balloons."""
    for y in (2, 12.5):
        v.stroke([(3, y), (21, y), (21, y + 6.5), (9, y + 6.5), (5.5, y + 9.5), (6, y + 6.5), (3, y + 6.5)], 1.3,
                 closed=True)
        v.stroke([(6.5, y + 3.3), (17.5, y + 3.3)], 1.1, accent=True)


PANELS = {"object_browser": tree, "property_editor": sliders, "comments": balloons, "animation_editor": timeline,
          "library": shelf}


# ---- the 2D and 3D tools ----------------------------------------------------------------------------
def piece_points(v):
    piece(v)
    for x, y in ((4, 3), (20, 3), (18, 21), (6, 21)):
        node(v, x, y, 1.8)


def transform_box(v):
    small_piece(v, 6, 6, 18, 18)
    v.dashes([(3, 3), (21, 3), (21, 21), (3, 21)], 1.0, closed=True)
    for x in (3, 12, 21):
        for y in (3, 12, 21):
            if (x, y) != (12, 12):
                v.box(x - 1.6, y - 1.6, x + 1.6, y + 1.6, accent=True)


def curvature(v):
    """A line pulled into a curve."""
    v.dashes([(3, 19), (21, 19)], 1.0)
    points = [(3 + 18 * t, 19 - 28 * t * (1 - t)) for t in [i / 12 for i in range(13)]]
    v.stroke(points, 1.6)
    v.arrow([(12, 15), (12, 4.5)], 1.3, accent=True, size=3)


def add_point(v):
    v.stroke([(3, 18), (21, 18)], 1.5)
    node(v, 3.5, 18, 1.8, accent=False)
    node(v, 20.5, 18, 1.8, accent=False)
    node(v, 12, 18, 2.4)
    v.stroke([(12, 3), (12, 12)], 1.8, accent=True)
    v.stroke([(7.5, 7.5), (16.5, 7.5)], 1.8, accent=True)


def round_corner(v):
    v.stroke([(3, 21), (3, 12)], 1.5)
    v.arc(12, 12, 9, 180, 270, 1.5)
    v.stroke([(12, 3), (21, 3)], 1.5)
    v.dashes([(3, 12), (3, 3), (12, 3)], 1.0, accent=True)
    v.arrow([(5, 5), (8.5, 8.5)], 1.2, accent=True, size=2.6)


def polygon_shape(v, inner=False):
    points = [(12, 3), (21, 10), (17.5, 21), (6.5, 21), (3, 10)]
    if inner:
        small_piece(v, 2, 2, 22, 22, width=1.0, fill=0)
        points = [(12, 7), (17.5, 11), (15.5, 17.5), (8.5, 17.5), (6.5, 11)]
    v.stroke(points, 1.5, closed=True)
    for x, y in points:
        node(v, x, y, 1.6)


def rectangle_shape(v, inner=False):
    x0, y0, x1, y1 = (7, 8, 17, 17) if inner else (3, 5, 21, 19)
    if inner:
        small_piece(v, 2, 2, 22, 22, width=1.0, fill=0)
    v.stroke([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 1.5, closed=True)
    # The drag from corner to corner that draws it, as the circle shows its radius.
    v.stroke([(x0 + 2, y0 + 2), (x1 - 2, y1 - 2)], 1.0, accent=True)
    for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1)):
        node(v, x, y, 1.6)


def circle_shape(v, inner=False):
    r = 5 if inner else 8.5
    if inner:
        small_piece(v, 2, 2, 22, 22, width=1.0, fill=0)
    v.ring(12, 12.5, r, width=1.5)
    node(v, 12, 12.5, 1.4)
    v.stroke([(12, 12.5), (12 + r, 12.5)], 1.0, accent=True)


def trace(v):
    v.dashes([(4, 3), (10.5, 3), (12, 5), (13.5, 3), (20, 3), (18, 21), (6, 21)], 1.4, closed=True)
    pencil(v, 12, 13, 11)


def edge_pair(v):
    v.stroke([(3, 3), (3, 21)], 1.5)
    v.stroke([(21, 3), (21, 21)], 1.5)
    for x, y in ((3, 3), (3, 21), (21, 3), (21, 21)):
        node(v, x, y, 1.6, accent=False)


def segment_sewing(v):
    edge_pair(v)
    v.dashes([(4.5, 4), (19.5, 4)], 1.3, accent=True)
    v.dashes([(4.5, 20), (19.5, 20)], 1.3, accent=True)
    v.arrow([(6, 12), (18, 12)], 1.3, accent=True, size=3, both=True)


def free_sewing(v):
    v.stroke([(3, 3), (3, 21)], 1.5)
    v.stroke([(21, 3), (21, 21)], 1.5)
    for y0, y1 in ((7, 10), (16, 13)):
        node(v, 3, y0, 1.6)
        node(v, 21, y1, 1.6)
        v.dashes([(5, y0), (12, (y0 + y1) / 2 + (3 if y0 < y1 else -3)), (19, y1)], 1.3, accent=True)


def one_to_n(v, free):
    v.stroke([(3, 3), (3, 21)], 1.5)
    v.stroke([(21, 2), (21, 10.5)], 1.5)
    v.stroke([(21, 13.5), (21, 22)], 1.5)
    if free:
        v.dashes([(4.5, 8), (12, 5), (19.5, 6)], 1.3, accent=True)
        v.dashes([(4.5, 16), (12, 19), (19.5, 18)], 1.3, accent=True)
    else:
        v.arrow([(4.5, 12), (19.5, 6)], 1.3, accent=True, size=2.8)
        v.arrow([(4.5, 12), (19.5, 18)], 1.3, accent=True, size=2.8)
    node(v, 3, 12, 1.8)


def tack(v):
    """Two pieces held at one point by a cross stitch."""
    small_piece(v, 2, 3, 12, 21)
    small_piece(v, 12, 3, 22, 21)
    v.stroke([(9, 9), (15, 15)], 2.0, accent=True)
    v.stroke([(15, 9), (9, 15)], 2.0, accent=True)


def tack_on_avatar(v):
    avatar(v.inner(0.9, -1, 1.5))
    v.stroke([(14.5, 6.5), (21.5, 13.5)], 2.0, accent=True)
    v.stroke([(21.5, 6.5), (14.5, 13.5)], 2.0, accent=True)


def segment_topstitch(v):
    v.stroke([(3, 20), (21, 20)], 1.5)
    node(v, 4, 20, 1.6, accent=False)
    node(v, 20, 20, 1.6, accent=False)
    v.dashes([(4, 15), (20, 15)], 1.5, accent=True, dash=2.2, gap=1.4)
    v.stroke([(3, 4), (21, 4)], 1.0)


def free_topstitch(v):
    v.stroke([(3, 20), (21, 20)], 1.5)
    v.dashes([(4, 15), (8, 9), (13, 12), (18, 5)], 1.5, accent=True, dash=2.2, gap=1.4)
    node(v, 4, 15, 1.6)
    node(v, 18, 5, 1.6)


def seam_line_topstitch(v):
    seam(v)
    v.dashes([(7.5, 4), (7.5, 20)], 1.3, accent=True, dash=1.6, gap=1.2)
    v.dashes([(16.5, 4), (16.5, 20)], 1.3, accent=True, dash=1.6, gap=1.2)


def create_piping(v):
    piping(v)


def linear_tape(v):
    torso(v)
    v.stroke([(6, 17), (17.5, 5)], 2.2, accent=True)


def circumference_tape(v):
    avatar_tape(v)


def fasten_button(v):
    buttonhole(v.inner(1, 0, 5))
    button(v, 12, 9, 6)


def texture_move(v):
    texture(v.inner(0.85, 0, 0))
    b_move(v, 17, 17)


def seam_taping_tool(v):
    seam_taping(v)


def free_pen(v):
    squiggle(v.inner(0.9, 0, -2))
    pencil(v, 13, 21, 11)


def poly_pen(v):
    polyline(v.inner(0.9, 0, -2))
    pencil(v, 13, 21, 11)


def sketch_edit(v):
    squiggle(v.inner(0.75, 0, 0))
    b_pointer(v, 18, 17)


# ---- the pictures ----------------------------------------------------------------------------------
# The menu entries' pictures (Menu/<name>.png), grouped by the menu that shows them.
MENU_PICTURES = {
    # File > Open
    "open_garment": badged(garment, b_open),
    "open_textile_coordination": format_picture("TCO", b_open),
    "open_project": badged(project, b_open),
    "open_pattern": badged(piece, b_open),
    "open_avatar": badged(avatar, b_open),
    "open_pose": badged(pose, b_open),
    "open_motion": badged(motion, b_open),
    "open_camera_projection": badged(camera, b_open),
    "open_camera_transformation": badged(camera_transform, b_open),
    # File > Add
    "add_garment": badged(garment, b_plus),
    "add_pattern": badged(piece, b_plus),
    "add_avatar": badged(avatar, b_plus),
    # File > Save As
    "save_garment": badged(garment, b_save),
    "save_project": badged(project, b_save),
    "save_pattern": badged(piece, b_save),
    "save_textile_coordination": format_picture("TCO", b_save),
    "save_avatar": badged(avatar, b_save),
    "save_pose": badged(pose, b_save),
    "save_motion": badged(motion, b_save),
    "save_camera_projection": badged(camera, b_save),
    "save_camera_transformation": badged(camera_transform, b_save),
    "save_textures": badged(texture, b_save),
    # File > Import, Import (Add), Export
    "import_dxf": format_picture("DXF", b_import),
    "import_obj": format_picture("OBJ", b_import),
    "import_collada": format_picture("DAE", b_import),
    "import_fbx": format_picture("FBX", b_import),
    "import_animation": badged(cache, b_import),
    "import_maya_cache": format_picture("MC", b_import),
    "import_point_cache": format_picture("PC2", b_import),
    "import_mdd": format_picture("MDD", b_import),
    "import_mdd_max": format_picture("MAX", b_import),
    "add_dxf": format_picture("DXF", b_plus),
    "add_obj": format_picture("OBJ", b_plus),
    "obj_to_garment": badged(garment, b_text("OBJ"), 0.7),
    "add_collada": format_picture("DAE", b_plus),
    "export_dxf": format_picture("DXF", b_export),
    "export_obj": format_picture("OBJ", b_export),
    "export_obj_selected": format_picture("OBJ", selected_export),
    "export_fbx": format_picture("FBX", b_export),
    "export_lxo": format_picture("LXO", b_export),
    "export_animation": badged(cache, b_export),
    "export_maya_cache": format_picture("MC", b_export),
    "export_point_cache": format_picture("PC2", b_export),
    "export_mdd": format_picture("MDD", b_export),
    "export_mdd_max": format_picture("MAX", b_export),
    "export_obj_sequence": format_picture("SEQ", b_export),
    # File > Snapshot, Video Capture, Print, Garment Info
    "multiview_snapshot": badged(multiview, b_snapshot),
    "turntable_video": badged(stage, b_video),
    "free_view_video": badged(free_view, b_video),
    "turntable_web": badged(stage, b_web),
    "multiview_print": badged(multiview, b_print),
    "garment_info": badged(garment, b_info),
    # Edit
    "delete": trash,
    # 3D Garment
    "delete_all_pins": badged(lambda v: (pin(v.inner(0.8, 0, 4)), pin(v.inner(0.8, 6, -1))), b_cross_all),
    "attach_pin": badged(pin, b_link),
    "detach_pin": badged(pin, b_unlink),
    "pattern_heading": badged(piece, b_cube),
    "freeze_pattern": badged(piece, b_freeze),
    "unfreeze_pattern": badged(piece, b_thaw),
    "arrangement_heading": wrap,
    "reset_2d_arrangement_selected": badged(lambda v: (small_piece(v, 3, 8, 11, 20), v.dashes([(1, 6), (13, 6), (13, 22), (1, 22)], 1.0, closed=True), small_piece(v, 15, 8, 22, 20, fill=0)), b_reset),
    "reset_3d_arrangement_selected": badged(lambda v: (wrap(v), v.dashes([(1, 2), (23, 2), (23, 23), (1, 23)], 1.0, closed=True)), b_reset),
    "flip_arrangement_horizontally": badged(wrap, b_flip_h),
    "flip_arrangement_vertically": badged(wrap, b_flip_v),
    "reverse_arrange_horizontally": badged(arrangement_points, b_flip_h),
    "reverse_arrange_vertically": badged(arrangement_points, b_flip_v),
    "flip_wrap_direction": badged(wrap, b_swap),
    "superimpose_under": badged(lambda v: layers(v, marked="back"), b_down),
    "superimpose_over": badged(lambda v: layers(v, marked="front"), b_up),
    "superimpose_side": badged(pieces, b_swap),
    # 2D Pattern
    "convert_to_curve_point": badged(curve, b_swap),
    "convert_to_segment_point": badged(polyline, b_swap),
    "offset_as_internal_line": offset,
    "unfold": unfold,
    "mirror_paste": badged(clipboard, b_flip_h),
    "copy_as_pattern": badged(piece, b_copy),
    "copy_as_internal_shape": badged(internal, b_copy),
    "layer_clone": badged(layers, b_copy),
    "cut_pattern": badged(piece, b_scissors),
    "cut_and_sew": badged(seam, b_scissors),
    "symmetric_merge": badged(sym_pair, b_link),
    "remove_symmetry": badged(sym_pair, b_unlink),
    "symmetric_paste": badged(clipboard, b_link),
    "flip_pattern_horizontally": badged(piece, b_flip_h),
    "flip_pattern_vertically": badged(piece, b_flip_v),
    "rotate_clockwise_45": rotation(True, "45"),
    "rotate_clockwise_90": rotation(True, "90"),
    "rotate_counter_clockwise_45": rotation(False, "45"),
    "rotate_counter_clockwise_90": rotation(False, "90"),
    "bring_forward": badged(order, b_up),
    "bring_to_front": badged(order, b_top),
    "send_backward": badged(lambda v: order(v, marked=0), b_down),
    "send_to_back": badged(lambda v: order(v, marked=0), b_bottom),
    "delete_all_baselines": badged(baseline, b_cross_all),
    "trace_as_pattern": converted(dashed_piece, piece),
    "trace_as_internal_shape": converted(dashed_internal, internal),
    "lock_patterns": badged(piece, b_lock),
    "lock_internal_lines": badged(internal, b_lock),
    # Sewing
    "reverse_sewing": badged(seam, b_swap),
    "activate_sewing": badged(seam, b_power),
    "deactivate_sewing": badged(seam, b_power_off),
    "activate_all_sewing": badged(seams, b_power),
    "add_point_on_start": point_on_end(True),
    "add_point_on_end": point_on_end(False),
    "new_topstitch_style": badged(topstitch, b_plus),
    # Materials
    "reset_fabric": badged(fabric, b_reset),
    "new_fabric": badged(fabric, b_plus),
    "delete_texture": badged(texture, b_cross),
    "flip_texture_horizontally": badged(texture, b_flip_h),
    "flip_texture_vertically": badged(texture, b_flip_v),
    "refresh_textures": badged(texture, b_refresh),
    "duplicate_graphic_symmetric": badged(graphic, b_flip_h),
    # Avatar
    "delete_all_avatars": badged(avatars, b_cross_all),
    "delete_all_props": badged(box3d, b_cross_all),
    "deactivate_avatar": badged(avatar, b_power_off),
    "fit_avatar_tapes": badged(avatar_tape, b_fit),
    "avatar_size_loader": badged(tape_measure, b_open),
    "reset_joints": badged(skeleton, b_reset),
    "avatar_properties": badged(avatar, b_gear),
    "create_body_model": badged(mesh, b_star),
    # Animation
    "frame_stepping": badged(film, b_play),
    "real_time": badged(clock, b_play),
    # Render
    "render": sphere,
    # Display > Viewpoint
    "view_front": lambda v: box3d(v, "front"),
    "view_back": lambda v: box3d(v, "back"),
    "view_left": lambda v: box3d(v, "left"),
    "view_right": lambda v: box3d(v, "right"),
    "view_top": lambda v: box3d(v, "top"),
    "view_bottom": lambda v: box3d(v, "bottom"),
    "view_three_quarter": lambda v: box3d(v, "corner"),
    "view_one_to_one": one_to_one,
    "focus_zoom": badged(avatar, b_zoom),
    "zoom_extents_patterns": badged(pieces, b_fit),
    # Display > 3D Garment
    "hide_pattern": badged(piece, b_hidden),
    "show_all_patterns": badged(pieces, b_eye),
    "show_pattern_names_3d": badged(garment, b_text("AB")),
    # Display > 2D Pattern
    "show_pattern_name": badged(piece, b_text("AB")),
    "show_annotation": badged(memo, b_eye),
    "show_baseline": badged(baseline, b_eye),
    "show_line_length": badged(segment, b_length),
    "show_mesh": badged(mesh, b_eye),
    "show_picking_point": badged(lambda v: (v.stroke([(3, 12), (21, 12)], 1.0), v.stroke([(12, 3), (12, 21)], 1.0), node(v, 12, 12, 3.2, filled=False)), b_eye),
    "show_grainline": badged(grain, b_eye),
    "show_seam_allowance": badged(allowance, b_eye),
    # Display > Sewing
    "show_sewing_lengths": badged(seam, b_length),
    "show_sewing": badged(selected(seam), b_eye),
    "hide_sewing": badged(selected(seam), b_hidden),
    "show_all_sewing": badged(seams, b_eye),
    # Display > Avatar
    "hide_avatar": badged(avatar, b_hidden),
    "show_all_avatars": badged(avatars, b_eye),
    # Display > Materials
    "double_sided": double_sided,
    "show_all_pipings": badged(piping, b_eye),
    # Display > Garment rendering style (the style panel's are the IconIn3D sets)
    "fit_map": lambda v: stress(v, "fit"),
    # Display
    "format_background": badged(landscape, b_gear),
    "show_3d_grid": badged(lambda v: (v.stroke([(2, 20), (22, 20), (18, 8), (6, 8)], 1.2, closed=True), [v.stroke([(2 + 5 * i, 20), (6 + 3 * i, 8)], 1.0) for i in range(1, 4)], v.stroke([(4, 14), (20, 14)], 1.0)), b_eye),
    "show_2d_grid": badged(grid, b_eye),
    "show_shadow": shadow,
    "show_print_grid": badged(grid, b_print),
    "show_light": bulb,
    "show_wind": wind,
    "show_camera": badged(camera, b_eye),
    "show_frame_rate": fps,
    "show_window_size": badged(screen, b_length),
    "sketch_filter": badged(garment, b_pencil),
    # Display > Toolbars
    "toolbar_simulation": lambda v: toolbar(v, simulate_glyph),
    "toolbar_select": lambda v: toolbar(v, select_glyph),
    "toolbar_basting": lambda v: toolbar(v, tack),
    "toolbar_arrangement": lambda v: toolbar(v, arrangement_points),
    "toolbar_motion": lambda v: toolbar(v, motion),
    "toolbar_measurement": lambda v: toolbar(v, ruler),
    "toolbar_texture_3d": lambda v: toolbar(v, graphic),
    "toolbar_press": lambda v: toolbar(v, press_glyph),
    "toolbar_button": lambda v: toolbar(v, button),
    "toolbar_piping": lambda v: toolbar(v, piping),
    "toolbar_chalk": lambda v: toolbar(v, chalk),
    "toolbar_sketch": lambda v: toolbar(v, speech),
    "toolbar_avatar_tape": lambda v: toolbar(v, avatar_tape),
    "toolbar_pattern": lambda v: toolbar(v, piece),
    "toolbar_uv": lambda v: toolbar(v, uv),
    "toolbar_sublayer": lambda v: toolbar(v, layers),
    "toolbar_sewing": lambda v: toolbar(v, segment_sewing),
    "toolbar_seam_taping": lambda v: toolbar(v, seam_taping),
    "toolbar_topstitch": lambda v: toolbar(v, topstitch),
    "toolbar_texture_2d": lambda v: toolbar(v, texture),
    "toolbars_3d": toolbars(box3d),
    "toolbars_2d": toolbars(piece),
    # Display > Windows
    "window_3d": window_of(garment),
    "window_2d": window_of(piece),
    "window_renderer": window_of(sphere),
    # Preferences
    "gizmo_screen": badged(gizmo, b_screen),
    "gizmo_local": badged(gizmo, b_cube),
    "gizmo_world": badged(gizmo, b_globe),
    "snap_to_grid": badged(grid, b_magnet),
    "simulation_normal": lambda v: quality(v, 1),
    "simulation_complete": lambda v: quality(v, 2),
    "simulation_best": lambda v: quality(v, 3),
    "simulation_properties": badged(simulate_glyph, b_gear),
    "stress_map_properties": badged(lambda v: stress(v, "stress"), b_gear),
    "pattern_window_properties": badged(window_of(piece), b_gear),
    "user_settings": gear,
    # Settings > Language
    "language_zh": language("ZH"),
    "language_ja": language("JA"),
    "language_ko": language("KO"),
    "language_en": language("EN"),
    "language_es": language("ES"),
    "language_fr": language("FR"),
    "language_it": language("IT"),
    "language_pt": language("PT"),
    "language_ru": language("RU"),
    "language_tr": language("TR"),
    "language_ar": language("AR"),
    "language_tw": language("TW"),
    # Help
    "tutorial": badged(book, b_play),
    "manual_zh": manual("ZH"),
    "manual_en": manual("EN"),
    "manual_ko": manual("KO"),
    "manual_ja": manual("JA"),
    "faq": caption("FAQ"),
    "questions_and_answers": caption("Q+A"),
    # File, Edit: saving in place, cutting
    "save": floppy,
    "save_all": floppies,
    "cut": scissors,
    # Display > Windows: each side panel, opened and closed or folded into the side bar, and the
    # headings of the two lists
    **{f"panel_{name}": draw for name, draw in PANELS.items()},
    **{f"panel_{name}_side": badged(draw, b_side) for name, draw in PANELS.items()},
    "panels_open_close": badged(window, b_power),
    "panels_show_hide": badged(window, b_side),
    # Context menus
    "zoom_extents_3d": badged(avatar, b_fit),
    "delete_pins_on_patterns": badged(lambda v: (piece(v), pin(v.inner(0.55, 8, 3))), b_cross_all),
    "create_pin": badged(pin, b_plus),
    "delete_sewing": badged(seam, b_cross),
    "delete_piping": badged(piping, b_cross),
    "refresh_pipings": badged(piping, b_refresh),
    "hide_piping": badged(piping, b_hidden),
    "unfasten_button": badged(button, b_unlock),
    "activate_wind": badged(wind, b_power),
    "wind_properties": badged(wind, b_gear),
    "select_same_particle_distance": badged(particles, b_select_all),
    "select_same_layer": badged(layers, b_select_all),
    "select_same_fabric": badged(fabric, b_select_all),
    "zoom_to_selected_patterns": badged(piece, b_zoom),
    "select_same_fold_strength": badged(fold_shape, b_bars),
    "select_same_fold_angle": badged(fold_shape, b_angle),
    "select_same_fold_rendering": badged(fold_shape, b_render),
    "select_same_sewing_fold_strength": badged(fold_seam, b_bars),
    "select_same_sewing_fold_angle": badged(fold_seam, b_angle),
    "convert_to_hole": badged(holed, b_swap),
    "convert_to_internal_shape": badged(internal, b_swap),
    "delete_point": badged(lambda v: (v.stroke([(3, 18), (12, 8), (21, 14)], 1.5), node(v, 12, 8, 3.0)), b_cross),
    "align_to_x_axis": lambda v: aligned(v, True),
    "align_to_y_axis": lambda v: aligned(v, False),
    "delete_line": badged(segment, b_cross),
    "split_line": badged(segment, b_scissors),
    "delete_topstitch": badged(topstitch, b_cross),
    "delete_all_topstitches": badged(topstitch, b_cross_all),
    "delete_seam_taping": badged(seam_taping, b_cross),
    "delete_sketch": badged(squiggle, b_cross),
    "delete_sketch_line": badged(polyline, b_cross),
    "delete_sketch_point": badged(lambda v: (squiggle(v), node(v, 12, 13, 2.6)), b_cross),
    "fit_uv_guide": badged(uv, b_fit),
    "lock_uv_guide": badged(uv, b_lock),
    "select_same_property": badged(pieces, b_select_all),
}

DEFAULT_TOOL_STATES = ("none", "on", "over")
SHOWN_TOOL_STATES = ("none", "on", "over", "onover")

# The tools' pictures: the common part of the file names, the drawing and the states drawn.
TOOL_SETS = [
    # 2D pattern
    ("ToolBar/toolbar_2d_sync_02refresh", badged(piece, b_refresh), SHOWN_TOOL_STATES),
    ("ToolBar/toolbar_common_sel01", badged(piece_points, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_sel02", transform_box, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_curve_01modi", curvature, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_curve_02point", badged(curve, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_curve_03add", add_point, DEFAULT_TOOL_STATES),
    ("ToolBar/Toolbar_2D_Curve_RoundCorner", round_corner, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_01polygon", polygon_shape, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_02square", rectangle_shape, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_03circle", circle_shape, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_04polygon", lambda v: polygon_shape(v, True), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_05square", lambda v: rectangle_shape(v, True), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_06circle", lambda v: circle_shape(v, True), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_07dart", dart, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_shape_08trace", trace, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_grainline", badged(grain, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_sublayer", badged(layers, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/Toolbar_2D_UV_Edit", badged(uv, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/Toolbar_2D_UV_View", badged(uv, b_eye), SHOWN_TOOL_STATES),
    # Sewing, in both windows
    ("ToolBar/toolbar_common_sewing_01sel", badged(seam, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_sewing_02nor", segment_sewing, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_sewing_03free", free_sewing, DEFAULT_TOOL_STATES),
    ("ToolBar/Toolbar_Common_Sewing_1N_normal", lambda v: one_to_n(v, False), DEFAULT_TOOL_STATES),
    ("ToolBar/Toolbar_Common_Sewing_1N_free", lambda v: one_to_n(v, True), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_sewing_04view", badged(seam, b_eye), SHOWN_TOOL_STATES),
    ("ToolBar/toolbar_common_sewing_length", badged(seam, b_ruler), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_2d_seam_taping", seam_taping, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_03glueedit", badged(basting, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_01glue", tack, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_02glueview", tack_on_avatar, DEFAULT_TOOL_STATES),
    # Topstitches
    ("ToolBar/toolbar_common_stitch_01sel", badged(topstitch, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_stitch_02nor", segment_topstitch, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_stitch_03free", free_topstitch, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_stitch_04sewingline", seam_line_topstitch, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_stitch_05veiw", badged(topstitch, b_eye), SHOWN_TOOL_STATES),
    # Textures and graphics
    ("ToolBar/toolbar_common_texture_01sel", texture_move, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_texture_02nor", badged(graphic, b_plus), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_common_texture_03view", badged(texture, b_eye), SHOWN_TOOL_STATES),
    ("ToolBar/toolbar_common_texture_snapshot", badged(texture, b_snapshot), DEFAULT_TOOL_STATES),
    # Piping, buttons, chalk, avatar tapes, capture
    ("ToolBar/toolbar_3d_01piping_01edit", badged(piping, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_01piping", badged(piping, b_plus), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_button_edit", badged(button, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_button", badged(button, b_plus), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_buttonhole", badged(buttonhole, b_plus), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_button_fasten", fasten_button, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_chalk_edit", badged(chalk, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_chalk", badged(chalk, b_plus), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_avatar_tape_edit", badged(avatar_tape, b_pointer), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_avatar_tape_linear", linear_tape, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_avatar_tape_circum", circumference_tape, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_avatar_tape_pin", badged(avatar_tape, b_pin), DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_capture", photo, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_3d_background_image", badged(landscape, b_open), DEFAULT_TOOL_STATES),
    # The sketch tools
    ("ToolBar/toolbar_sketch_free_pen", free_pen, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_sketch_poly_pen", poly_pen, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_sketch_comment", speech, DEFAULT_TOOL_STATES),
    ("ToolBar/toolbar_sketch_edit", sketch_edit, DEFAULT_TOOL_STATES),
]

# The switches of the 3D window's icon panels (IconIn3D/<name>_<state>.png, 28 x 28), which the
# Display menu's entries show too.
SWITCHES = [
    ("IconIn3D/CLT_01View", badged(garment, b_eye)),
    ("IconIn3D/CLT_02Pressure", pressure),
    ("IconIn3D/CLT_03Pin", pin),
    ("IconIn3D/CLT_07InteriorEdge", internal),
    ("IconIn3D/ACC_04Bond", bond),
    ("IconIn3D/CLT_063DLine", chalk),
    ("IconIn3D/CLT_04Sim", seam),
    ("IconIn3D/CLT_05Thread", threads),
    ("IconIn3D/AVT_01View", badged(avatar, b_eye)),
    ("IconIn3D/AVT_03Points", arrangement_points),
    ("IconIn3D/AVT_02Arrangement", bounds),
    ("IconIn3D/AVT_04XRay", skeleton),
    ("IconIn3D/AVT_05Length", height),
    ("IconIn3D/AVT_06Tape", badged(avatar_tape, b_eye)),
    ("IconIn3D/ACC_02Button", button),
    ("IconIn3D/ACC_03Piping", piping),
]

# The rendering styles of the style panels (IconIn3D/<name>_<state>.png, 28 x 28).
STYLES = [
    ("IconIn3D/AVT_Group_01Texture", textured_avatar),
    ("IconIn3D/AVT_Group_02Monochrome", mono_avatar),
    ("IconIn3D/AVT_Group_03Mesh", lambda v: wire(v, avatar)),
    ("IconIn3D/CLT_Group_01Thick", lambda v: textured_garment(v, True)),
    ("IconIn3D/CLT_Group_02Texture", textured_garment),
    ("IconIn3D/CLT_Group_03Monochrom", monochrome(SHIRT)),
    ("IconIn3D/CLT_Group_07Transparent", transparent_garment),
    ("IconIn3D/CLT_Group_04Mesh", lambda v: wire(v, monochrome(SHIRT))),
    ("IconIn3D/CLT_Group_05Stress", lambda v: stress(v, "stress")),
    ("IconIn3D/CLT_Group_06Strain", lambda v: stress(v, "strain")),
]

# The heads of the two switch panels: the garment's and the avatar's.
def emblem(figure):
    """A panel's head: its figure in a ring."""
    def draw(v):
        figure(v.inner(0.78, 2.6, 2.6))
        v.ring(12, 12, 11, width=1.2)
    return draw


HEADS = {
    "IconIn3D/CLT_00AllView_On.png": emblem(garment),
    "IconIn3D/AVT_00AllView_On.png": emblem(avatar),
}


def picture(size, draw, body, accent):
    p = Picture(size)
    margin = (size - 24) / 2
    draw(View(p, body, accent, 1.0, margin, margin))
    return p


def pictures():
    for stem, draw in MENU_PICTURES.items():
        yield f"Menu/{stem}.png", picture(24, draw, LIGHT, AMBER)
    for base, draw, states in TOOL_SETS:
        for state in states:
            colour = TOOL_STATES[state]
            yield f"{base}_{state}.png", picture(24, draw, colour, colour)
    for base, draw in SWITCHES:
        for state, colour in SWITCH_STATES.items():
            yield f"{base}_{state}.png", picture(28, draw, colour, colour)
    for base, draw in STYLES:
        for state, colour in STYLE_STATES.items():
            yield f"{base}_{state}.png", picture(28, draw, colour, colour)
    for name, draw in HEADS.items():
        yield name, picture(28, draw, WHITE, AMBER)


if __name__ == "__main__":
    target = Path(sys.argv[1] if len(sys.argv) > 1 else "data/icons")
    count = 0
    for name, canvas in pictures():
        path = target / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(canvas.png())
        count += 1
    print(f"{count} pictures in {target}")
