#!/usr/bin/env python3
"""Draws the pictures of the title bars of the main window's docks into data/icons/WidgetTitleBar
(RGBA PNG): the bar's ground (tiled across the bar, 24 pixels high) and its buttons (24 x 24): float
out, dock again, maximise, restore and close, which the large docks (the 3D, 2D, render and colorway
windows) and the side panels share, and the side panels' hide buttons, which fold a panel into the
docking bar at the left or right edge of the window.

Each button comes at rest ("_none", grey) and under the pointer ("_over", white; the close button
on red), the grounds transparent so the bar's skin shows through. Run by hand after changing a
drawing:
    python3 tools/icons/make_widget_title_bar_icons.py data/icons
The program reads them from its resources (src/ui/widgets/icons.qrc, below
":/VeliraRuzivodi/Resources/").
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_dialog_icons import write_pictures  # noqa: E402
from make_menu_icons import GREY, WHITE  # noqa: E402

GROUND = (0x2A, 0x2A, 0x2C)
GROUND_TOP = (0x36, 0x36, 0x39)
RIM = (0x12, 0x12, 0x13)
RED = (0xC8, 0x30, 0x28)
HEIGHT = 24


def ground(c):
    # A light top line, the ground, and a dark bottom line that parts the bar from the window below.
    c.rect(0, 0, 8, HEIGHT, GROUND)
    c.rect(0, 0, 8, 1, GROUND_TOP)
    c.rect(0, HEIGHT - 1, 8, HEIGHT, RIM)


def frame(c, x0, y0, x1, y1, colour, width=1.3):
    c.line([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], width, colour, closed=True)


def float_out(c, colour):
    # A window with an arrow leaving it at the top right: the dock comes off as a window of its own.
    c.line([(13, 7), (7, 7), (7, 17), (17, 17), (17, 11)], 1.3, colour)
    c.line([(11.5, 12.5), (18.5, 5.5)], 1.5, colour)
    c.polygon([(19.5, 4.5), (19.5, 10), (14, 4.5)], colour)


def dock_again(c, colour):
    # The arrow points into the window's lower left corner: the window goes back into its place.
    c.line([(13, 7), (7, 7), (7, 17), (17, 17), (17, 11)], 1.3, colour)
    c.line([(18.5, 5.5), (12.5, 11.5)], 1.5, colour)
    c.polygon([(10.5, 13.5), (10.5, 8), (16, 13.5)], colour)


def maximise(c, colour):
    frame(c, 6.5, 6.5, 17.5, 17.5, colour)
    c.rect(6.5, 6.5, 17.5, 8.5, colour)


def restore(c, colour):
    c.line([(9.5, 7.5), (9.5, 5.5), (18.5, 5.5), (18.5, 14.5), (16.5, 14.5)], 1.3, colour)
    frame(c, 5.5, 9.5, 14.5, 18.5, colour)
    c.rect(5.5, 9.5, 14.5, 11.3, colour)


def close(c, colour):
    c.line([(7.5, 7.5), (16.5, 16.5)], 1.7, colour)
    c.line([(16.5, 7.5), (7.5, 16.5)], 1.7, colour)


def fold(c, colour, side):
    # An arrow running into an edge bar: the panel goes into the docking bar on that side.
    def x(value):
        return value if side == "left" else HEIGHT - value

    c.rect(min(x(6), x(7.5)), 6.5, max(x(6), x(7.5)), 17.5, colour)
    c.line([(x(17.5), 12), (x(11.5), 12)], 1.5, colour)
    c.polygon([(x(9), 12), (x(13), 8), (x(13), 16)], colour)


def fold_left(c, colour):
    fold(c, colour, "left")


def fold_right(c, colour):
    fold(c, colour, "right")


def button(glyph, colour, hover_ground=None):
    def draw(c):
        if hover_ground is not None:
            c.rect(1, 2, 23, 22, hover_ground)
        glyph(c, colour)

    return draw


def pictures():
    """(relative path, width, height, drawing) of every picture."""
    out = [("WidgetTitleBar/WidgetTitlebar_img_bg.png", 8, HEIGHT, ground)]
    for name, glyph, hover in [("floating", float_out, None), ("refloating", dock_again, None),
                               ("fit", maximise, None), ("resize", restore, None), ("close", close, RED)]:
        out.append((f"WidgetTitleBar/WidgetTitlebar_btn_win_{name}_none.png", 24, 24, button(glyph, GREY)))
        out.append((f"WidgetTitleBar/WidgetTitlebar_btn_win_{name}_over.png", 24, 24, button(glyph, WHITE, hover)))
    for side, glyph in [("left", fold_left), ("right", fold_right)]:
        out.append((f"WidgetTitleBar/WidgetTitlebar_btn_hidden_{side}_none.png", 24, 24, button(glyph, GREY)))
        out.append((f"WidgetTitleBar/WidgetTitlebar_btn_hidden_{side}_over.png", 24, 24, button(glyph, WHITE)))
    return out


def main():
    write_pictures(pictures())


if __name__ == "__main__":
    main()
