#!/usr/bin/env python3
"""Draws the pictures of the animation editor's time line: the time cursor's head, the eye of an
enabled and of a disabled animation, the zoom ends of the zoom slider and the six playback speed
buttons in their three states, the video preview window's save, delete, start, play, stop, end and
repeat buttons and the Animation menu's record button (data/icons/Animation/, RGBA PNG), and the
pane's cursors (data/cursors/, 32 x 32, black strokes with a white halo as the other cursors): the
two range-handle cursors, the open and closed hand over an animation bar and the pointing cursor.
Run by hand after changing a drawing:
    python3 tools/icons/make_timeline_icons.py data/icons data/cursors
The program reads them from its resources (src/ui/views/timeline.qrc).
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "cursors"))
from make_dialog_icons import PANEL, Picture  # noqa: E402
from make_menu_icons import AMBER, DIM, GREY, LIGHT_AMBER, WHITE  # noqa: E402
import make_cursors  # noqa: E402

RED = (0xFF, 0x00, 0x00)
DARK_RED = (0xB0, 0x10, 0x10)
EYE = (0x99, 0x99, 0x99)

# A 3 x 5 cell font for the speed captions.
GLYPHS = {
    "0": ("111", "101", "101", "101", "111"),
    "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"),
    "4": ("101", "101", "111", "001", "001"),
    "5": ("111", "100", "111", "001", "111"),
    "8": ("111", "101", "111", "101", "111"),
    "/": ("001", "001", "010", "100", "100"),
    "x": ("000", "101", "010", "101", "000"),
}


def text(c, caption, cx, cy, cell, colour):
    """The caption centred on (cx, cy), each glyph cell pixels to a dot with one dot between glyphs."""
    width = (4 * len(caption) - 1) * cell
    x = cx - width / 2
    y = cy - 2.5 * cell
    for ch in caption:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * cell, y + row * cell, x + (col + 1) * cell, y + (row + 1) * cell, colour)
        x += 4 * cell


def pointer(c):
    """The time cursor's head: a red tag pointing down at the line under it."""
    c.polygon([(0.5, 0.5), (10.5, 0.5), (10.5, 8), (5.5, 12.5), (0.5, 8)], RED)
    c.polygon([(2, 2), (9, 2), (9, 7.4), (5.5, 10.6), (2, 7.4)], (0xFF, 0x55, 0x55))


def eye(c, open_):
    colour = EYE if open_ else DIM
    c.line([(0.8, 5), (3, 2.4), (5.5, 1.6), (8, 2.4), (10.2, 5), (8, 7.6), (5.5, 8.4), (3, 7.6)], 1.0, colour,
           closed=True)
    if open_:
        c.ellipse(5.5, 5, 2.0, 2.0, colour)
    else:
        c.line([(1.5, 8.5), (9.5, 1.5)], 1.2, colour)


def zoom(c, plus):
    c.ellipse(6.5, 6.5, 4.6, 4.6, GREY, width=1.4)
    c.line([(10, 10), (14.5, 14.5)], 2.0, GREY)
    c.line([(4.3, 6.5), (8.7, 6.5)], 1.3, GREY)
    if plus:
        c.line([(6.5, 4.3), (6.5, 8.7)], 1.3, GREY)


SPEED_STATES = {"none": (GREY, None), "over": (WHITE, None), "on": (AMBER, LIGHT_AMBER)}


def speed(c, caption, state):
    colour, rim = SPEED_STATES[state]
    c.rect(3, 4, 39, 39, PANEL)
    if rim is not None:
        c.line([(3.5, 4.5), (38.5, 4.5), (38.5, 38.5), (3.5, 38.5)], 1.0, rim, closed=True)
    cell = 2 if len(caption) > 3 else 3
    text(c, caption, 21, 21.5, cell, colour)


# ---- the video preview window's tool bar -----------------------------------------------------------
def floppy(c, colour):
    c.polygon([(11, 10), (28, 10), (32, 14), (32, 33), (11, 33)], colour)
    c.rect(15, 10, 26, 17, PANEL)
    c.rect(14, 22, 29, 33, PANEL)
    c.rect(16, 24, 27, 31, colour)


def bin_(c, colour):
    c.rect(12, 12, 31, 14.5, colour)
    c.rect(18, 9, 25, 12, colour)
    c.polygon([(13.5, 16), (29.5, 16), (28, 34), (15, 34)], colour)
    for x in (18, 21.5, 25):
        c.rect(x - 0.8, 19, x + 0.8, 31, PANEL)


def double_arrow(c, colour, left):
    """Two triangles and a bar: to the start (pointing left) or to the end (pointing right)."""
    def x(v):
        return v if left else 43 - v
    for tip in (12, 21):
        c.polygon([(x(tip), 21.5), (x(tip + 10), 14), (x(tip + 10), 29)], colour)
    bar = x(10)
    c.rect(min(bar, x(12)), 14, max(bar, x(12)), 29, colour)


def play(c, colour):
    c.polygon([(15, 12), (31, 21.5), (15, 31)], colour)


