#!/usr/bin/env python3
"""Draws the pictures of the widgets' chrome into data/icons (RGBA PNG): the tool bars' grips, end
caps, button grounds, separator, drop-down arrows and overflow chevrons (ToolBar/), the sliders'
bars and round handle and the reversed separator line (Common/), the colour palette's library
button and the side docking bars' ground and the line between their buttons (HideBar/), the library browser's file, folder and avatar-folder pictures (Library/,
64 x 64) and the status bar's view buttons (TitleBar/, 20 x 16).

The shapes are those of make_menu_icons.py; pictures that style sheets stretch as border images
(the tool bar grounds, the slider bars, the docking bars' ground and line) keep their rim in the outermost pixel, which the sheets cut
off as the border. Text (file suffixes, "2D", "3D") is drawn in a 3 x 5 cell font. Run by hand
after changing a drawing:
    python3 tools/icons/make_widget_icons.py data/icons
The program reads them from its resources (src/ui/widgets/icons.qrc, below ":/VeliraRuzivodi/Resources/").
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_dialog_icons import PANEL, Picture, write_pictures  # noqa: E402
from make_menu_icons import AMBER, DIM, GREY, LIGHT_AMBER, WHITE  # noqa: E402

# The tool bars' colours: the bar's ground and its rims (the theme's tool bar colours), and the
# ground of a button that is switched on.
BAR_GROUND = (0x2C, 0x2C, 0x2E)
BAR_RIM = (0x14, 0x14, 0x14)
BAR_LIGHT = (0x31, 0x31, 0x33)
BAR_SUNKEN = (0x1B, 0x1B, 0x1C)
SLIDER_IDLE = (0x86, 0x86, 0x8C)
LINE_DARK = (0x14, 0x14, 0x14)
LINE_LIGHT = (0x1D, 0x1D, 0x1F)
PAGE = (0x3A, 0x3A, 0x40)
LABEL_TEXT = (0x19, 0x19, 0x1A)

# A 3 x 5 cell font: the letters and digits of the file suffixes and the view buttons.
GLYPHS = {
    "A": ("010", "101", "111", "101", "101"),
    "B": ("110", "101", "110", "101", "110"),
    "C": ("011", "100", "100", "100", "011"),
    "D": ("110", "101", "101", "101", "110"),
    "E": ("111", "100", "110", "100", "111"),
    "F": ("111", "100", "110", "100", "100"),
    "I": ("111", "010", "010", "010", "111"),
    "J": ("001", "001", "001", "101", "010"),
    "L": ("100", "100", "100", "100", "111"),
    "M": ("101", "111", "111", "101", "101"),
    "N": ("110", "101", "101", "101", "101"),
    "O": ("010", "101", "101", "101", "010"),
    "P": ("110", "101", "110", "100", "100"),
    "R": ("110", "101", "110", "101", "101"),
    "S": ("011", "100", "010", "001", "110"),
    "T": ("111", "010", "010", "010", "010"),
    "V": ("101", "101", "101", "101", "010"),
    "X": ("101", "101", "010", "101", "101"),
    "Z": ("111", "001", "010", "100", "111"),
    "2": ("111", "001", "111", "100", "111"),
    "3": ("111", "001", "011", "001", "111"),
    "?": ("111", "001", "010", "000", "010"),
}


def text(c, string, cx, cy, cell, colour):
    """The string centred on (cx, cy), one cell a font pixel."""
    width = (len(string) * 4 - 1) * cell
    x0 = cx - width / 2.0
    y0 = cy - 5 * cell / 2.0
    for i, ch in enumerate(string):
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    x = x0 + (i * 4 + col) * cell
                    y = y0 + row * cell
                    c.rect(x, y, x + cell, y + cell, colour)


# ---- tool bars ---------------------------------------------------------------------------------------
def grip(c, vertical):
    """Two rows of dots along the bar's grip."""
    for i in range(5):
        for j in range(2):
            along, across = 4 + i * 4, 2 + j * 3
            x, y = (along, across) if vertical else (across, along)
            c.rect(x, y, x + 1.5, y + 1.5, DIM)


def more(c, colour):
    c.line([(1.5, 3.5), (4.5, 7), (1.5, 10.5)], 1.3, colour)
    c.line([(5.5, 3.5), (8.5, 7), (5.5, 10.5)], 1.3, colour)


def separator(c):
    c.rect(1, 3, 2, 21, LINE_DARK)
    c.rect(2, 3, 3, 21, BAR_LIGHT)


def bar_ground(c, width, height, fill, left, right, bottom=BAR_RIM):
    """A stretch of the button strip: its ground with a one-pixel rim on the sides given."""
    c.rect(0, 0, width, height, fill)
    c.rect(0, 0, width, 1, BAR_RIM)
    c.rect(0, height - 1, width, height, bottom)
    if left:
        c.rect(0, 0, 1, height, BAR_RIM)
    if right:
        c.rect(width - 1, 0, width, height, BAR_RIM)


def drop_arrow(c, colour):
    c.polygon([(1, 21), (6, 21), (3.5, 24)], colour)


