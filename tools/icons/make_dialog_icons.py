#!/usr/bin/env python3
"""Draws the pictures of the dialogs and lists into data/icons (RGBA PNG): the OK, CANCEL, new, add,
reset, download, skip, camera and empty-preview pictures of the pop-up dialogs, their close cross
and caption ground, and the colour palette's eyedropper, copy and zoom buttons (Popup/), the proportion link of the size
fields (Common/), the buttons of the fabric list and its rows, the property rows' file, texture,
slider and detail pictures and the palette's view buttons (Property/) and the clock digits and
record, pause, stop and restart buttons of the video capture (Animation/).

The shapes are those of make_menu_icons.py (anti-aliased strokes and fills on a transparent
ground), on pictures that need not be square; the caption ground, which the dialogs' title bars
stretch as a border image, keeps its rim in the outermost pixel. Run by hand after changing a drawing:
    python3 tools/icons/make_dialog_icons.py data/icons
The program reads them from its resources (src/ui/dialogs/dialogs.qrc, below ":/VeliraRuzivodi/Resources/").
"""
import math
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_menu_icons import AMBER, DIM, GREY, LIGHT_AMBER, WHITE, Canvas  # noqa: E402

RED = (0xE0, 0x3C, 0x31)
LIGHT_RED = (0xFF, 0x6A, 0x5C)
DARK_RED = (0xA8, 0x22, 0x1A)
PANEL = (0x3A, 0x3A, 0x40)
DIGIT = (0xE8, 0xE8, 0xEC)


class Picture(Canvas):
    """A canvas of width x height pixels."""

    def __init__(self, width, height):
        super().__init__(max(width, height))
        self.width = width
        self.height = height

    def png(self):
        raw = bytearray()
        for row in self.rgba[: self.height]:
            raw.append(0)
            for r, g, b, a in row[: self.width]:
                raw += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


# ---- pop-up dialogs ------------------------------------------------------------------------------
def ok_mark(c, colour):
    c.line([(3, 8.5), (6.5, 12), (13, 4.5)], 2.0, colour)


def cancel_mark(c, colour):
    c.line([(4, 4), (12, 12)], 2.0, colour)
    c.line([(12, 4), (4, 12)], 2.0, colour)


def reset_mark(c, colour):
    c.arc(8, 8.5, 5, 200, 480, 1.6, colour)
    a = math.radians(200)
    bx, by = 8 + 5 * math.cos(a), 8.5 + 5 * math.sin(a)
    c.polygon([(bx - 3, by - 1), (bx + 1.5, by - 2.5), (bx + 0.5, by + 2.2)], colour)


def camera(c, colour):
    c.rect(2, 6, 18, 16, colour)
    c.rect(6, 4, 11, 6.5, colour)
    c.ellipse(10, 11, 3.6, 3.6, PANEL)
    c.ellipse(10, 11, 2.2, 2.2, colour)


def no_image(c):
    c.rect(0, 0, 100, 130, (0x50, 0x50, 0x56))
    c.line([(30, 48), (70, 48), (70, 82), (30, 82)], 2.0, GREY, closed=True)
    c.polygon([(33, 79), (45, 62), (53, 72), (58, 66), (67, 79)], GREY)
    c.ellipse(60, 56, 3.5, 3.5, GREY)
    c.line([(26, 90), (74, 40)], 2.0, DIM)


def new_mark(c, colour):
    c.line([(3, 1.5), (9, 1.5), (12, 4.5), (12, 14.5), (3, 14.5)], 1.3, colour, closed=True)
    c.line([(7.5, 6), (7.5, 12)], 1.5, colour)
    c.line([(4.5, 9), (10.5, 9)], 1.5, colour)


def add_mark(c, colour):
    c.line([(8, 2.5), (8, 13.5)], 1.8, colour)
    c.line([(2.5, 8), (13.5, 8)], 1.8, colour)


def download_mark(c, colour):
    c.line([(8, 1.5), (8, 9.5)], 1.8, colour)
    c.polygon([(4, 7.5), (12, 7.5), (8, 12)], colour)
    c.line([(2, 11.5), (2, 14.5), (14, 14.5), (14, 11.5)], 1.4, colour)


def skip_mark(c, colour):
    c.polygon([(2, 3), (8, 8), (2, 13)], colour)
    c.polygon([(8, 3), (14, 8), (8, 13)], colour)


def cross(c, x0, y0, x1, y1, width, colour):
    c.line([(x0, y0), (x1, y1)], width, colour)
    c.line([(x1, y0), (x0, y1)], width, colour)


