#!/usr/bin/env python3
"""Draws the mode button of the 2D window's UV guide into the preset pictures (RGBA PNG, 40 x 40,
shown 20 pixels wide): the automatic picture (a dashed frame fitted round a piece) and the manual one
(a solid frame with its four corner handles), each plain and under the mouse. The button shows the
mode a click switches to. Run by hand after changing a drawing:
    python3 tools/icons/make_uv_guide_buttons.py data/Preset/DefaultImage
The program reads them from its folder ("Preset/DefaultImage/2D_btn_window_uv_edit_*.png").
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_dialog_icons import PANEL, Picture  # noqa: E402
from make_menu_icons import AMBER, GREY, LIGHT_AMBER, WHITE  # noqa: E402

GUIDE = (0x64, 0xFF, 0xFF)


def ground(c, hovered):
    c.rect(1, 1, 39, 39, PANEL, 0.9)
    c.line([(1.5, 1.5), (38.5, 1.5), (38.5, 38.5), (1.5, 38.5)], 1.5, LIGHT_AMBER if hovered else GREY, closed=True)


def piece(c, colour):
    c.polygon([(14, 15), (26, 15), (28, 27), (12, 27)], colour, 0.8)


def automatic(hovered):
    c = Picture(40, 40)
    ground(c, hovered)
    piece(c, WHITE if hovered else GREY)
    c.dashed([(8, 8), (32, 8), (32, 32), (8, 32), (8, 8)], 2.0, GUIDE, dash=3.0, gap=2.5)
    return c


def manual(hovered):
    c = Picture(40, 40)
    ground(c, hovered)
    piece(c, WHITE if hovered else GREY)
    c.line([(8, 8), (32, 8), (32, 32), (8, 32)], 2.0, GUIDE, closed=True)
    for x, y in ((8, 8), (32, 8), (32, 32), (8, 32)):
        c.rect(x - 3, y - 3, x + 3, y + 3, AMBER if hovered else GUIDE)
    return c


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "data/Preset/DefaultImage")
    out.mkdir(parents=True, exist_ok=True)
    for name, draw in (("auto", automatic), ("manual", manual)):
        for state, hovered in (("none", False), ("over", True)):
            (out / f"2D_btn_window_uv_edit_{name}_{state}.png").write_bytes(draw(hovered).png())


if __name__ == "__main__":
    main()
