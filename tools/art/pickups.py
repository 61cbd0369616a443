#!/usr/bin/env python3
"""Draws what players pick up and what floats up when they do: the spinning coins (gold,
silver and the hidden ones), the cherries, the power crystals and the star, the airplane's
fuel can, the rescue bubble, the extra-life sign and the water splash.

Pickups float: each has a soft drop shadow and a white sparkle. Run from anywhere:
tools/art/pickups.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, rect, stroke_path, group, lit_ellipse, sparkle, ink,  # noqa: E402
                    shade, shadow, light, f, publish)

GOLD = "#FFC927"
SILVER = "#C9D3DC"


def star_points(cx, cy, r_out, r_in, sx=1.0, points=5, rot=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / points)
        pts.append((cx + r * math.cos(a) * sx, cy + r * math.sin(a)))
    return pts


def coin(colour, hollow=False):
    """A coin turning about its upright axis: the face narrows to its rim and back."""
    def draw(e):
        n = e["frames"]
        w, h = e["size"]
        cx, cy, r = w / 2, h / 2 - 1, w * 0.4
        frames = []
        for i in range(n):
            k = math.cos(math.pi * i / n)
            sx = max(0.16, abs(k))
            rx = r * sx
            edge = (1 - sx) * 3.5 * (1 if k >= 0 else -1)
            out = [ellipse(cx, h - 3, r * 0.7 * max(0.5, sx), 2, "#1B1230", opacity=0.2)]
            if hollow:
                out += [ellipse(cx, cy, rx, r, colour, ink(colour), 2.5, opacity=0.35),
                        ellipse(cx, cy, rx * 0.62, r * 0.62, "none", light(colour), 2.5, opacity=0.7),
                        poly(star_points(cx, cy, r * 0.38, r * 0.16, sx), "#FFFFFF", opacity=0.55)]
            else:
                out += [ellipse(cx + edge, cy, rx, r, shade(colour, -0.3), ink(colour), 3),
                        ellipse(cx, cy, rx, r, colour, ink(colour), 3),
                        ellipse(cx, cy, rx * 0.7, r * 0.72, "none", shadow(colour), 2.4),
                        poly(star_points(cx, cy, r * 0.42, r * 0.18, sx), light(colour), shade(colour, -0.25), 1.5),
                        ellipse(cx - rx * 0.45, cy - r * 0.45, max(1, rx * 0.18), r * 0.16, "#FFFFFF", opacity=0.8,
                                rot=-30)]
            if i == 0:
                out.append(sparkle(cx + r * 0.75, cy - r * 0.7, 5.5, "#FFFFFF"))
            frames.append(out)
        return frames
    return draw


def cherries(cx, cy, red, leaf, ghost=False):
    stem = "#5E8C2E" if not ghost else "#B0B8C0"
    out = [stroke_path([(cx - 9, cy + 6), (cx - 4, cy - 10), (cx + 3, cy - 20)], ink(stem), 5.5),
           stroke_path([(cx + 10, cy + 3), (cx + 7, cy - 10), (cx + 3, cy - 20)], ink(stem), 5.5),
           stroke_path([(cx - 9, cy + 6), (cx - 4, cy - 10), (cx + 3, cy - 20)], stem, 2.5),
           stroke_path([(cx + 10, cy + 3), (cx + 7, cy - 10), (cx + 3, cy - 20)], stem, 2.5),
           path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx + 3), f(cy - 20), f(cx + 12), f(cy - 28), f(cx + 21),
                                                       f(cy - 22), f(cx + 12), f(cy - 15), f(cx + 3), f(cy - 20)),
                leaf, ink(leaf), 2.5),
           stroke_path([(cx + 6, cy - 20), (cx + 16, cy - 22)], shade(leaf, -0.25), 1.5)]
    for x, y in ((cx - 10, cy + 10), (cx + 10, cy + 8)):
        out += lit_ellipse(x, y, 10, 9.5, red, 3)
        out.append(ellipse(x - 4, y - 4, 2.6, 1.8, "#FFFFFF", opacity=0.85, rot=-30))
    return out


def cherry(e):
    w, h = e["size"]
    found = [ellipse(30, 56, 16, 2.5, "#1B1230", opacity=0.2)] + cherries(30, 32, "#E3263B", "#6CBF3C") + [
        sparkle(48, 16, 5, "#FFFFFF")]
    missing = [group(cherries(30, 32, "#8E98A3", "#B5BEC6", True), opacity=0.8)]
    return [found, missing]


CRYSTALS = ["#36B24A", "#F23B2E", "#2F7BF0", "#FFD52E", None, "#9AA4AE", "#FFF3B0"]


def crystal_shape(cx, cy, colour):
    top, mid, bot = cy - 22, cy - 6, cy + 22
    pts = [(cx, top), (cx + 16, mid), (cx + 8, bot - 6), (cx, bot), (cx - 8, bot - 6), (cx - 16, mid)]
    return [poly(pts, shadow(colour), ink(colour), 3),
            poly([(cx, top), (cx + 16, mid), (cx, mid + 4), (cx - 16, mid)], light(colour)),
            poly([(cx - 16, mid), (cx, mid + 4), (cx, bot), (cx - 8, bot - 6)], colour),
            poly([(cx, top + 4), (cx - 9, mid - 1), (cx - 3, mid)], "#FFFFFF", opacity=0.75)]


def power_ups(e):
    """One frame per power: green, red, blue, yellow, the star (also the night sky's stars),
    a spare grey one and the light; each in a glow of its own colour."""
    w, h = e["size"]
    cx, cy = w / 2, h / 2
    frames = []
    for i, col in enumerate(CRYSTALS):
        glow_col = col or "#FFE35A"
        out = [circle(cx, cy, 28, glow_col, opacity=0.16), circle(cx, cy, 21, glow_col, opacity=0.22)]
        if col is None:
            out += [poly(star_points(cx, cy + 1, 25, 11), "#FFD52E", ink("#FFD52E"), 3),
                    poly(star_points(cx - 1.5, cy - 0.5, 18, 8), light("#FFD52E")),
                    ellipse(cx - 6, cy - 3, 2.6, 3.6, "#2B2140"), ellipse(cx + 5, cy - 3, 2.6, 3.6, "#2B2140"),
                    stroke_path([(cx - 4, cy + 5), (cx, cy + 8), (cx + 4, cy + 5)], "#2B2140", 1.8)]
        else:
            out += crystal_shape(cx, cy, col)
        out += [sparkle(cx + 19, cy - 18, 5, "#FFFFFF"), sparkle(cx - 20, cy + 14, 3.2, "#FFFFFF")]
        frames.append(out)
    return frames


def fuel(e):
    red = "#E8402F"
    out = [ellipse(25, 57, 17, 2.5, "#1B1230", opacity=0.2),
           rect(30, 3, 11, 11, "#8A949E", ink("#8A949E"), 3, rx=2),
           path("M10 16 Q10 10 16 10 L34 10 L42 18 L42 50 Q42 55 37 55 L15 55 Q10 55 10 50 Z", shadow(red), ink(red)),
           path("M12 18 Q12 12 17 12 L33 12 L39 19 L39 47 Q39 51 35 51 L16 51 Q12 51 12 47 Z", red),
           rect(15, 15, 10, 4, light(red), rx=2),
           path("M26 25 Q33 34 33 39 A7 7 0 0 1 19 39 Q19 34 26 25 Z", "#FFE35A", ink("#FFE35A"), 2.5),
           ellipse(23.5, 38, 1.8, 2.8, "#FFFFFF", opacity=0.8)]
    return [out]


def bubble(e):
    """The rescue bubble, squashing as it floats (the character inside squashes with it)."""
    w, h = e["size"]
    frames = []
    for i, sq in enumerate([1.0, 0.93, 0.95, 1.0]):
        rx, ry = 54 / math.sqrt(sq) if sq < 1 else 54, 54 * sq
        out = [ellipse(60, 60, rx, ry, "#BDEBFF", "#4AA8E0", 3, opacity=0.35),
               ellipse(60, 60, rx - 1.5, ry - 1.5, "none", "#FFFFFF", 2.5, opacity=0.6),
               path("M%s %s A%s %s 0 0 1 %s %s" % (f(60 - rx * 0.72), f(60 - ry * 0.2), f(rx * 0.75), f(ry * 0.75),
                                                  f(60 - rx * 0.2), f(60 - ry * 0.72)),
                    "none", "#FFFFFF", 5, opacity=0.85),
               circle(60 + rx * 0.55, 60 + ry * 0.52, 4, "#FFFFFF", opacity=0.7),
               sparkle(60 + rx * 0.6, 60 - ry * 0.62, 4 + i % 2 * 2, "#FFFFFF")]
        frames.append(out)
    return frames


def one_up(e):
    """"+1" beside a heart, drawn as shapes; it twinkles as it rises."""
    green = "#3DCB5C"
    frames = []
    for i in range(e["frames"]):
        heart = "M20 34 Q6 24 7 15 Q8 7 15 7 Q19 7 20 12 Q21 7 25 7 Q32 7 33 15 Q34 24 20 34 Z"
        out = [path(heart, "#F2385A", ink("#F2385A")), ellipse(13.5, 13, 3, 2, "#FFFFFF", opacity=0.8, rot=-30),
               path("M44 15 L50 15 L50 9 L56 9 L56 15 L62 15 L62 21 L56 21 L56 27 L50 27 L50 21 L44 21 Z",
                    green, ink(green), 3),
               path("M66 12 L72 7 L76 7 L76 33 L70 33 L70 15 L66 17 Z", green, ink(green), 3)]
        if i % 2 == 0:
            out.append(sparkle(38, 6, 4.5, "#FFFFFF"))
        else:
            out.append(sparkle(76, 36, 3.5, "#FFFFFF"))
        frames.append(out)
    return frames


def splash(e):
    frames = []
    for i in range(e["frames"]):
        t = (i + 1) / e["frames"]
        out = []
        for k in range(5):
            a = math.radians(200 + k * 35)
            d = 3 + 8 * t
            out.append(circle(12 + d * math.cos(a), 14 + d * math.sin(a), 2.6 - 1.4 * t, "#E6F7FF", "#4AA8E0", 1.2))
        out.append(ellipse(12, 20, 4 + 6 * t, 2, "#BDEBFF", opacity=1 - 0.6 * t))
        frames.append(out)
    return frames


def main():
    publish("pickups", "pickups", {
        "spr_Moeda": coin(GOLD),
        "spr_Moeda_Prateada": coin(SILVER),
        "spr_Moeda_Invisivel": coin("#FFB02E", hollow=True),
        "spr_Cherry": cherry,
        "spr_Power_Ups": power_ups,
        "spr_Combustivel": fuel,
        "spr_Bolha_2": bubble,
        "spr_Ganhou_Vida": one_up,
        "spr_Respingo": splash,
    }, "tools/art/pickups.py")


if __name__ == "__main__":
    main()