def palette_copy(c, colour):
    """Copy a colour into the custom palette: a swatch and an arrow into the palette's cells."""
    c.rect(2, 2, 9, 9, colour)
    c.line([(10.5, 5.5), (14.5, 5.5), (14.5, 9.5)], 1.3, colour)
    c.polygon([(12, 9), (17, 9), (14.5, 12.5)], colour)
    for x in (2, 7, 12):
        c.line([(x + 0.5, 13.5), (x + 4.5, 13.5), (x + 4.5, 17.5), (x + 0.5, 17.5)], 1.0, colour, closed=True)


def eyedropper(c, colour):
    """The colour picker's pipette, its tip at the lower left."""
    c.polygon([(13.5, 3.5), (16.5, 6.5), (15, 8), (12, 5)], colour)
    c.line([(13.8, 6.2), (6, 14)], 2.6, colour)
    c.line([(6, 14), (4, 16)], 1.2, colour)


def zoom_square(c, size, colour):
    a = (12 - size) / 2.0
    c.line([(a, a), (a + size, a), (a + size, a + size), (a, a + size)], 1.2, colour, closed=True)


def minus(c, colour):
    c.line([(1.5, 6), (10.5, 6)], 1.6, colour)


# ---- the property rows' small buttons (19 x 19): a glyph on a panel ---------------------------------
PANEL_RIM = (0x31, 0x31, 0x33)
PANEL_FILL = (0x36, 0x36, 0x3A)


def panel(c):
    c.rect(0.5, 0.5, 18.5, 18.5, PANEL_RIM)
    c.rect(1.5, 1.5, 17.5, 17.5, PANEL_FILL)


def folder_glyph(c, colour):
    c.line([(3.5, 5.5), (7.5, 5.5), (9, 7), (15.5, 7), (15.5, 14), (3.5, 14)], 1.4, colour, closed=True)


def save_glyph(c, colour):
    c.line([(4, 4), (13, 4), (15, 6), (15, 15), (4, 15)], 1.4, colour, closed=True)
    c.rect(6.5, 4, 11.5, 7.5, colour)
    c.rect(6.5, 10.5, 12.5, 15, colour, alpha=0.6)


def reset_glyph(c, colour):
    c.arc(9.5, 10, 5, 200, 480, 1.5, colour)
    a = math.radians(200)
    bx, by = 9.5 + 5 * math.cos(a), 10 + 5 * math.sin(a)
    c.polygon([(bx - 3, by - 1), (bx + 1.5, by - 2.5), (bx + 0.5, by + 2.2)], colour)


def texture_glyph(c, colour):
    c.line([(3.5, 4.5), (15.5, 4.5), (15.5, 14.5), (3.5, 14.5)], 1.3, colour, closed=True)
    c.polygon([(5, 13.5), (8.5, 8.5), (11, 11.5), (12.5, 10), (14.5, 13.5)], colour)
    c.ellipse(12.5, 7.3, 1.3, 1.3, colour)


def panel_button(glyph, colour):
    def draw(c):
        panel(c)
        glyph(c, colour)

    return draw


# The colour palette's three ways to show its custom colours (20 x 20).
def view_list(c, colour):
    for y in (4, 9, 14):
        c.rect(3, y, 5.5, y + 2.5, colour)
        c.rect(7.5, y + 0.5, 17, y + 2, colour)


def view_list_small(c, colour):
    for y in (3, 6.5, 10, 13.5):
        c.rect(3, y, 5, y + 2, colour)
        c.rect(6.5, y + 0.4, 17, y + 1.6, colour)


def view_thumb(c, colour):
    for y in (3, 11):
        for x in (3, 11):
            c.rect(x, y, x + 6, y + 6, colour)


# A property row's slider mark (19 x 19): idle grey, amber while it is being edited.
def adjust(c, colour):
    c.line([(3, 9.5), (16, 9.5)], 1.2, colour)
    c.rect(7, 5.5, 10, 13.5, colour)


# A property row's detail arrow (19 x 19): closed points right, open points down.
def row_closed(c):
    c.polygon([(7, 5), (13, 9.5), (7, 14)], GREY)


def row_open(c):
    c.polygon([(5, 7), (14, 7), (9.5, 13)], GREY)