# ---- sliders and lines ---------------------------------------------------------------------------
def bar(c, colour):
    c.rect(0, 0, 3, 3, colour)


def slider_point(c):
    c.ellipse(5.5, 5.5, 5.0, 5.0, WHITE)
    c.ellipse(5.5, 5.5, 4.6, 4.6, SLIDER_IDLE, width=1.0)


def reversed_line(c):
    c.rect(0, 0, 1, 1, LINE_LIGHT)
    c.rect(0, 1, 1, 2, LINE_DARK)


# ---- the colour palette's library button -----------------------------------------------------------
def swatches(c, shown):
    """Four swatches of the palette library: lit while the library shows."""
    for y in (2.5, 9):
        for x in (2.5, 9):
            if shown:
                c.rect(x, y, x + 4.5, y + 4.5, AMBER if (x, y) == (2.5, 2.5) else GREY)
            else:
                c.line([(x, y), (x + 4.5, y), (x + 4.5, y + 4.5), (x, y + 4.5)], 1.0, GREY, closed=True)


# ---- the side docking bars -------------------------------------------------------------------------
DOCKING_GROUND = (0x19, 0x19, 0x1A)
DOCKING_LIGHT = (0x31, 0x31, 0x33)
DOCKING_RIM = (0x0C, 0x0C, 0x0D)
DOCKING_CAP = 10


def shade(c, x0, x1, y, rows, start, end):
    """rows lines from y down, their colour running from start to end."""
    for i in range(rows):
        t = i / max(rows - 1, 1)
        c.rect(x0, y + i, x1, y + i + 1, tuple(round(a + (b - a) * t) for a, b in zip(start, end)))


def docking_ground(c):
    """The bar's ground (6 x 30): a light left and a dark right rim one pixel wide, a top end that
    is lit and fades into the ground, and a bottom end that darkens to a dark edge; the bar keeps
    the ends' ten rows as they are and stretches the rest."""
    width, height = 6, 2 * DOCKING_CAP + 10
    c.rect(0, 0, width, height, DOCKING_GROUND)
    c.rect(1, 0, width - 1, 1, (0x3A, 0x3A, 0x3D))
    shade(c, 1, width - 1, 1, DOCKING_CAP - 1, (0x2C, 0x2C, 0x2E), (0x1B, 0x1B, 0x1C))
    shade(c, 1, width - 1, height - DOCKING_CAP, DOCKING_CAP - 1, DOCKING_GROUND, (0x11, 0x11, 0x12))
    c.rect(1, height - 1, width - 1, height, DOCKING_RIM)
    c.rect(0, 0, 1, height, DOCKING_LIGHT)
    c.rect(width - 1, 0, width, height, DOCKING_RIM)


def docking_line(c):
    """The line between two buttons of a bar (6 x 3, its middle row cut away): dark over light, like
    a groove, fading out at its ends."""
    for x0, x1, alpha in ((0, 1, 0.5), (1, 5, 1.0), (5, 6, 0.5)):
        c.rect(x0, 0, x1, 2, DOCKING_RIM, alpha)
        c.rect(x0, 2, x1, 3, DOCKING_LIGHT, alpha)


# ---- the library browser (64 x 64) -----------------------------------------------------------------
def page(c):
    c.polygon([(14, 6), (40, 6), (52, 18), (52, 58), (14, 58)], PAGE)
    c.line([(14, 6), (40, 6), (52, 18), (52, 58), (14, 58)], 2.0, GREY, closed=True)
    c.polygon([(40, 6), (40, 18), (52, 18)], GREY)


def file_picture(suffix):
    def draw(c):
        page(c)
        label = suffix.upper() if suffix else "?"
        # Whole-pixel cells keep the letters sharp; four letters still fit the page.
        width = (len(label) * 4 - 1) * 2
        c.rect(32 - width / 2 - 4, 32, 32 + width / 2 + 4, 48, AMBER)
        text(c, label, 32, 40, 2, LABEL_TEXT)

    return draw


def folder(c):
    c.polygon([(6, 14), (24, 14), (29, 20), (58, 20), (58, 54), (6, 54)], GREY)
    c.polygon([(6, 24), (58, 24), (58, 54), (6, 54)], (0xC8, 0xC8, 0xCE))


def person(c, cx, top, scale, kind):
    """A figure on the folder: a dress for a woman, trousers for a man; a kid is smaller."""
    k = scale
    c.ellipse(cx, top + 3.5 * k, 3.2 * k, 3.2 * k, PANEL)
    if kind == "W":
        c.polygon([(cx - 3.5 * k, top + 8 * k), (cx + 3.5 * k, top + 8 * k), (cx + 7 * k, top + 21 * k),
                   (cx - 7 * k, top + 21 * k)], PANEL)
        c.rect(cx - 3 * k, top + 21 * k, cx - 1 * k, top + 27 * k, PANEL)
        c.rect(cx + 1 * k, top + 21 * k, cx + 3 * k, top + 27 * k, PANEL)
    else:
        c.polygon([(cx - 5.5 * k, top + 8 * k), (cx + 5.5 * k, top + 8 * k), (cx + 4 * k, top + 17 * k),
                   (cx - 4 * k, top + 17 * k)], PANEL)
        c.rect(cx - 4 * k, top + 17 * k, cx - 0.7 * k, top + 27 * k, PANEL)
        c.rect(cx + 0.7 * k, top + 17 * k, cx + 4 * k, top + 27 * k, PANEL)


