#!/usr/bin/env python3
"""Draws the pictures of the main window's title bar into data/icons/TitleBar (RGBA PNG): the
logo, the separator, the bar's ground (stretched as a border image, its rim in the outer 5 pixels),
the window buttons (minimise, maximise, restore, close), the web buttons (notice, my page, issue
reporting, store), the mode button's pictures of the five modes with its drop-down part, and the
mode menu's two entries (140 x 37).

Each button comes at rest ("_none", grey) and under the pointer ("_over", white; the close button
on red); the store button also pressed ("_press", amber). Text is drawn in the 3 x 5 cell font of
make_widget_icons.py. Run by hand after changing a drawing:
    python3 tools/icons/make_title_bar_icons.py data/icons
The program reads them from its resources (src/ui/mainwindow/titlebar.qrc, below
":/VeliraRuzivodi/Resources/").
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_dialog_icons import Picture, write_pictures  # noqa: E402
from make_menu_icons import AMBER, GREY, WHITE  # noqa: E402
from make_widget_icons import GLYPHS, text  # noqa: E402

GROUND = (0x25, 0x25, 0x26)
GROUND_TOP = (0x31, 0x31, 0x33)
RIM = (0x0C, 0x0C, 0x0D)
MODE_GROUND = (0x19, 0x19, 0x1A)
MODE_RIM = (0x4A, 0x4A, 0x4C)
MODE_OVER = (0x36, 0x36, 0x38)
RED = (0xC8, 0x30, 0x28)

GLYPHS.update({
    "U": ("101", "101", "101", "101", "111"),
    "W": ("101", "101", "111", "111", "101"),
    "Y": ("101", "101", "010", "010", "010"),
    "G": ("011", "100", "101", "101", "011"),
    "H": ("101", "101", "111", "101", "101"),
    " ": ("000", "000", "000", "000", "000"),
})


def logo(c):
    c.ellipse(14, 14, 12, 12, AMBER, width=2.2)
    c.line([(8, 8), (14, 21), (20, 8)], 2.6, WHITE)


def separator(c):
    c.rect(0, 8, 1, 30, RIM)
    c.rect(1, 8, 2, 30, GROUND_TOP)


def ground(c):
    c.rect(0, 0, 12, 40, GROUND)
    c.rect(0, 0, 12, 1, GROUND_TOP)
    c.rect(0, 39, 12, 40, RIM)


def window_button(glyph, hover_ground=None):
    def draw(colour):
        def picture(c):
            if hover_ground is not None and colour == WHITE:
                c.rect(1, 1, 23, 19, hover_ground)
            glyph(c, colour)

        return picture

    return draw


def minimise(c, colour):
    c.line([(7, 13), (17, 13)], 1.6, colour)


def maximise(c, colour):
    c.rect(7, 5, 17, 15, colour)
    c.rect(8.4, 7.2, 15.6, 13.6, GROUND)


def restore(c, colour):
    c.line([(9, 5), (18, 5), (18, 13)], 1.4, colour)
    c.rect(6, 8, 15, 16, colour)
    c.rect(7.4, 10, 13.6, 14.6, GROUND)


def close(c, colour):
    c.line([(7, 5), (17, 15)], 1.7, colour)
    c.line([(17, 5), (7, 15)], 1.7, colour)


def bell(c, colour):
    c.polygon([(8.5, 2), (12, 4), (13, 11), (15, 13), (2, 13), (4, 11), (5, 4)], colour)
    c.ellipse(8.5, 14.5, 1.8, 1.6, colour)


def person(c, colour):
    c.ellipse(7.5, 5, 3.4, 3.4, colour)
    c.polygon([(1, 16), (2, 11), (5, 9.5), (10, 9.5), (13, 11), (14, 16)], colour)


def support(c, colour):
    c.ellipse(8, 7.5, 6.5, 6.5, colour, width=1.6)
    text(c, "?", 8, 7.5, 1.4, colour)


def store(c, colour):
    c.line([(1, 2), (4, 2), (6, 11), (16, 11), (18, 4), (5, 4)], 1.5, colour)
    c.ellipse(7, 14, 1.6, 1.6, colour)
    c.ellipse(15, 14, 1.6, 1.6, colour)


def mode_select(label):
    def draw(c):
        c.rect(0, 0, 146, 37, MODE_GROUND)
        c.rect(0, 0, 146, 1, MODE_RIM)
        c.rect(0, 0, 1, 37, MODE_RIM)
        c.ellipse(12, 18.5, 4, 4, AMBER)
        text(c, label, 66, 18.5, 2, WHITE)

    return draw


def mode_drop(colour, pressed=False):
    def draw(c):
        if pressed:
            c.rect(0, 0, 22, 37, MODE_OVER)
        c.polygon([(6, 16), (16, 16), (11, 22)], colour)

    return draw


def mode_entry(label, over):
    def draw(c):
        c.rect(0, 0, 140, 37, MODE_OVER if over else MODE_GROUND)
        c.rect(0, 36, 140, 37, RIM)
        text(c, label, 70, 18.5, 2, WHITE if over else GREY)

    return draw


MODES = [("simulation", "SIMULATION"), ("animation", "ANIMATION"), ("comment", "COMMENT"),
         ("printlayout", "PRINT LAYOUT"), ("colorway", "COLORWAY")]


def pictures():
    """(relative path, width, height, drawing) of every picture."""
    out = [
        ("TitleBar/titlebar_img_logo.png", 28, 28, logo),
        ("TitleBar/titlebar_img_separate.png", 2, 37, separator),
        ("TitleBar/titlebar_img_bg.png", 12, 40, ground),
    ]
    buttons = [("small", minimise, None), ("fit", maximise, None), ("resize", restore, None),
               ("close", close, RED)]
    for name, glyph, hover in buttons:
        draw = window_button(glyph, hover)
        out.append((f"TitleBar/titlebar_btn_win_{name}_none.png", 24, 20, draw(GREY)))
        out.append((f"TitleBar/titlebar_btn_win_{name}_over.png", 24, 20, draw(WHITE)))
    web = [("notice", 17, 17, bell), ("mypage", 15, 16, person), ("support", 16, 16, support),
           ("store", 20, 16, store)]
    for name, width, height, glyph in web:
        out.append((f"TitleBar/titlebar_btn_{name}_none.png", width, height, lambda c, g=glyph: g(c, GREY)))
        out.append((f"TitleBar/titlebar_btn_{name}_over.png", width, height, lambda c, g=glyph: g(c, WHITE)))
    out.append(("TitleBar/titlebar_btn_store_press.png", 20, 16, lambda c: store(c, AMBER)))
    for name, label in MODES:
        out.append((f"TitleBar/titlebar_mode_{name}_select.png", 146, 37, mode_select(label)))
    for name, label in MODES[:2]:
        out.append((f"TitleBar/titlebar_mode_{name}_list_normal.png", 140, 37, mode_entry(label, False)))
        out.append((f"TitleBar/titlebar_mode_{name}_list_over.png", 140, 37, mode_entry(label, True)))
    out.append(("TitleBar/titlebar_mode_drop_nomal.png", 22, 37, mode_drop(GREY)))
    out.append(("TitleBar/titlebar_mode_drop_over.png", 22, 37, mode_drop(WHITE)))
    out.append(("TitleBar/titlebar_mode_drop_press.png", 22, 37, mode_drop(AMBER, True)))
    return out


def main():
    write_pictures(pictures())


if __name__ == "__main__":
    main()