# ---- the proportion link ---------------------------------------------------------------------------
def ratio(c, locked):
    colour = WHITE if locked else GREY
    # Brackets to the two fields, joined by a chain link when locked.
    c.line([(2, 5), (9, 5), (9, 11)], 1.3, colour)
    c.line([(2, 35), (9, 35), (9, 29)], 1.3, colour)
    if locked:
        c.ellipse(9, 16.5, 3.2, 4.2, colour, width=1.4)
        c.ellipse(9, 23.5, 3.2, 4.2, colour, width=1.4)
    else:
        c.arc(9, 16, 3.2, 180, 360, 1.4, colour)
        c.line([(5.8, 16), (5.8, 17.5)], 1.4, colour)
        c.line([(12.2, 16), (12.2, 17.5)], 1.4, colour)
        c.arc(9, 24, 3.2, 0, 180, 1.4, colour)
        c.line([(5.8, 24), (5.8, 22.5)], 1.4, colour)
        c.line([(12.2, 24), (12.2, 22.5)], 1.4, colour)


# ---- the fabric list -------------------------------------------------------------------------------
def plus(c, colour):
    c.line([(6, 1.5), (6, 10.5)], 1.6, colour)
    c.line([(1.5, 6), (10.5, 6)], 1.6, colour)


def copy(c, colour):
    c.line([(1.5, 4), (7.5, 4), (7.5, 10.5), (1.5, 10.5)], 1.2, colour, closed=True)
    c.line([(4.5, 4), (4.5, 1.5), (10.5, 1.5), (10.5, 8), (7.5, 8)], 1.2, colour)


def assign_plus(c, colour):
    c.line([(1, 7), (6.5, 7)], 1.4, colour)
    c.polygon([(5.5, 4), (9, 7), (5.5, 10)], colour)
    c.line([(9.5, 0.8), (9.5, 4.8)], 1.2, colour)
    c.line([(7.5, 2.8), (11.5, 2.8)], 1.2, colour)


def delete_button(c, colour):
    c.ellipse(9.5, 9.5, 7.5, 7.5, colour, width=1.3)
    c.line([(6.5, 6.5), (12.5, 12.5)], 1.5, colour)
    c.line([(12.5, 6.5), (6.5, 12.5)], 1.5, colour)


def assign_button(c, colour):
    c.ellipse(9.5, 9.5, 7.5, 7.5, colour, width=1.3)
    c.line([(5, 9.5), (11, 9.5)], 1.5, colour)
    c.polygon([(10, 6), (14, 9.5), (10, 13)], colour)


def use_mark(c):
    c.line([(3, 7), (7, 11), (14, 3)], 2.0, AMBER)


# ---- the video capture clock and buttons -----------------------------------------------------------
# Segments of a seven-segment digit: a top, b upper right, c lower right, d bottom, e lower left,
# f upper left, g middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digit(c, text):
    left, right, top, middle, bottom, t = 2.5, 11.5, 2.5, 10.5, 18.5, 1.8
    ends = {
        "a": [(left + 1, top), (right - 1, top)],
        "b": [(right, top + 1), (right, middle - 1)],
        "c": [(right, middle + 1), (right, bottom - 1)],
        "d": [(left + 1, bottom), (right - 1, bottom)],
        "e": [(left, middle + 1), (left, bottom - 1)],
        "f": [(left, top + 1), (left, middle - 1)],
        "g": [(left + 1, middle), (right - 1, middle)],
    }
    for segment in SEGMENTS[text]:
        c.line(ends[segment], t, DIGIT)


def colon(c):
    c.ellipse(3, 7, 1.4, 1.4, DIGIT)
    c.ellipse(3, 14, 1.4, 1.4, DIGIT)


def button_ground(c, width, height, state):
    ring = {"none": GREY, "over": WHITE, "on": AMBER}[state]
    cx, cy = width / 2, height / 2
    c.ellipse(cx, cy, 17, 17, PANEL)
    c.ellipse(cx, cy, 17, 17, ring, width=1.6)
    return cx, cy


def record(c, state):
    cx, cy = button_ground(c, 42, 43, state)
    c.ellipse(cx, cy, 8, 8, {"none": RED, "over": LIGHT_RED, "on": DARK_RED}[state])


def pause(c, state):
    cx, cy = button_ground(c, 43, 42, state)
    colour = {"none": GREY, "over": WHITE, "on": AMBER}[state]
    c.rect(cx - 6, cy - 7, cx - 2, cy + 7, colour)
    c.rect(cx + 2, cy - 7, cx + 6, cy + 7, colour)


def stop(c, state):
    cx, cy = button_ground(c, 43, 42, state)
    c.rect(cx - 6, cy - 6, cx + 6, cy + 6, {"none": GREY, "over": WHITE, "on": AMBER}[state])


def restart(c, state):
    cx, cy = button_ground(c, 42, 43, state)
    colour = {"none": GREY, "over": WHITE, "on": AMBER}[state]
    c.arc(cx, cy, 7.5, 210, 490, 2.0, colour)
    a = math.radians(210)
    bx, by = cx + 7.5 * math.cos(a), cy + 7.5 * math.sin(a)
    c.polygon([(bx - 4, by - 1), (bx + 2, by - 3.5), (bx + 1, by + 3)], colour)