def stop(c, colour):
    c.rect(14, 13.5, 29, 28.5, colour)


def record(c, colour):
    c.ellipse(21.5, 21.5, 7.5, 7.5, colour)


def repeat(c, colour):
    c.line([(13, 24), (13, 16), (30, 16)], 2.2, colour)
    c.polygon([(29, 11.5), (34, 16), (29, 20.5)], colour)
    c.line([(30, 20), (30, 28), (13, 28)], 2.2, colour)
    c.polygon([(14, 23.5), (9, 28), (14, 32.5)], colour)


PLAYER_STATES = {"none": GREY, "over": WHITE, "on": AMBER}


def player_button(glyph, state):
    def draw(c):
        c.rect(3, 4, 39, 39, PANEL)
        if state == "on":
            c.line([(3.5, 4.5), (38.5, 4.5), (38.5, 38.5), (3.5, 38.5)], 1.0, LIGHT_AMBER, closed=True)
        glyph(c, PLAYER_STATES[state])
    return draw


def player_pictures():
    out = []
    buttons = (
        ("ani_04save", floppy, ("none", "on")),
        ("ani_03del", bin_, ("none", "on")),
        ("ani_btn_left_double", lambda c, colour: double_arrow(c, colour, True), ("none", "on")),
        ("ani_btn_right_double", lambda c, colour: double_arrow(c, colour, False), ("none", "on")),
        ("ani_btn_play", play, ("none", "over", "on")),
        ("ani_btn_stop", stop, ("on",)),
        ("ani_btn_re", repeat, ("none", "over", "on")),
    )
    for stem, glyph, states in buttons:
        for state in states:
            out.append((f"Animation/{stem}_{state}.png", 42, 43, player_button(glyph, state)))
    # The record button: a dot at rest, the stop square while it records.
    for name, glyph, state in (("none", record, "none"), ("over", record, "over"), ("stop_none", stop, "on"),
                               ("stop_over", stop, "over")):
        out.append((f"Animation/ani_02rec_{name}.png", 42, 43, player_button(glyph, state)))
    return out


def pictures():
    out = [
        ("Animation/ani_img_pointer.png", 11, 13, pointer),
        ("Animation/ani_img_eye_1.png", 11, 10, lambda c: eye(c, True)),
        ("Animation/ani_img_eye_2.png", 11, 10, lambda c: eye(c, False)),
        ("Animation/ani_img_zoomin.png", 16, 16, lambda c: zoom(c, True)),
        ("Animation/ani_img_zoomout.png", 16, 16, lambda c: zoom(c, False)),
    ]
    for name, caption in (("025x", "1/4x"), ("05x", "1/2x"), ("1x", "1x"), ("2x", "2x"), ("4x", "4x"), ("8x", "8x")):
        for state in SPEED_STATES:
            out.append((f"Animation/ani_btn_{name}_{state}.png", 42, 43,
                        lambda c, t=caption, s=state: speed(c, t, s)))
    return out + player_pictures()


# ---- cursors --------------------------------------------------------------------------------------
def edit_handle(c, left):
    """A bar with an arrow pointing away from it: the side of the play range the handle moves."""
    c.line(16, 6, 16, 26)
    tip = 6 if left else 26
    c.line(16, 16, tip, 16)
    d = 1 if left else -1
    c.line(tip, 16, tip + 4 * d, 12)
    c.line(tip, 16, tip + 4 * d, 20)


def hand(c, closed):
    palm_top = 14 if closed else 12
    c.polygon([(9, palm_top), (23, palm_top), (23, 24), (19, 28), (12, 28), (9, 24)])
    if closed:
        for x in (10, 14, 18):
            c.polygon([(x, 10), (x + 3, 10), (x + 3, 14), (x, 14)])
    else:
        for x, top in ((9, 4), (13, 2), (17, 3), (21, 6)):
            c.polygon([(x, top), (x + 2, top), (x + 2, 13), (x, 13)])
        c.polygon([(23, 18), (27, 13), (29, 14), (24, 22)])


def point(c):
    make_cursors.arrow(c)
    c.line(12, 20, 20, 20)
    c.line(16, 16, 16, 24)


CURSORS = {
    "Ani_Timline_Edit_Left": lambda c: edit_handle(c, True),
    "Ani_Timline_Edit_Right": lambda c: edit_handle(c, False),
    "Hand_Unfold": lambda c: hand(c, False),
    "Hand_Fold": lambda c: hand(c, True),
    "Ani_Timline_Point": point,
}


def main():
    icons = Path(sys.argv[1] if len(sys.argv) > 1 else "data/icons")
    cursors = Path(sys.argv[2] if len(sys.argv) > 2 else "data/cursors")
    for relative, width, height, draw in pictures():
        picture = Picture(width, height)
        draw(picture)
        path = icons / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(picture.png())
        print(path)
    cursors.mkdir(parents=True, exist_ok=True)
    for name, draw in CURSORS.items():
        canvas = make_cursors.Canvas()
        draw(canvas)
        path = cursors / f"{name}.png"
        path.write_bytes(canvas.png())
        print(path)


if __name__ == "__main__":
    main()
