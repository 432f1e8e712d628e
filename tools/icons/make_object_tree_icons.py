#!/usr/bin/env python3
"""Draws the pictures of the object browser's trees and button bars into data/icons/Property (RGBA
PNG): the show and hide eyes of the seam-line pair and measure rows, the measure kinds (height,
surface, basic), the OPEN, SAVE and FIT buttons' marks (12 x 12, as the ADD and DEL ones) and the
scene tree's sort arrows (20 x 20, at rest and under the pointer). Run by hand after changing a
drawing:
    python3 tools/icons/make_object_tree_icons.py data/icons
The program reads them from its resources (src/ui/views/trees.qrc).
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from make_dialog_icons import Picture, folder_glyph, save_glyph  # noqa: E402
from make_menu_icons import AMBER, DIM, GREY, LIGHT_AMBER, WHITE  # noqa: E402


def eye(c, open_, colour):
    c.line([(0.5, 5), (2.6, 2.6), (5, 1.8), (7.4, 2.6), (9.5, 5), (7.4, 7.4), (5, 8.2), (2.6, 7.4)], 1.0, colour,
           closed=True)
    if open_:
        c.ellipse(5, 5, 1.8, 1.8, colour)
    else:
        c.line([(1, 9), (9, 1)], 1.2, colour)


def height(c):
    c.line([(5, 0.5), (5, 9.5)], 1.2, AMBER)
    c.line([(2.5, 0.8), (7.5, 0.8)], 1.0, AMBER)
    c.line([(2.5, 9.2), (7.5, 9.2)], 1.0, AMBER)


def surface(c):
    c.line([(0.5, 7), (2.5, 3.5), (5, 6), (7.5, 2.5), (9.5, 5)], 1.2, AMBER)


def basic(c):
    c.line([(0.5, 7.5), (9.5, 2.5)], 1.2, AMBER)
    c.ellipse(1.2, 7.2, 1.2, 1.2, AMBER)
    c.ellipse(8.8, 2.8, 1.2, 1.2, AMBER)


def fit(c, colour):
    for x0, y0, dx, dy in ((1, 1, 1, 1), (11, 1, -1, 1), (1, 11, 1, -1), (11, 11, -1, -1)):
        c.line([(x0 + 3 * dx, y0), (x0, y0), (x0, y0 + 3 * dy)], 1.2, colour)
    c.rect(4, 4, 8, 8, colour)


def small(glyph, colour):
    """A 19 x 19 glyph of the property rows drawn into 12 x 12."""
    def draw(c):
        big = Picture(19, 19)
        glyph(big, colour)
        for y in range(12):
            for x in range(12):
                r, g, b, a = big.rgba[int(y * 19 / 12)][int(x * 19 / 12)]
                c.rgba[y][x] = (r, g, b, a)
    return draw


def arrow(c, up, colour):
    if up:
        c.polygon([(10, 6), (15, 13), (5, 13)], colour)
    else:
        c.polygon([(5, 7), (15, 7), (10, 14)], colour)


def pictures():
    return [
        ("Property/obj_icon_show.png", 10, 10, lambda c: eye(c, True, WHITE)),
        ("Property/obj_icon_hide.png", 10, 10, lambda c: eye(c, False, DIM)),
        ("Property/obj_icon_measure_height.png", 10, 10, height),
        ("Property/obj_icon_measure_surface.png", 10, 10, surface),
        ("Property/obj_icon_measure_basic.png", 10, 10, basic),
        ("Property/obj_txtbtn_icon_open_none.png", 12, 12, small(folder_glyph, WHITE)),
        ("Property/obj_txtbtn_icon_save_none.png", 12, 12, small(save_glyph, WHITE)),
        ("Property/obj_txtbtn_icon_fit_none.png", 12, 12, lambda c: fit(c, WHITE)),
        ("Property/obj_sort_indicator_inc_normal.png", 20, 20, lambda c: arrow(c, True, GREY)),
        ("Property/obj_sort_indicator_inc_over.png", 20, 20, lambda c: arrow(c, True, LIGHT_AMBER)),
        ("Property/obj_sort_indicator_dec_normal.png", 20, 20, lambda c: arrow(c, False, GREY)),
        ("Property/obj_sort_indicator_dec_over.png", 20, 20, lambda c: arrow(c, False, LIGHT_AMBER)),
    ]


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else "data/icons")
    for relative, width, height_, draw in pictures():
        picture = Picture(width, height_)
        draw(picture)
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(picture.png())
        print(path)


if __name__ == "__main__":
    main()