def offset_extend(c):
    """The offset dialog's picture: a piece's lower corner with its selected hem (amber), the
    parallel internal line inside it (light amber) and, dashed in white, the stretches by which "Extend"
    lengthens that line to meet the neighbouring outline lines."""
    left_top, left_bottom, right_bottom, right_top = (2, 8), (40, 58), (140, 58), (178, 8)
    c.line([left_top, left_bottom], 2.0, GREY)
    c.line([right_bottom, right_top], 2.0, GREY)
    c.line([left_bottom, right_bottom], 2.4, AMBER)
    y = 40.0
    reach = (58.0 - y) / 50.0 * 38.0
    c.line([(40, y), (140, y)], 1.8, LIGHT_AMBER)
    c.dashed([(40 - reach, y), (40, y)], 1.6, WHITE, dash=2.5, gap=3.0)
    c.dashed([(140, y), (140 + reach, y)], 1.6, WHITE, dash=2.5, gap=3.0)
    for x in (40 - reach, 140 + reach):
        c.ellipse(x, y, 2.2, 2.2, WHITE)


# ---- the dialogs' caption ---------------------------------------------------------------------------
CAPTION_RIM = (0x0C, 0x0C, 0x0D)
CAPTION_LIGHT = (0x45, 0x45, 0x48)
CAPTION_TOP = (0x38, 0x38, 0x3B)
CAPTION_BOTTOM = (0x20, 0x20, 0x22)
CAPTION_HEIGHT = 25


def caption_ground(c):
    """The title bar's ground (6 x 25): a dark rim, a light line under its top, and a ground that
    darkens towards the dialog's body. The title bar stretches everything inside the rim."""
    width, height = 6, CAPTION_HEIGHT
    c.rect(0, 0, width, height, CAPTION_RIM)
    c.rect(1, 1, width - 1, 2, CAPTION_LIGHT)
    rows = height - 3
    for i in range(rows):
        t = i / (rows - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(CAPTION_TOP, CAPTION_BOTTOM))
        c.rect(1, 2 + i, width - 1, 3 + i, colour)