def avatar_folder(kind):
    def draw(c):
        folder(c)
        if kind == "C":
            person(c, 32, 31, 0.8, "M")
        else:
            person(c, 32, 26, 1.0, kind)

    return draw


# ---- the status bar's view buttons (20 x 16) ---------------------------------------------------------
def view_frame(c):
    c.line([(1.5, 1.5), (18.5, 1.5), (18.5, 14.5), (1.5, 14.5)], 1.2, GREY, closed=True)


def all_views(c):
    view_frame(c)
    c.line([(10, 1.5), (10, 14.5)], 1.2, GREY)


def one_view(label):
    def draw(c):
        view_frame(c)
        text(c, label, 10, 8, 2, GREY)

    return draw


# Every suffix the library browser has a picture for (the empty string: every other suffix).
LIBRARY_SUFFIXES = ["anm", "arr", "avs", "avt", "cmp", "cmt", "fab", "zfab", "mea", "mtn", "pac", "pan", "pos",
                    "tco", "zpac", "zprj", "dae", "obj", "dxf", "mdl", "dsn", "zip", "mc", "pc2", "mdd", "stl",
                    "pacx", "amx"]
AVATAR_FOLDERS = ["W01", "W02", "W03", "M01", "M02", "M03", "C01"]


def pictures():
    """(relative path, width, height, drawing) of every picture."""
    out = [
        ("ToolBar/toolbar_handle.png", 8, 24, lambda c: grip(c, False)),
        ("ToolBar/toolbar_handle_vertical.png", 24, 8, lambda c: grip(c, True)),
        ("ToolBar/toolbar_common_more_none.png", 10, 14, lambda c: more(c, GREY)),
        ("ToolBar/toolbar_common_more_over.png", 10, 14, lambda c: more(c, WHITE)),
        ("ToolBar/toolbar_separate.png", 4, 24, separator),
        ("ToolBar/toolbar_bg_left.png", 6, 30, lambda c: bar_ground(c, 6, 30, BAR_GROUND, True, False)),
        ("ToolBar/toolbar_bg_right.png", 6, 30, lambda c: bar_ground(c, 6, 30, BAR_GROUND, False, True)),
        ("ToolBar/toolbar_bg_middle_noneandover.png", 6, 30,
         lambda c: bar_ground(c, 6, 30, BAR_GROUND, False, False)),
        ("ToolBar/toolbar_bg_middle_on.png", 6, 30, lambda c: bar_ground(c, 6, 30, BAR_SUNKEN, False, False, AMBER)),
        ("ToolBar/toolbar_common_drop_none.png", 7, 26, lambda c: drop_arrow(c, GREY)),
        ("ToolBar/toolbar_common_drop_over.png", 7, 26, lambda c: drop_arrow(c, WHITE)),
        ("ToolBar/toolbar_common_drop_on.png", 7, 26, lambda c: drop_arrow(c, LIGHT_AMBER)),
        ("Common/img_control_horizontal_bar.png", 3, 3, lambda c: bar(c, AMBER)),
        ("Common/img_control_vertical_bar.png", 3, 3, lambda c: bar(c, AMBER)),
        ("Common/img_control_horizontal_bar_2.png", 3, 3, lambda c: bar(c, SLIDER_IDLE)),
        ("Common/img_control_vertical_bar_2.png", 3, 3, lambda c: bar(c, SLIDER_IDLE)),
        ("Common/img_control_horizontal_point.png", 11, 11, slider_point),
        ("Common/img_line2.png", 1, 2, reversed_line),
        ("HideBar/hidebar_btn_colorpalette_Open.png", 16, 16, lambda c: swatches(c, True)),
        ("HideBar/hidebar_btn_colorpalette_Close.png", 16, 16, lambda c: swatches(c, False)),
        ("HideBar/hidebar_img_bg.png", 6, 2 * DOCKING_CAP + 10, docking_ground),
        ("HideBar/hidebar_img_bar.png", 6, 3, docking_line),
        ("TitleBar/titlebar_view_normal_off.png", 20, 16, all_views),
        ("TitleBar/titlebar_view_3D_off.png", 20, 16, one_view("3D")),
        ("TitleBar/titlebar_view_2D_off.png", 20, 16, one_view("2D")),
        ("Library/library_img_folder.png", 64, 64, folder),
        ("Library/library_img_file_other.png", 64, 64, file_picture("")),
    ]
    for suffix in LIBRARY_SUFFIXES:
        out.append((f"Library/library_img_file_{suffix}.png", 64, 64, file_picture(suffix)))
    for name in AVATAR_FOLDERS:
        out.append((f"Library/library_img_folder_{name}.png", 64, 64, avatar_folder(name[0])))
    return out


def main():
    write_pictures(pictures())


if __name__ == "__main__":
    main()
