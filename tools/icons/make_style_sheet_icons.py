#!/usr/bin/env python3
"""Draws the pictures that the application style sheet names into data/icons (RGBA PNG): check
boxes and radio buttons (13 x 13), the combo box arrow, the spin boxes' buttons and signs, the
scroll bars' grounds, handles and arrows, the sliders' idle bars and vertical handle (Common/); the
animation editor's tool bar ground and separator (Animation/); the object browser's tree branches,
its tab-bar arrows (14 x 20), the small text buttons' grounds and the add and rename buttons
(Property/); the library browser's refresh and view buttons (Library/, 20 x 20); and the status
bar's hovered view buttons (TitleBar/, 20 x 16).

Grounds that the sheet stretches as border images keep their rim in the outermost one or two
pixels, which the sheet cuts off as the border. The tab-bar arrows are named as the sheet uses
them: "obj_tab_arrow_left_*" holds a right-pointing arrow and "obj_tab_arrow_right_*" a
left-pointing one. Run by hand after changing a drawing:
    python3 tools/icons/make_style_sheet_icons.py data/icons
The program reads them from its resources (src/ui/mainwindow/stylesheet.qrc, below
":/VeliraRuzivodi/Resources/").
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_dialog_icons import Picture, write_pictures  # noqa: E402
from make_menu_icons import AMBER, DIM, GREY, LIGHT_AMBER, WHITE  # noqa: E402
from make_widget_icons import text  # noqa: E402

INPUT = (0x36, 0x36, 0x38)
RIM_LIGHT = (0x31, 0x31, 0x33)
RIM_DARK = (0x14, 0x14, 0x14)
GROUND = (0x25, 0x25, 0x26)
BUTTON = (0x3C, 0x3C, 0x3F)
BUTTON_OVER = (0x4A, 0x4A, 0x4E)
BUTTON_PRESS = (0x1B, 0x1B, 0x1C)
DISABLED = (0x4A, 0x4A, 0x4C)


def framed(width, height, fill, rim=RIM_DARK, light=RIM_LIGHT, border=1):
    """A ground of the given size whose outer border pixels are its rim: light on top and left."""
    def draw(c):
        c.rect(0, 0, width, height, rim)
        c.rect(0, 0, width, border, light)
        c.rect(0, 0, border, height, light)
        c.rect(border, border, width - border, height - border, fill)

    return draw


# ---- check boxes and radio buttons -------------------------------------------------------------------
def check_box(on, enabled):
    def draw(c):
        edge = GREY if enabled else DISABLED
        c.rect(0.5, 0.5, 12.5, 12.5, INPUT)
        c.line([(0.5, 0.5), (12.5, 0.5), (12.5, 12.5), (0.5, 12.5)], 1.0, edge, closed=True)
        if on:
            c.line([(3, 6.5), (5.5, 9), (10, 3.5)], 1.6, AMBER if enabled else DIM)

    return draw


def radio(on, enabled):
    def draw(c):
        c.ellipse(6.5, 6.5, 5.8, 5.8, INPUT)
        c.ellipse(6.5, 6.5, 5.8, 5.8, GREY if enabled else DISABLED, width=1.0)
        if on:
            c.ellipse(6.5, 6.5, 2.8, 2.8, AMBER if enabled else DIM)

    return draw


# ---- arrows ---------------------------------------------------------------------------------------------
def arrow(direction, colour, width, height):
    """A filled triangle pointing left, right, up or down, centred in the picture."""
    cx, cy = width / 2.0, height / 2.0
    a = min(width, height) / 2.0 - 0.5
    shapes = {
        "left": [(cx + a / 2, cy - a), (cx + a / 2, cy + a), (cx - a / 2, cy)],
        "right": [(cx - a / 2, cy - a), (cx - a / 2, cy + a), (cx + a / 2, cy)],
        "up": [(cx - a, cy + a / 2), (cx + a, cy + a / 2), (cx, cy - a / 2)],
        "down": [(cx - a, cy - a / 2), (cx + a, cy - a / 2), (cx, cy + a / 2)],
    }

    def draw(c):
        c.polygon(shapes[direction], colour)

    return draw


# ---- spin boxes -----------------------------------------------------------------------------------------
def sign(plus, colour):
    def draw(c):
        c.rect(0.5, 3, 6.5, 4, colour)
        if plus:
            c.rect(3, 0.5, 4, 6.5, colour)

    return draw


# ---- scroll bars ----------------------------------------------------------------------------------------
def handle_grip(vertical, colour):
    def draw(c):
        for i in (1, 3, 5):
            if vertical:
                c.rect(1, i, 7, i + 1, colour)
            else:
                c.rect(i, 1, i + 1, 7, colour)

    return draw


# ---- the object browser's tree --------------------------------------------------------------------------
def tree(kind):
    """16 x 16 branch pictures: a vertical line, a tee, an end corner, and the boxes of closed and
    open items (close2 continues the line below the box)."""
    def draw(c):
        if kind == "line":
            c.rect(7.5, 0, 8.5, 16, DIM)
        elif kind == "more":
            c.rect(7.5, 0, 8.5, 16, DIM)
            c.rect(8.5, 7.5, 16, 8.5, DIM)
        elif kind == "end":
            c.rect(7.5, 0, 8.5, 8.5, DIM)
            c.rect(8.5, 7.5, 16, 8.5, DIM)
        else:
            if kind == "close2":
                c.rect(7.5, 12, 8.5, 16, DIM)
            c.rect(4, 4, 12, 12, GROUND)
            c.line([(4, 4), (12, 4), (12, 12), (4, 12)], 1.0, GREY, closed=True)
            c.rect(5.5, 7.5, 10.5, 8.5, GREY)
            if kind in ("close", "close2"):
                c.rect(7.5, 5.5, 8.5, 10.5, GREY)

    return draw


# ---- the library browser's and property buttons (20 x 20) -----------------------------------------------
def refresh(colour):
    def draw(c):
        c.arc(10, 10, 5.5, 30, 320, 1.6, colour)
        c.polygon([(14.5, 2.5), (16.5, 8.5), (10.5, 7.5)], colour)

    return draw


def view_list(colour):
    def draw(c):
        for y in (5, 9.5, 14):
            c.rect(4, y, 6, y + 2, colour)
            c.rect(7.5, y, 16, y + 2, colour)

    return draw


def view_thumb(colour):
    def draw(c):
        for y in (4, 11):
            for x in (4, 11):
                c.rect(x, y, x + 5, y + 5, colour)

    return draw


def add(colour):
    def draw(c):
        c.rect(4, 9, 16, 11, colour)
        c.rect(9, 4, 11, 16, colour)

    return draw


def rename(colour):
    def draw(c):
        c.polygon([(5, 15), (6, 11.5), (13, 4.5), (15.5, 7), (8.5, 14)], colour)
        c.rect(4, 16, 16, 17, colour)

    return draw


# ---- the status bar's view buttons, hovered (the plain ones are make_widget_icons.py's) ---------------
def view_button(label, colour):
    def draw(c):
        c.line([(1.5, 1.5), (18.5, 1.5), (18.5, 14.5), (1.5, 14.5)], 1.2, colour, closed=True)
        if label:
            text(c, label, 10, 8, 2, colour)
        else:
            c.line([(10, 1.5), (10, 14.5)], 1.2, colour)

    return draw


STATES = {"none": GREY, "over": WHITE, "on": AMBER}


def pictures():
    """(relative path, width, height, drawing) of every picture."""
    out = [
        ("Animation/ani_img_titlebar_bg.png", 6, 30, framed(6, 30, (0x2C, 0x2C, 0x2E), border=2)),
        ("Animation/ani_img_separate.png", 2, 20, lambda c: (c.rect(0, 0, 1, 20, RIM_DARK), c.rect(1, 0, 2, 20,
                                                                                                  RIM_LIGHT))),
        ("Common/btn_checkbox_on.png", 13, 13, check_box(True, True)),
        ("Common/btn_checkbox_off.png", 13, 13, check_box(False, True)),
        ("Common/btn_checkbox_on_deactivate.png", 13, 13, check_box(True, False)),
        ("Common/btn_checkbox_off_deactivate.png", 13, 13, check_box(False, False)),
        ("Common/btn_radio_on.png", 13, 13, radio(True, True)),
        ("Common/btn_radio_off.png", 13, 13, radio(False, True)),
        ("Common/btn_radio_deact_on.png", 13, 13, radio(True, False)),
        ("Common/btn_radio_deact_off.png", 13, 13, radio(False, False)),
        ("Common/btn_dropbox_none.png", 9, 5, arrow("down", GREY, 9, 5)),
        ("Common/btn_dropbox_over.png", 9, 5, arrow("down", WHITE, 9, 5)),
        ("Common/btn_dropbox_on.png", 9, 5, arrow("down", AMBER, 9, 5)),
        ("Common/img_control_horizontal_bar_bg.png", 3, 3, lambda c: c.rect(0, 0, 3, 3, DIM)),
        ("Common/img_control_vertical_bar_bg.png", 3, 3, lambda c: c.rect(0, 0, 3, 3, DIM)),
        ("Common/img_control_vertical_point.png", 11, 11,
         lambda c: (c.ellipse(5.5, 5.5, 5.0, 5.0, WHITE), c.ellipse(5.5, 5.5, 4.6, 4.6, (0x86, 0x86, 0x8C),
                                                                    width=1.0))),
        ("Common/scroll_img_bg_horizontal_back.png", 5, 5, framed(5, 5, GROUND, RIM_DARK, RIM_DARK)),
        ("Common/scroll_img_bg_vertical_back.png", 5, 5, framed(5, 5, GROUND, RIM_DARK, RIM_DARK)),
    ]
    for sign_name, plus in (("plus", True), ("minus", False)):
        out += [
            (f"Common/btn_spin_{sign_name}_bg_none.png", 11, 10, framed(11, 10, BUTTON)),
            (f"Common/btn_spin_{sign_name}_bg_on.png", 11, 10, framed(11, 10, BUTTON_PRESS, RIM_LIGHT, RIM_DARK)),
            (f"Common/btn_spin_{sign_name}_bg_disable.png", 11, 10, framed(11, 10, INPUT, INPUT, INPUT)),
            (f"Common/btn_spin_{sign_name}_none.png", 7, 7, sign(plus, GREY)),
            (f"Common/btn_spin_{sign_name}_over.png", 7, 7, sign(plus, WHITE)),
        ]
    for state, fill in (("none", BUTTON), ("over", BUTTON_OVER)):
        out += [
            (f"Common/scroll_img_bg_horizontal_{state}.png", 6, 6, framed(6, 6, fill, border=2)),
            (f"Common/scroll_img_bg_vertical_{state}.png", 6, 6, framed(6, 6, fill, border=2)),
        ]
    for state, colour in (("none", GREY), ("over", WHITE)):
        out += [
            (f"Common/scroll_img_handle_horizontal_{state}.png", 8, 8, handle_grip(False, colour)),
            (f"Common/scroll_img_handle_{state}.png", 8, 8, handle_grip(True, colour)),
        ]
        for direction in ("left", "right", "up", "down"):
            out.append((f"Common/scroll_img_{direction}_{state}.png", 6, 6, arrow(direction, colour, 6, 6)))
        # Crossed on purpose: the sheet draws the "left" pictures on the right-arrow button.
        out.append((f"Property/obj_tab_arrow_left_{state}.png", 14, 20, arrow("right", colour, 14, 20)))
        out.append((f"Property/obj_tab_arrow_right_{state}.png", 14, 20, arrow("left", colour, 14, 20)))
    for kind in ("line", "more", "end", "close", "close2", "open"):
        out.append((f"Property/obj_img_tree_{kind}.png", 16, 16, tree(kind)))
    for state, fill in (("none", BUTTON), ("over", BUTTON_OVER), ("press", BUTTON_PRESS), ("deact", INPUT)):
        out.append((f"Property/obj_txtbtn_bg_{state}.png", 6, 6, framed(6, 6, fill, border=2)))
        if state != "deact":
            out.append((f"Property/property_txtbtn_bg_{state}.png", 6, 6, framed(6, 6, fill, border=2)))
    for state, colour in STATES.items():
        out += [
            (f"Library/library_btn_refresh_{state}.png", 20, 20, refresh(colour)),
            (f"Library/library_btn_viewlist_{state}.png", 20, 20, view_list(colour)),
            (f"Library/library_btn_viewthumb_{state}.png", 20, 20, view_thumb(colour)),
            (f"Property/property_btn_add_{state}.png", 20, 20, add(colour)),
            (f"Property/property_btn_rename_{state}.png", 20, 20, rename(colour)),
        ]
    out += [
        ("TitleBar/titlebar_view_normal_on.png", 20, 16, view_button("", LIGHT_AMBER)),
        ("TitleBar/titlebar_view_3D_on.png", 20, 16, view_button("3D", LIGHT_AMBER)),
        ("TitleBar/titlebar_view_2D_on.png", 20, 16, view_button("2D", LIGHT_AMBER)),
    ]
    return out


def main():
    write_pictures(pictures())


if __name__ == "__main__":
    main()