def pictures():
    """(relative path, width, height, drawing) of every picture."""
    out = [
        ("Popup/pop_img_titlebar_bg.png", 6, CAPTION_HEIGHT, caption_ground),
        ("Popup/pop_txtbtn1_icon_cancel_none.png", 16, 16, lambda c: cancel_mark(c, WHITE)),
        ("Popup/pop_btn_obj_dialog_reset.png", 16, 16, lambda c: reset_mark(c, WHITE)),
        ("Popup/pop_btn_screenshot_none.png", 20, 20, lambda c: camera(c, WHITE)),
        ("Popup/pop_img_noimage.png", 100, 130, no_image),
        ("Popup/pop_img_offset_extend.png", 180, 70, offset_extend),
        # The bullet before each line of the notice panel.
        ("Popup/pop_bullet_list.png", 8, 8, lambda c: c.ellipse(4, 4, 2, 2, GREY)),
        ("Common/img_ratio_1.png", 14, 40, lambda c: ratio(c, True)),
        ("Common/img_ratio_2.png", 14, 40, lambda c: ratio(c, False)),
        ("Property/obj_txtbtn_icon_add_none.png", 12, 12, lambda c: plus(c, WHITE)),
        ("Property/obj_txtbtn_icon_copy_none.png", 12, 12, lambda c: copy(c, WHITE)),
        ("Property/obj_txtbtn_icon_copy_deact.png", 12, 12, lambda c: copy(c, DIM)),
        ("Property/obj_txtbtn_icon_assignplus_none.png", 12, 12, lambda c: assign_plus(c, WHITE)),
        ("Property/property_icon_use_stlyfix.png", 17, 14, use_mark),
        # The default-file rows put a path back with the reset button's turning arrow.
        ("Property/property_btn_refresh_none.png", 19, 19, panel_button(reset_glyph, GREY)),
    ]
    for state, colour in (("none", GREY), ("over", WHITE), ("on", LIGHT_AMBER)):
        out.append((f"Property/property_btn_del_{state}.png", 19, 19, lambda c, k=colour: delete_button(c, k)))
        out.append((f"Property/property_btn_assign_{state}.png", 19, 19, lambda c, k=colour: assign_button(c, k)))
        out.append((f"Property/property_btn_texture_{state}.png", 19, 19, panel_button(texture_glyph, colour)))
        out.append((f"Property/property_btn_save_{state}.png", 19, 19, panel_button(save_glyph, colour)))
        out.append((f"Property/property_btn_reset_{state}.png", 19, 19, panel_button(reset_glyph, colour)))
        # The open button's resting picture comes from tools/popup.
        if state != "none":
            out.append((f"Property/property_btn_open_{state}.png", 19, 19, panel_button(folder_glyph, colour)))
        out.append((f"Popup/pop_btn_spoid_{state}.png", 20, 20, lambda c, k=colour: eyedropper(c, k)))
    for state, colour in (("none", GREY), ("over", WHITE)):
        out.append((f"Popup/pop_btn_close_{state}.png", 12, 12, lambda c, k=colour: cross(c, 2, 2, 10, 10, 1.6, k)))
        out.append((f"Popup/pop_btn_colorpalette_{state}.png", 19, 19, lambda c, k=colour: palette_copy(c, k)))
        out.append((f"Property/property_btn_viewlist_{state}.png", 20, 20, lambda c, k=colour: view_list(c, k)))
        out.append(
            (f"Property/property_btn_viewlist_small_{state}.png", 20, 20, lambda c, k=colour: view_list_small(c, k)))
        out.append((f"Property/property_btn_viewthumb_{state}.png", 20, 20, lambda c, k=colour: view_thumb(c, k)))
    out += [
        ("Popup/pop_txtbtn1_icon_new_none.png", 16, 16, lambda c: new_mark(c, WHITE)),
        ("Popup/pop_txtbtn1_icon_add_none.png", 16, 16, lambda c: add_mark(c, WHITE)),
        ("Popup/pop_txtbtn1_icon_reset_none.png", 16, 16, lambda c: reset_mark(c, WHITE)),
        ("Popup/pop_txtbtn1_icon_down_none.png", 16, 16, lambda c: download_mark(c, WHITE)),
        ("Popup/pop_txtbtn1_icon_skip_none.png", 16, 16, lambda c: skip_mark(c, WHITE)),
        ("Popup/pop_img_colorpalette_view_zoomout.png", 12, 12, lambda c: zoom_square(c, 5, GREY)),
        ("Popup/pop_img_colorpalette_view_zoomin.png", 12, 12, lambda c: zoom_square(c, 10, GREY)),
        ("Property/obj_txtbtn_icon_add_overpress.png", 12, 12, lambda c: plus(c, LIGHT_AMBER)),
        ("Property/obj_txtbtn_icon_assignplus_overpress.png", 12, 12, lambda c: assign_plus(c, LIGHT_AMBER)),
        ("Property/obj_txtbtn_icon_del_none.png", 12, 12, lambda c: minus(c, WHITE)),
        ("Property/obj_txtbtn_icon_del_overpress.png", 12, 12, lambda c: minus(c, LIGHT_AMBER)),
        ("Property/property_icon_adjust1_off.png", 19, 19, lambda c: adjust(c, GREY)),
        ("Property/property_icon_adjust_on.png", 19, 19, lambda c: adjust(c, AMBER)),
        ("Property/property_icon_close.png", 19, 19, row_closed),
        ("Property/property_icon_open.png", 19, 19, row_open),
        ("Property/property_txtbtn_icon_open_none.png", 19, 19, lambda c: folder_glyph(c, WHITE)),
        ("Property/property_txtbtn_icon_save_none.png", 19, 19, lambda c: save_glyph(c, WHITE)),
    ]
    for n in range(10):
        out.append((f"Animation/ani_img_num_{n:02d}.png", 14, 21, lambda c, t=str(n): digit(c, t)))
    out.append(("Animation/ani_img_num_colon.png", 6, 21, colon))
    for state in ("none", "over", "on"):
        out.append((f"Animation/capture_01rec_{state}.png", 42, 43, lambda c, s=state: record(c, s)))
        out.append((f"Animation/capture_01rec_pause_{state}.png", 43, 42, lambda c, s=state: pause(c, s)))
        out.append((f"Animation/capture_01rec_stop_{state}.png", 43, 42, lambda c, s=state: stop(c, s)))
        out.append((f"Animation/capture_01rec_refresh_{state}.png", 42, 43, lambda c, s=state: restart(c, s)))
    return out


def write_pictures(pictures):
    """Draws every (relative path, width, height, drawing) into the folder named on the command line
    (data/icons when none is given), printing each file written."""
    root = Path(sys.argv[1] if len(sys.argv) > 1 else "data/icons")
    for relative, width, height, draw in pictures:
        picture = Picture(width, height)
        draw(picture)
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(picture.png())
        print(path)


def main():
    write_pictures(pictures())


if __name__ == "__main__":
    main()
