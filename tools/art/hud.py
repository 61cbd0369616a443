#!/usr/bin/env python3
"""Draws the HUD's strip (the four heads, the digits 0 to 9, the coin, three gems and the
times sign) and the gamepad button glyphs the prompts show. Digits and letters are font0's
own outlines (tools/art/glyphs.py), white on a dark outline so that they read over any sky.
Run from anywhere: tools/art/hud.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import circle, path, rect, poly, group, ink, shade, light, publish  # noqa: E402
from glyphs import glyph_path  # noqa: E402
import characters  # noqa: E402
import pickups  # noqa: E402

INK = "#2B2140"


def lettering(text_d, sw=7, fill="#FFFFFF"):
    return [path(text_d, INK, INK, sw), path(text_d, fill)]


def head(k):
    ch = characters.CHARACTERS[k]
    pose = characters.Pose(view="front", look=(0, 0.1), face="grin")
    return [group(characters.head(ch, 0, 0, pose), "translate(32 37) scale(1.25)")]


def hud_strip(e):
    frames = [head(k) for k in range(4)]
    # The HUD sets its digits 0.4 of a frame apart: each keeps within 26 px.
    frames += [lettering(glyph_path(str(d), 32, 53, 42, squeeze=0.72)) for d in range(10)]
    frames.append(pickups.coin(pickups.GOLD)({"frames": 6, "size": [64, 64]})[0])
    for colour in ("#F23B2E", "#9AA4AE", "#36B24A"):
        frames.append(pickups.crystal_shape(32, 33, colour))
    frames.append(lettering(glyph_path("\u00d7", 32, 46, 26), sw=6))
    return frames


BUTTON_COLOURS = {"O": "#E8402F", "Y": "#36B24A", "A": "#2F7BF0", "U": "#FFC21F"}
GLYPHS = ["O", "Y", "O", "A", "U", "UP", "LEFT", "DOWN", "RIGHT", "L1", "R1", "L2", "R2"]


def arrow(rot):
    pts = [(16, 28), (34, 28), (34, 18), (50, 32), (34, 46), (34, 36), (16, 36)]
    return [group([poly(pts, "#FFFFFF", INK, 3)], "rotate(%d 32 32)" % rot)]


def button(g):
    if g in ("UP", "LEFT", "DOWN", "RIGHT"):
        rot = {"RIGHT": 0, "DOWN": 90, "LEFT": 180, "UP": 270}[g]
        return [rect(5, 5, 54, 54, "#4A4560", ink("#4A4560"), 3.5, rx=12), rect(9, 8, 30, 5, light("#4A4560"), rx=2.5)] + \
            arrow(rot)
    if g[0] in "LR":
        return [rect(3, 14, 58, 36, "#5D5875", ink("#5D5875"), 3.5, rx=16), rect(10, 17, 30, 5, light("#5D5875"), rx=2.5),
                path(glyph_path(g[0], 22, 42, 20, 0.9), "#FFFFFF"), path(glyph_path(g[1], 42, 42, 20, 0.9), "#FFFFFF")]
    col = BUTTON_COLOURS[g]
    return [circle(32, 32, 27, shade(col, -0.15), ink(col), 3.5), circle(31, 30, 23, col),
            path("M14 24 A18 18 0 0 1 28 12", "none", light(col), 4)] + lettering(glyph_path(g, 32, 44, 24), 5)


def buttons(e):
    return [button(g) for g in GLYPHS]


def main():
    publish("hud", "hud", {"spr_Hud": hud_strip, "spr_Botoes": buttons}, "tools/art/hud.py")


if __name__ == "__main__":
    main()
