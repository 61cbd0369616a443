#!/usr/bin/env python3
"""Draws what players stand on, ride and bounce off: one-way planks (wood, and ice), the
moving platform, the ladder, the spring, the blower and the pusher, the three kinds of
falling, returning and rising platforms, the bouncy mushroom, the bubble vent and the portal.

One-way platforms read as thin planks with visible gaps below; devices show their moving
part in a brighter colour. Run from anywhere: tools/art/platforms.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, rect, stroke_path, group, ink, shade, shadow, light, mix,  # noqa: E402
                    sparkle, f, publish)

WOOD = "#C8903E"
ICE = "#9FD8F2"
STEEL = "#8E9AB0"


def plank(w, h, colour, bolts=False):
    """A plank the width of its sprite, its joints every 35 px, light on its top edge."""
    out = [rect(1, 1, w - 2, h - 2, shadow(colour), ink(colour), 2, rx=min(6, h / 3)),
           rect(3, 2.5, w - 6, h * 0.55, colour, rx=min(4, h / 4)),
           rect(6, 3.5, w - 12, 3, light(colour), rx=1.5)]
    joints = "".join("M%s %s L%s %s " % (f(x), f(h * 0.25), f(x), f(h - 3)) for x in range(35, w - 5, 35))
    if joints:
        out.append(path(joints, "none", ink(colour), 2))
    if bolts:
        out += [circle(10, h / 2 + 2, 3.2, shade(colour, -0.35)), circle(w - 10, h / 2 + 2, 3.2, shade(colour, -0.35))]
    return out


def one_way(colour, bolts=False):
    def draw(e):
        w, h = e["size"]
        return [plank(w, h, colour, bolts)]
    return draw


def warning_platform(colour):
    """Frame 0 at rest; frame 1 warns (striped edge) before it falls, returns or rises."""
    def draw(e):
        w, h = e["size"]
        rest = plank(w, h, colour, bolts=True)
        stripes = "".join("M%s %s l10 0 l-10 %s l-10 0 Z " % (f(x), f(h - 9), f(7)) for x in range(14, w - 4, 20))
        warn = plank(w, h, colour, bolts=True) + [path(stripes, "#FFD52E", opacity=0.95),
                                                    rect(2.5, 2.5, w - 5, h - 5, "none", "#FF4F5A", 2.5, rx=6)]
        return [rest, warn]
    return draw


def ladder(e):
    wood = "#B07A48"
    rungs = "".join("M18 %s L52 %s " % (f(y), f(y)) for y in (9, 26, 43, 60))
    return [[path(rungs, "none", ink(wood), 7.5), path(rungs, "none", wood, 4),
             rect(13, -2, 8, 74, wood, ink(wood), 2.5, rx=3), rect(49, -2, 8, 74, wood, ink(wood), 2.5, rx=3),
             rect(15, 0, 2.5, 70, light(wood)), rect(51, 0, 2.5, 70, light(wood))]]


def spring(e):
    red = "#F23B2E"
    frames = []
    for i in range(e["frames"]):
        top = 24 if i == 0 else 36
        coil = [(20 + 30 * (k % 2), top + 4 + (45 - top - 4) * k / 5.0) for k in range(6)]
        frames.append([rect(6, 42, 58, 8, shadow(STEEL), ink(STEEL), 2.5, rx=3),
                       stroke_path(coil, ink(STEEL), 6.5), stroke_path(coil, light(STEEL), 3),
                       rect(8, top - 6, 54, 11, red, ink(red), 3, rx=5), rect(13, top - 4, 22, 3, light(red), rx=1.5)])
    return frames


def blower(e):
    w, h = e["size"]
    frames = []
    for i in range(e["frames"]):
        a = 45 * i
        blades = group([path("M35 22 Q41 14 35 10 Q29 14 35 22 Z M35 22 Q43 28 47 22 Q43 16 35 22 Z "
                             "M35 22 Q29 30 35 34 Q41 30 35 22 Z M35 22 Q27 16 23 22 Q27 28 35 22 Z", "#FFFFFF",
                             ink(STEEL), 1.5)], "rotate(%d 35 22)" % a)
        frames.append([rect(2, 12, 66, 22, shadow(STEEL), ink(STEEL), 2.5, rx=5), rect(4, 13.5, 60, 12, STEEL, rx=4),
                       circle(35, 22, 12, "#3A3F5C", ink(STEEL), 2), blades,
                       path("M24 6 Q28 2 32 6 M38 6 Q42 2 46 6", "none", "#FFFFFF", 2, opacity=0.8)])
    return frames


def pusher(e):
    orange = "#FF9A2E"
    frames = []
    for i in range(e["frames"]):
        ext = 7 if i == 1 else 24
        frames.append([rect(7, 42, 56, 27, shadow(STEEL), ink(STEEL), 2.5, rx=5), rect(9, 43.5, 48, 15, STEEL, rx=4),
                       rect(29, ext + 8, 12, 42 - ext - 6, light(STEEL), ink(STEEL), 2),
                       rect(10, ext, 50, 10, orange, ink(orange), 3, rx=4), rect(14, ext + 1.5, 20, 3, light(orange), rx=1.5),
                       poly([(30, 52), (35, 47), (40, 52)], "#FFD52E")])
    return frames


def bouncy_mushroom(e):
    cap, stem = "#1FC0A8", "#F5E6CA"
    frames = []
    for i, sq in enumerate((1.0, 0.78)):
        top = 70 - 62 * sq
        capd = "M8 %s Q8 %s 70 %s Q132 %s 132 %s Q70 %s 8 %s Z" % (
            f(top + 34 * sq), f(top), f(top), f(top), f(top + 34 * sq), f(top + 44 * sq), f(top + 34 * sq))
        frames.append([rect(52, top + 30 * sq, 36, 70 - top - 30 * sq, stem, ink(stem), 3, rx=10),
                       path(capd, cap, ink(cap), 3.5),
                       ellipse(44, top + 14 * sq, 14, 5 * sq, light(cap), rot=-10),
                       path("".join("M%s %s a7 %s 0 1 0 14 0 a7 %s 0 1 0 -14 0 Z" % (f(x - 7), f(top + y * sq), f(5 * sq),
                                                                                 f(5 * sq))
                                    for x, y in ((36, 24), (70, 16), (102, 24))), "#FFFFFF")])
    return frames


def vent(e):
    grate = "#6B7A99"
    slots = "".join("M%s 16 v14 " % f(x) for x in range(20, 130, 16))
    return [[rect(1, 10, 138, 24, shadow(grate), ink(grate), 2.5, rx=5), rect(3, 11.5, 130, 12, grate, rx=4),
             path(slots, "none", ink(grate), 4),
             circle(40, 6, 4.5, "#E6F7FF", "#4AA8E0", 1.5, opacity=0.9), circle(92, 4, 3, "#E6F7FF", "#4AA8E0", 1.2)]]


def portal(e):
    """A swirling door between places: its rings turn over the four frames."""
    colours = ["#7C4DFF", "#B388FF", "#E040FB", "#FFFFFF"]
    frames = []
    for i in range(e["frames"]):
        out = [ellipse(50, 132, 34, 5, "#1B1230", opacity=0.25),
               ellipse(50, 74, 44, 62, "#3A1F6E", ink("#3A1F6E"), 4)]
        for k in range(3):
            c = colours[(k + i) % 4]
            out.append(ellipse(50, 74, 36 - k * 10, 52 - k * 14, "none", c, 5, opacity=0.9))
        a = i * 90
        out.append(group([sparkle(50, 22, 6), sparkle(86, 74, 4.5)], "rotate(%d 50 74)" % a))
        frames.append(out)
    return frames


def main():
    publish("platforms", "platforms", {
        "spr_Bloqueio_Reto_Atravessavel": one_way(WOOD),
        "spr_Bloqueio_Reto_Atravessavel_Gelo": one_way(ICE),
        "spr_Plataforma_Movel": one_way(STEEL, bolts=True),
        "spr_Escada": ladder,
        "spr_Pulador": spring,
        "spr_Assoprador": blower,
        "spr_Empurrador": pusher,
        "spr_Blocker": warning_platform("#E8402F"),
        "spr_Blocker_Azul": warning_platform(mix("#2F7BF0", "#FFFFFF", 0.35)),
        "spr_Blocker_Amarelo": warning_platform(mix("#FFD52E", "#FFFFFF", 0.35)),
        "spr_Cogumelo_Pulador": bouncy_mushroom,
        "spr_Bolhador": vent,
        "spr_Portal": portal,
    }, "tools/art/platforms.py")


if __name__ == "__main__":
    main()
