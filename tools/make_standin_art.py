#!/usr/bin/env python3
"""Writes the stand-in SVG art of every sprite in assets/sprites/*.json.

Each manifest entry that carries a "standin" object gets one SVG: a horizontal strip of its
frames, each `size` pixels, drawn in its family's colour with a simple shape that says what it
is ("look"). Real art replaces a stand-in by pointing the entry's "files" at other files and
dropping its "standin" object. Run from anywhere:

    tools/make_standin_art.py [--only NAME ...] [--frame-numbers]

The art the game ships carries no numbers. `--frame-numbers` writes every frame's index in its
corner, and every background and tile set its number, for checking an animation's frames; do
not commit art drawn so.
"""

import argparse
import colorsys
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_font import text_path  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")

FAMILY_COLOURS = {
    "players": "#E53935",
    "enemies": "#8E44AD",
    "hazards": "#E8501F",
    "pickups": "#FFD600",
    "blocks": "#A0522D",
    "platforms": "#16A085",
    "scenery": "#43A047",
    "hud": "#37474F",
}
CHARACTER_COLOURS = ["#E53935", "#1E63E9", "#2E9E3E", "#F2C811"]

# Set by --frame-numbers: frames, backgrounds and tile sets carry their numbers.
NUMBERS = False


# ----------------------------------------------------------------------------- helpers

def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in (r, g, b))


def shade(colour, amount):
    """Lighter for amount > 0, darker for amount < 0 (-1..1)."""
    h, l, s = colorsys.rgb_to_hls(*rgb(colour))
    l = l + (1 - l) * amount if amount > 0 else l * (1 + amount)
    return hexc(*colorsys.hls_to_rgb(h, l, s))


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rect(x, y, w, h, fill, stroke=None, sw=2, rx=0, opacity=1.0, dash=None):
    s = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"' % (f(x), f(y), f(w), f(h), fill)
    if rx:
        s += ' rx="%s"' % f(rx)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if dash:
        s += ' stroke-dasharray="%s"' % dash
    if opacity != 1.0:
        s += ' opacity="%s"' % f(opacity)
    return s + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=2, opacity=1.0):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if opacity != 1.0:
        s += ' opacity="%s"' % f(opacity)
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=2, opacity=1.0):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    if opacity != 1.0:
        s += ' opacity="%s"' % f(opacity)
    return s + "/>"


def poly(points, fill, stroke=None, sw=2, opacity=1.0):
    s = '<polygon points="%s" fill="%s"' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw))
    if opacity != 1.0:
        s += ' opacity="%s"' % f(opacity)
    return s + "/>"


def line(x1, y1, x2, y2, colour, sw=2, opacity=1.0):
    s = '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"' % (
        f(x1), f(y1), f(x2), f(y2), colour, f(sw))
    if opacity != 1.0:
        s += ' opacity="%s"' % f(opacity)
    return s + "/>"


def polyline(points, colour, sw=2):
    return '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" ' \
           'stroke-linejoin="round"/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points), colour, f(sw))


def group(elements, transform):
    return '<g transform="%s">%s</g>' % (transform, "".join(elements))


def eyes(cx, cy, r, gap, look_dx=0):
    return [circle(cx - gap, cy, r, "#FFFFFF"), circle(cx + gap, cy, r, "#FFFFFF"),
            circle(cx - gap + look_dx, cy, r * 0.5, "#000000"), circle(cx + gap + look_dx, cy, r * 0.5, "#000000")]


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def phase(i, n):
    return 2 * math.pi * i / max(1, n)


# ----------------------------------------------------------------------------- looks
# Every look gets (entry, stand-in settings, frame, frame count, width, height, colour) and
# returns the SVG elements of that frame, drawn in a width x height box.

def look_generic(e, st, i, n, w, h, c):
    return [rect(2, 2, w - 4, h - 4, shade(c, 0.15 * (i % 2)), "#000000", 2, rx=min(w, h) / 6)]


def look_figure(e, st, i, n, w, h, c):
    """A character: body, head and eyes; the pose says which animation it is."""
    pose = st.get("pose", "stand")
    s = w / 70.0
    bob = [0, -2, 0, 2, 0, -2][i % 6] * s
    body_c, dark = c, shade(c, -0.45)
    out = []
    legs = {"stand": (0, 0), "walk": ([-9, -4, 4, 9, 4, -4][i % 6], [9, 4, -4, -9, -4, 4][i % 6]),
            "jump": (-6, 8), "fall": (8, -8), "climb": (-5 if i % 2 else 5, 5 if i % 2 else -5)}
    hx, hy, hr = 35 * s, 26 * s + bob, 16 * s
    if pose in ("crouch", "slide"):
        tilt = -18 if pose == "slide" else 0
        out.append(group([ellipse(35 * s, 70 * s, 24 * s, 16 * s, body_c, dark, 2),
                          circle(35 * s, 48 * s, hr, shade(c, 0.35), dark, 2)]
                         + eyes(39 * s, 46 * s, 4 * s, 6 * s, 2 * s),
                         "rotate(%d %s %s)" % (tilt + (4 if i % 2 else -4), f(35 * s), f(80 * s))))
        return out
    if pose == "swim":
        k = [-10, 0, 10, 0][i % 4]
        out.append(ellipse(35 * s, 55 * s, 30 * s, 14 * s, body_c, dark, 2))
        out.append(line(8 * s, 55 * s, 0, (55 + k) * s, dark, 5 * s))
        out.append(line(62 * s, 52 * s, 70 * s, (48 - k) * s, dark, 5 * s))
        out.append(circle(50 * s, 40 * s, hr * 0.9, shade(c, 0.35), dark, 2))
        out += eyes(54 * s, 38 * s, 3.5 * s, 5.5 * s, 2 * s)
        return out
    if pose == "hit":
        out.append(rect(20 * s, 42 * s, 30 * s, 32 * s, body_c, dark, 2, rx=8 * s))
        out.append(circle(hx, hy + 6 * s, hr, shade(c, 0.35), dark, 2))
        for dx in (-6, 6):
            x0 = hx + dx * s
            y0 = hy + 4 * s
            out.append(line(x0 - 3 * s, y0 - 3 * s, x0 + 3 * s, y0 + 3 * s, "#000000", 2.5 * s))
            out.append(line(x0 + 3 * s, y0 - 3 * s, x0 - 3 * s, y0 + 3 * s, "#000000", 2.5 * s))
        for k in range(3):
            a = math.radians(120 * k + 40 * i)
            out.append(poly(star(hx + 24 * s * math.cos(a), hy - 12 * s + 8 * s * math.sin(a), 5 * s, 2 * s),
                            "#FFEB3B"))
        out.append(line(22 * s, 74 * s, 16 * s, 88 * s, dark, 6 * s))
        out.append(line(48 * s, 74 * s, 54 * s, 88 * s, dark, 6 * s))
        return out
    l1, l2 = legs.get(pose, (0, 0))
    out.append(line(28 * s, 72 * s, (28 + l1) * s, 88 * s, dark, 7 * s))
    out.append(line(42 * s, 72 * s, (42 + l2) * s, 88 * s, dark, 7 * s))
    out.append(rect(20 * s, 40 * s + bob, 30 * s, 34 * s, body_c, dark, 2, rx=8 * s))
    arm_up = pose in ("jump", "climb") and (pose == "jump" or i % 2 == 0)
    if arm_up:
        out.append(line(20 * s, 46 * s + bob, 10 * s, 28 * s, dark, 6 * s))
        out.append(line(50 * s, 46 * s + bob, 60 * s, (34 if pose == "climb" else 28) * s, dark, 6 * s))
    else:
        swing = [6, 3, -3, -6, -3, 3][i % 6] if pose == "walk" else 0
        out.append(line(20 * s, 46 * s + bob, (14 - swing) * s, 66 * s + bob, dark, 6 * s))
        out.append(line(50 * s, 46 * s + bob, (56 + swing) * s, 66 * s + bob, dark, 6 * s))
    out.append(circle(hx, hy, hr, shade(c, 0.35), dark, 2))
    if pose == "front":
        out += eyes(hx, hy - 1 * s, 4 * s, 6 * s, 0)
        out.append(line(hx - 5 * s, hy + 7 * s, hx + 5 * s, hy + 7 * s, "#000000", 2 * s))
        if i % 2:
            out.append(poly(star(hx + 18 * s, hy - 16 * s, 6 * s, 2.5 * s), "#FFFFFF", "#000000", 1))
    elif pose == "climb":
        out.append(rect(hx - 10 * s, hy - 4 * s, 20 * s, 5 * s, dark))
    else:
        out += eyes(hx + 4 * s, hy - 2 * s, 4 * s, 5.5 * s, 2 * s)
    if pose == "stand" and n > 1:
        out.append(rect(28 * s, 52 * s + bob, 14 * s, 6 * s, shade(c, 0.6 if i % 2 else -0.2), rx=3 * s))
    if pose == "fall":
        out.append(line(12 * s, (8 + 4 * i) * s, 12 * s, (20 + 4 * i) * s, "#FFFFFF", 2 * s))
        out.append(line(58 * s, (12 - 4 * i) * s, 58 * s, (24 - 4 * i) * s, "#FFFFFF", 2 * s))
    return out


def look_walker(e, st, i, n, w, h, c):
    s = w / 48.0
    b = [0, -2, 0, -2][i % 4] * s
    d = shade(c, -0.45)
    return [ellipse(24 * s, 52 * s, 14 * s, 4 * s, "#000000", opacity=0.3),
            line(18 * s, 42 * s, (18 - 3 * (i % 2)) * s, 52 * s, d, 5 * s),
            line(30 * s, 42 * s, (30 + 3 * ((i + 1) % 2)) * s, 52 * s, d, 5 * s),
            rect(12 * s, 24 * s + b, 24 * s, 20 * s, c, d, 2, rx=6 * s),
            circle(24 * s, 16 * s + b, 11 * s, shade(c, 0.35), d, 2)] + eyes(26 * s, 15 * s + b, 3 * s, 4 * s, 1)


def look_heads(e, st, i, n, w, h, c):
    col = st["colours"][i % len(st["colours"])]
    return [circle(w / 2, h / 2, w * 0.42, shade(col, 0.35), shade(col, -0.45), 2),
            rect(w * 0.2, h * 0.1, w * 0.6, h * 0.2, col, rx=3)] + eyes(w / 2, h / 2, w * 0.09, w * 0.14, 1)


def look_gun(e, st, i, n, w, h, c):
    glow = ["#FF5252", "#FFAB40", "#FFFF00", "#40C4FF", "#E040FB", "#69F0AE"][i % 6]
    return [rect(2, 6, 30, 12, "#607D8B", "#263238", 2, rx=3), rect(6, 14, 8, 10, "#455A64", rx=2),
            rect(30, 8, 12, 8, glow, "#263238", 1, rx=2)]


def look_plane(e, st, i, n, w, h, c):
    d = shade(c, -0.4)
    prop = 30 - 10 * (i % 2)
    return [poly([(20, 60), (170, 50), (195, 62), (170, 80), (20, 75)], c, d, 3),
            poly([(70, 62), (120, 62), (95, 95)], shade(c, -0.2), d, 2),
            poly([(20, 60), (10, 30), (40, 58)], shade(c, -0.2), d, 2),
            rect(115, 40, 30, 22, "#B3E5FC", d, 2, rx=6),
            rect(192, 62 - prop / 2, 6, prop, "#424242", rx=2),
            circle(60, 92, 7, "#212121"), circle(130, 92, 7, "#212121")]


def creature_base(w, h, c, i, n, squash=1.0):
    bob = math.sin(phase(i, n)) * h * 0.04 if n > 1 else 0
    ry = h * 0.36 * squash
    return bob, [ellipse(w / 2, h - ry - 1 + bob * 0.3, w * 0.44, ry, c, shade(c, -0.5), 2)], h - ry + bob * 0.3


def look_blob(e, st, i, n, w, h, c):
    c = st.get("colour", c)
    bob, out, cy = creature_base(w, h, c, i, n)
    out += eyes(w * 0.6, cy - h * 0.1, w * 0.07, w * 0.1, w * 0.02)
    return out


def look_slime(e, st, i, n, w, h, c):
    c = st.get("colour", c)
    squash = 0.45 if st.get("squashed") else (0.9 if i % 2 == 0 else 1.0)
    _, out, cy = creature_base(w, h, c, i, n, squash)
    out.append(ellipse(w * 0.35, cy - h * 0.15 * squash, w * 0.1, h * 0.06 * squash, shade(c, 0.5)))
    if st.get("squashed"):
        out.append(line(w * 0.35, cy, w * 0.45, cy, "#000000", 2))
        out.append(line(w * 0.55, cy, w * 0.65, cy, "#000000", 2))
        if i % 2:
            out.append(rect(1, 1, w - 2, h - 2, "none", "#FFFFFF", 2, dash="4 4"))
    else:
        out += eyes(w * 0.55, cy - h * 0.05, w * 0.06, w * 0.1, w * 0.02)
    return out


def look_snail(e, st, i, n, w, h, c):
    k = i % 2
    return [rect(4, h - 16, w - 10, 14, shade(c, 0.3), shade(c, -0.5), 2, rx=7),
            line(w - 12, h - 14, w - 8 + 2 * k, h - 34, shade(c, -0.5), 3),
            circle(w - 8 + 2 * k, h - 36, 4, "#FFFFFF", "#000000", 1),
            circle(w * 0.42, h * 0.5 + k, h * 0.36, c, shade(c, -0.5), 3),
            circle(w * 0.42, h * 0.5 + k, h * 0.18, "none", shade(c, -0.5), 3)]


def look_shell(e, st, i, n, w, h, c):
    return [circle(w / 2, h / 2, w * 0.45, c, shade(c, -0.5), 3),
            circle(w / 2, h / 2, w * 0.25, "none", shade(c, -0.5), 3),
            line(w / 2, h / 2, w * 0.9, h / 2, shade(c, -0.5), 3)]


def look_rat(e, st, i, n, w, h, c):
    k = [0, 3, 0, -3][i % 4]
    grey = "#8D6E63"
    return [polyline([(6, h - 14), (0, h - 24 + k)], "#D7A8A0", 3),
            ellipse(w * 0.45, h * 0.6, w * 0.38, h * 0.32, grey, "#3E2723", 2),
            poly([(w * 0.75, h * 0.4), (w, h * 0.62), (w * 0.75, h * 0.8)], grey, "#3E2723", 2),
            circle(w * 0.7, h * 0.3, 7, "#D7A8A0", "#3E2723", 2),
            circle(w * 0.86, h * 0.52, 3, "#000000"),
            line(w * 0.3, h - 4, w * 0.3 + k, h, "#3E2723", 3), line(w * 0.6, h - 4, w * 0.6 - k, h, "#3E2723", 3)]


def look_bug(e, st, i, n, w, h, c):
    c = st.get("colour", "#E53935")
    out = []
    if st.get("wings"):
        up = i % 2 == 0
        out.append(ellipse(w * 0.35, h * (0.2 if up else 0.35), w * 0.18, h * 0.16, "#E3F2FD", "#90A4AE", 1, 0.9))
        out.append(ellipse(w * 0.6, h * (0.2 if up else 0.35), w * 0.18, h * 0.16, "#E3F2FD", "#90A4AE", 1, 0.9))
    out.append(ellipse(w * 0.48, h * 0.6, w * 0.36, h * 0.34, c, "#212121", 2))
    out.append(line(w * 0.48, h * 0.28, w * 0.48, h * 0.94, "#212121", 2))
    for dx, dy in [(-0.15, 0.5), (0.15, 0.55), (-0.12, 0.75), (0.13, 0.78)]:
        out.append(circle(w * (0.48 + dx), h * dy, w * 0.05, "#212121"))
    out.append(circle(w * 0.84, h * 0.55, w * 0.12, "#212121"))
    out.append(circle(w * 0.88, h * 0.52, w * 0.04, "#FFFFFF"))
    if not st.get("wings"):
        k = [0, 2, 0, -2][i % 4]
        out += [line(w * 0.3, h * 0.9, w * 0.26 + k, h, "#212121", 2), line(w * 0.6, h * 0.9, w * 0.64 - k, h, "#212121", 2)]
    return out


def look_bee(e, st, i, n, w, h, c):
    up = i % 2 == 0
    out = [ellipse(w * 0.45, h * (0.22 if up else 0.34), w * 0.16, h * 0.16, "#E3F2FD", "#90A4AE", 1),
           ellipse(w * 0.48, h * 0.62, w * 0.36, h * 0.3, "#FFC107", "#212121", 2)]
    for x in (0.35, 0.55):
        out.append(rect(w * x, h * 0.34, w * 0.08, h * 0.56, "#212121"))
    out += [poly([(w * 0.1, h * 0.6), (0, h * 0.66), (w * 0.1, h * 0.72)], "#212121"),
            circle(w * 0.8, h * 0.55, w * 0.05, "#000000")]
    return out


def look_bat(e, st, i, n, w, h, c):
    body = "#4A148C"
    if st.get("asleep"):
        return [line(w / 2, 0, w / 2, h * 0.15, "#212121", 2),
                ellipse(w / 2, h * 0.55, w * 0.3, h * 0.4, body, "#000000", 2),
                line(w * 0.38, h * 0.62, w * 0.46, h * 0.62, "#FFFFFF", 2),
                line(w * 0.54, h * 0.62, w * 0.62, h * 0.62, "#FFFFFF", 2),
                text_path("Z", w * 0.85, h * (0.25 - 0.08 * i), h * 0.22, "#FFFFFF")]
    up = [0.1, 0.3, 0.5, 0.3][i % 4]
    return [poly([(w * 0.4, h * 0.5), (0, h * up), (w * 0.12, h * 0.75)], body, "#000000", 2),
            poly([(w * 0.6, h * 0.5), (w, h * up), (w * 0.88, h * 0.75)], body, "#000000", 2),
            ellipse(w / 2, h * 0.55, w * 0.18, h * 0.32, body, "#000000", 2),
            circle(w * 0.45, h * 0.48, 3, "#FFEB3B"), circle(w * 0.55, h * 0.48, 3, "#FFEB3B")]


def look_bigbat(e, st, i, n, w, h, c):
    out = look_bat(e, {}, i, n, w, h, c)
    out.append(poly([(w * 0.38, h * 0.25), (w * 0.42, h * 0.05), (w * 0.47, h * 0.25)], "#FFD600", "#000000", 1))
    out.append(poly([(w * 0.53, h * 0.25), (w * 0.58, h * 0.05), (w * 0.62, h * 0.25)], "#FFD600", "#000000", 1))
    return out


def look_ghost(e, st, i, n, w, h, c):
    op = 0.45 if st.get("faded") else 0.9
    k = 4 * (i % 2)
    pts = [(w * 0.1, h * 0.95)]
    for j in range(5):
        pts.append((w * (0.1 + 0.16 * j + 0.08), h * (0.85 if (j + i) % 2 else 0.98)))
    pts += [(w * 0.9, h * 0.95), (w * 0.9, h * 0.4), (w * 0.5, h * 0.05), (w * 0.1, h * 0.4)]
    return [poly(pts, "#ECEFF1", "#546E7A", 2, op),
            ellipse(w * 0.38, h * 0.4, 5, 7 + k / 2, "#263238", opacity=op),
            ellipse(w * 0.62, h * 0.4, 5, 7 + k / 2, "#263238", opacity=op),
            ellipse(w * 0.5, h * 0.62, 6, 3 + k, "#263238", opacity=op)]


def look_spider(e, st, i, n, w, h, c):
    c = st.get("colour", "#212121")
    out = [line(w / 2, 0, w / 2, h * 0.3, "#BDBDBD", 1)]
    for k in range(4):
        y = h * (0.45 + 0.1 * k)
        out.append(polyline([(w / 2, y), (w * 0.15, y - h * 0.12), (w * 0.02, y + h * 0.15)], c, 3))
        out.append(polyline([(w / 2, y), (w * 0.85, y - h * 0.12), (w * 0.98, y + h * 0.15)], c, 3))
    out.append(ellipse(w / 2, h * 0.55, w * 0.24, h * 0.26, c, "#000000", 2))
    out += [circle(w * 0.44, h * 0.5, w * 0.04, "#F44336"), circle(w * 0.56, h * 0.5, w * 0.04, "#F44336")]
    if i % 2 == 1:
        out.append(circle(w / 2, h * 0.88, w * 0.08, "#FFFFFF", "#9E9E9E", 1))
    return out


def look_fish(e, st, i, n, w, h, c):
    c = st.get("colour", "#FF7043")
    k = [0, 4, 0, -4][i % 4]
    out = [poly([(w * 0.18, h * 0.5), (0, h * 0.2 + k), (0, h * 0.8 - k)], shade(c, -0.2), "#000000", 2),
           ellipse(w * 0.55, h * 0.5, w * 0.4, h * 0.36, c, "#000000", 2),
           circle(w * 0.78, h * 0.42, w * 0.06, "#FFFFFF"), circle(w * 0.8, h * 0.42, w * 0.03, "#000000")]
    if st.get("upright"):
        out.append(poly([(w * 0.7, h * 0.62), (w * 0.95, h * 0.58), (w * 0.8, h * 0.72)], "#FFFFFF", "#000000", 1))
        out = [group(out, "rotate(-90 %s %s)" % (f(w / 2), f(h / 2)))]
    return out


def look_frog(e, st, i, n, w, h, c):
    g = "#43A047"
    out = []
    if st.get("leaping"):
        out.append(polyline([(w * 0.3, h * 0.7), (w * 0.05, h * 0.95)], shade(g, -0.4), 5))
        out.append(polyline([(w * 0.7, h * 0.7), (w * 0.95, h * (0.95 if i else 0.8))], shade(g, -0.4), 5))
        out.append(ellipse(w / 2, h * 0.5, w * 0.35, h * 0.3, g, "#1B5E20", 2))
    else:
        out.append(ellipse(w / 2, h * 0.7, w * 0.42, h * 0.28, g, "#1B5E20", 2))
    if st.get("swimming"):
        out.append(rect(0, h * 0.05, w, h * 0.2, "#29B6F6", opacity=0.4))
        out.append(text_path("+" if i == 0 else "-", w * 0.85, h * 0.15, h * 0.18, "#FFFFFF"))
    out += [circle(w * 0.36, h * 0.38, w * 0.09, g, "#1B5E20", 2), circle(w * 0.64, h * 0.38, w * 0.09, g, "#1B5E20", 2),
            circle(w * 0.36, h * 0.38, w * 0.04, "#000000"), circle(w * 0.64, h * 0.38, w * 0.04, "#000000")]
    return out


def look_ball(e, st, i, n, w, h, c):
    g = "#9CCC65"
    a = 90 * i
    return [circle(w / 2, h / 2, w * 0.45, g, "#33691E", 2),
            group([line(w * 0.15, h / 2, w * 0.85, h / 2, "#33691E", 3), circle(w * 0.7, h * 0.35, w * 0.07, "#FFFFFF")],
                  "rotate(%d %s %s)" % (a, f(w / 2), f(h / 2)))]


def look_pipe(e, st, i, n, w, h, c):
    return [rect(w * 0.15, h * 0.2, w * 0.7, h * 0.8, "#558B2F", "#1B5E20", 3),
            rect(w * 0.05, 0, w * 0.9, h * 0.25, "#689F38", "#1B5E20", 3),
            ellipse(w / 2, h * 0.12, w * 0.3, h * 0.07, "#1B5E20")]


def look_cactus(e, st, i, n, w, h, c):
    g = "#2E7D32"
    out = [rect(w * 0.25, h * 0.05, w * 0.5, h * 0.95, g, "#1B5E20", 2, rx=w * 0.25)]
    for k in range(5):
        y = h * (0.15 + 0.17 * k)
        out += [line(w * 0.25, y, w * 0.1, y - 4, "#FFF59D", 2), line(w * 0.75, y, w * 0.9, y - 4, "#FFF59D", 2)]
    out += eyes(w / 2, h * 0.18, w * 0.07, w * 0.1, 0)
    if i == 1:
        out.append(poly([(w / 2, 0), (w * 0.6, h * 0.06), (w * 0.4, h * 0.06)], "#FF4081"))
    return out


def saw_points(cx, cy, r, teeth, rot, half=False):
    pts = []
    for k in range(teeth * 2 + 1):
        a = math.radians(rot + k * 180.0 / teeth) if not half else math.radians(180 + k * 90.0 / teeth)
        rr = r if k % 2 == 0 else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def look_saw(e, st, i, n, w, h, c):
    return [poly(saw_points(w / 2, h / 2, w * 0.48, 12, 0), "#B0BEC5", "#37474F", 2),
            circle(w / 2, h / 2, w * 0.14, "#37474F"), line(w / 2, h / 2, w * 0.8, h / 2, "#37474F", 3)]


def look_halfsaw(e, st, i, n, w, h, c):
    rot = 15 * i
    pts = []
    for k in range(17):
        a = math.radians(180 + k * 180.0 / 16 + (rot if k % 2 else 0) * 0)
        rr = w * 0.48 if k % 2 == 0 else w * 0.38
        pts.append((w / 2 + rr * math.cos(a + math.radians(rot / 4)), h + rr * math.sin(a + math.radians(rot / 4))))
    return [poly(pts + [(w * 0.98, h), (w * 0.02, h)], "#B0BEC5", "#37474F", 2),
            circle(w / 2, h, w * 0.12, "#37474F"),
            line(w / 2, h, w / 2 + w * 0.3 * math.cos(math.radians(200 + 40 * i)),
                 h + w * 0.3 * math.sin(math.radians(200 + 40 * i)), "#37474F", 3)]


def look_barnacle(e, st, i, n, w, h, c):
    c = st.get("colour", "#8D6E63")
    open_ = [0.1, 0.25, 0.35, 0.25][i % 4]
    return [rect(w * 0.2, h * 0.45, w * 0.6, h * 0.55, shade(c, -0.2), "#3E2723", 2),
            poly([(w * 0.1, h * 0.5), (w * 0.5, h * (0.45 - open_)), (w * 0.9, h * 0.5), (w * 0.5, h * 0.2)],
                 c, "#3E2723", 2),
            poly([(w * 0.2, h * 0.45), (w * 0.5, h * (0.45 - open_ * 0.6)), (w * 0.8, h * 0.45)], "#B71C1C"),
            circle(w * 0.4, h * 0.3, w * 0.05, "#FFFFFF"), circle(w * 0.6, h * 0.3, w * 0.05, "#FFFFFF")]


def look_rock(e, st, i, n, w, h, c):
    c = st.get("colour", "#795548")
    return [poly([(w * 0.1, h * 0.4), (w * 0.35, h * 0.05), (w * 0.75, h * 0.1), (w * 0.95, h * 0.5),
                  (w * 0.8, h * 0.95), (w * 0.2, h * 0.9)], c, "#3E2723", 3)] + (
        eyes(w / 2, h / 2, w * 0.07, w * 0.12, w * 0.02 * (1 if i else -1)))


def look_wizard(e, st, i, n, w, h, c):
    robe = "#311B92"
    k = [0, 4, 0, -4][i % 4] if st.get("walking") else 0
    lift = -10 if st.get("jumping") and i == 1 else 0
    return [poly([(w * 0.2, h + lift), (w * 0.5, h * 0.3 + lift), (w * 0.8, h + lift)], robe, "#000000", 2),
            line(w * 0.35, h + lift, w * 0.35 + k, h, "#000000", 4), line(w * 0.65, h + lift, w * 0.65 - k, h, "#000000", 4),
            circle(w / 2, h * 0.3 + lift, w * 0.18, "#D1C4E9", "#000000", 2),
            poly([(w * 0.28, h * 0.22 + lift), (w * 0.5, lift + 2), (w * 0.72, h * 0.22 + lift)], robe, "#000000", 2),
            circle(w * 0.44, h * 0.3 + lift, 3, "#F44336"), circle(w * 0.56, h * 0.3 + lift, 3, "#F44336"),
            line(w * 0.85, h * 0.4 + lift, w * 0.85, h + lift, "#8D6E63", 4),
            circle(w * 0.85, h * 0.38 + lift, 6, ["#FF1744", "#FFEA00", "#00E5FF", "#D500F9"][i % 4])]


# --- hazards

def look_spikes(e, st, i, n, w, h, c):
    out = [rect(0, h * 0.8, w, h * 0.2, c, shade(c, -0.5), 2)]
    teeth = 4
    for k in range(teeth):
        x0 = w * k / teeth
        out.append(poly([(x0, h * 0.82), (x0 + w / teeth / 2, h * 0.1), (x0 + w / teeth, h * 0.82)],
                        "#ECEFF1", shade(c, -0.3), 2))
    return out


def look_icicles(e, st, i, n, w, h, c):
    ice = "#B3E5FC"
    if st.get("single"):
        return [poly([(w * 0.1, 0), (w * 0.9, 0), (w / 2, h)], ice, "#0277BD", 2),
                line(w * 0.45, h * 0.1, w * 0.5, h * 0.6, "#FFFFFF", 2)]
    out = [rect(0, 0, w, h * 0.15, "#E1F5FE", "#0277BD", 2)]
    lengths = [[0.9, 0.6, 0.8], [0.7, 0.95, 0.6], [0.6, 0.8, 0.95]][i % 3]
    for k, ln in enumerate(lengths):
        x0 = w * k / 3
        out.append(poly([(x0, h * 0.12), (x0 + w / 3, h * 0.12), (x0 + w / 6, h * ln)], ice, "#0277BD", 2))
    return out


def look_boulder(e, st, i, n, w, h, c):
    return [circle(w / 2, h / 2, w * 0.47, "#8D6E63", "#3E2723", 4),
            circle(w * 0.35, h * 0.35, w * 0.08, "#6D4C41"), circle(w * 0.65, h * 0.6, w * 0.12, "#6D4C41"),
            line(w * 0.2, h * 0.6, w * 0.45, h * 0.75, "#3E2723", 3)]


def look_bomb(e, st, i, n, w, h, c):
    spark = "#FFEB3B" if i % 2 == 0 else "#FF5722"
    return [circle(w / 2, h * 0.58, w * 0.38, "#212121", "#000000", 2),
            circle(w * 0.38, h * 0.45, w * 0.08, "#757575"),
            rect(w * 0.42, h * 0.12, w * 0.16, h * 0.1, "#616161"),
            polyline([(w / 2, h * 0.12), (w * 0.6, h * 0.04)], "#8D6E63", 2),
            poly(star(w * 0.64, h * 0.04, w * (0.12 if i % 2 else 0.08), w * 0.04, 6), spark)]


def look_launcher(e, st, i, n, w, h, c):
    if st.get("missile"):
        return [rect(w * 0.05, h * 0.3, w * 0.9, h * 0.4, "#546E7A", "#263238", 3, rx=6),
                rect(w * 0.8, h * 0.25, w * 0.15, h * 0.5, "#263238"),
                circle(w * 0.9, h / 2, h * 0.1, "#FF5722" if i else "#424242")]
    return [rect(w * 0.1, h * 0.35, w * 0.8, h * 0.65, "#BCAAA4", "#3E2723", 3),
            poly([(0, h * 0.4), (w / 2, 0), (w, h * 0.4)], "#C62828", "#3E2723", 3),
            rect(w * 0.62, h * 0.55, w * 0.3, h * 0.3, "#212121"),
            circle(w * 0.3, h * 0.65, w * 0.08, "#212121")]


def look_cannon(e, st, i, n, w, h, c):
    return [group([rect(w * 0.35, h * 0.2, w * 0.6, h * 0.4, "#455A64", "#000000", 3, rx=8)],
                  "rotate(-25 %s %s)" % (f(w * 0.4), f(h * 0.5))),
            rect(w * 0.1, h * 0.55, w * 0.6, h * 0.35, "#6D4C41", "#3E2723", 3, rx=6),
            circle(w * 0.25, h * 0.9, h * 0.1, "#212121"), circle(w * 0.55, h * 0.9, h * 0.1, "#212121")]


def wave(w, y, amp, k, phase_px):
    pts = []
    steps = 14
    for s in range(steps + 1):
        x = w * s / steps
        pts.append((x, y + amp * math.sin((x + phase_px) / w * 2 * math.pi * k)))
    return pts


def look_lava(e, st, i, n, w, h, c):
    top = wave(w, h * 0.18, h * 0.06, 2, i * w / 4)
    return [poly(top + [(w, h), (0, h)], "#FF6F00"), polyline(top, "#FFEB3B", 4),
            circle(w * (0.3 + 0.1 * i), h * 0.6, h * 0.06, "#FFCA28")]


def look_lavabody(e, st, i, n, w, h, c):
    return [rect(0, 0, w, h, "#E65100"), circle(w * 0.3, h * 0.4, h * 0.08, "#FF8F00"),
            circle(w * 0.7, h * 0.7, h * 0.1, "#FF8F00")]


def look_quicksand(e, st, i, n, w, h, c):
    top = wave(w, h * 0.18, h * 0.03, 1, i * w / 4)
    out = [poly(top + [(w, h), (0, h)], "#D7B46A"), polyline(top, "#A1887F", 3)]
    for k in range(4):
        a = phase(i, 4) + k
        out.append(circle(w * (0.2 + 0.2 * k), h * (0.5 + 0.2 * math.sin(a)), 2.5, "#8D6E63"))
    return out


def look_water(e, st, i, n, w, h, c):
    top = wave(w, h * 0.2, h * 0.07, 1, i * w / 4)
    return [poly(top + [(w, h), (0, h)], "#29B6F6", opacity=0.6), polyline(top, "#E1F5FE", 4)]


def look_laser(e, st, i, n, w, h, c):
    if i == 0:
        return [rect(w * 0.1, h * 0.35, w * 0.8, h * 0.3, "#546E7A", "#263238", 2, rx=4),
                circle(w / 2, h / 2, w * 0.15, "#424242")]
    return [rect(w * 0.3, 0, w * 0.4, h, "#FF1744", opacity=0.85), rect(w * 0.44, 0, w * 0.12, h, "#FFFFFF")]


def look_turret(e, st, i, n, w, h, c):
    if i == 0:
        return [rect(w * 0.15, h * 0.55, w * 0.7, h * 0.45, "#455A64", "#263238", 3, rx=6),
                circle(w / 2, h * 0.55, w * 0.2, "#607D8B", "#263238", 2)]
    return [rect(w * 0.45, h * 0.42, w * 0.5, h * 0.16, "#263238", rx=3), circle(w / 2, h / 2, w * 0.18, "#B0BEC5", "#263238", 2),
            circle(w * 0.92, h / 2, w * 0.05, "#FF1744")]


def look_missile(e, st, i, n, w, h, c):
    if st.get("small"):
        return [rect(0, h * 0.25, w, h * 0.5, "#FFEB3B", "#F57F17", 1, rx=h * 0.25)]
    return [poly([(0, h * 0.1), (w * 0.2, h * 0.35), (w * 0.2, h * 0.65), (0, h * 0.9)], "#FF7043"),
            rect(w * 0.15, h * 0.25, w * 0.65, h * 0.5, "#CFD8DC", "#37474F", 2),
            poly([(w * 0.8, h * 0.25), (w, h / 2), (w * 0.8, h * 0.75)], "#E53935", "#37474F", 2)]


def look_fireball(e, st, i, n, w, h, c):
    if st.get("single") or i == 0:
        return [circle(w / 2, h / 2, w * 0.45, "#FF6D00"), circle(w / 2, h / 2, w * 0.3, "#FFAB00"),
                circle(w * 0.45, h * 0.45, w * 0.14, "#FFFF8D")]
    return [poly(star(w / 2, h / 2, w * 0.48, w * 0.22, 6), "#B3E5FC", "#0277BD", 1.5),
            circle(w / 2, h / 2, w * 0.15, "#FFFFFF")]


def look_shot(e, st, i, n, w, h, c):
    col = st.get("colour", "#FFFFFF")
    return [circle(w / 2, h / 2, w * 0.45, col, "#000000", 1.5), circle(w * 0.4, h * 0.4, w * 0.12, "#FFFFFF")]


def look_weight(e, st, i, n, w, h, c):
    return [poly([(w * 0.2, h * 0.2), (w * 0.8, h * 0.2), (w, h), (0, h)], "#424242", "#000000", 3),
            rect(w * 0.35, 0, w * 0.3, h * 0.22, "none", "#000000", 4, rx=6),
            text_path("T" if i == 0 else "!", w / 2, h * 0.62, h * 0.3, "#FFFFFF" if i == 0 else "#FF1744")]


def look_mushroom(e, st, i, n, w, h, c):
    col = st.get("colour", "#E53935")
    squash = 0.75 if i == 1 else 1.0
    top = h - h * 0.75 * squash
    return [rect(w * 0.35, h - h * 0.45 * squash, w * 0.3, h * 0.45 * squash, "#FFF8E1", "#5D4037", 2, rx=6),
            ellipse(w / 2, top + h * 0.22 * squash, w * 0.46, h * 0.25 * squash, col, "#5D4037", 2),
            circle(w * 0.32, top + h * 0.15 * squash, w * 0.06, "#FFFFFF"),
            circle(w * 0.62, top + h * 0.1 * squash, w * 0.05, "#FFFFFF")]


def look_sweet(e, st, i, n, w, h, c):
    rot = 20 * i
    return [group([poly([(0, h * 0.3), (w * 0.2, h / 2), (0, h * 0.7)], "#F06292"),
                   poly([(w, h * 0.3), (w * 0.8, h / 2), (w, h * 0.7)], "#F06292"),
                   circle(w / 2, h / 2, w * 0.3, "#EC407A", "#880E4F", 2),
                   line(w * 0.3, h * 0.4, w * 0.7, h * 0.6, "#FFFFFF", 4)],
                  "rotate(%d %s %s)" % (rot, f(w / 2), f(h / 2)))]


# --- pickups

def look_coin(e, st, i, n, w, h, c):
    col = st.get("colour", "#FFD600")
    width = abs(math.cos(math.pi * i / n)) * 0.42 + 0.06
    if st.get("hollow"):
        return [ellipse(w / 2, h / 2, w * width, h * 0.42, "none", col, 4),
                ellipse(w / 2, h / 2, w * width * 0.5, h * 0.22, col, opacity=0.6)]
    return [ellipse(w / 2, h / 2, w * width, h * 0.42, col, shade(col, -0.45), 3),
            ellipse(w / 2, h / 2, w * width * 0.55, h * 0.26, "none", shade(col, 0.4), 2)]


def look_cherry(e, st, i, n, w, h, c):
    red = "#D50000" if i == 0 else "#9E9E9E"
    return [polyline([(w * 0.3, h * 0.7), (w * 0.55, h * 0.15), (w * 0.72, h * 0.65)], "#33691E", 3),
            ellipse(w * 0.62, h * 0.15, w * 0.14, h * 0.06, "#7CB342"),
            circle(w * 0.3, h * 0.72, w * 0.2, red, "#000000", 2), circle(w * 0.72, h * 0.68, w * 0.2, red, "#000000", 2),
            circle(w * 0.25, h * 0.66, w * 0.05, "#FFFFFF")]


def look_crystals(e, st, i, n, w, h, c):
    colours = ["#4CAF50", "#F44336", "#2196F3", "#FFEB3B", "#FFFFFF", "#9E9E9E", "#FFF9C4"]
    col = colours[i % len(colours)]
    if i == 4:
        return [poly(star(w / 2, h / 2, w * 0.46, w * 0.2), "#FFEB3B", "#F57F17", 3)]
    return [poly([(w / 2, h * 0.04), (w * 0.85, h * 0.4), (w / 2, h * 0.96), (w * 0.15, h * 0.4)], col, shade(col, -0.5), 3),
            poly([(w / 2, h * 0.04), (w * 0.62, h * 0.4), (w / 2, h * 0.96), (w * 0.38, h * 0.4)], shade(col, 0.4)),
            line(w * 0.15, h * 0.4, w * 0.85, h * 0.4, shade(col, -0.5), 2)]


def look_fuel(e, st, i, n, w, h, c):
    return [rect(w * 0.1, h * 0.2, w * 0.8, h * 0.78, "#D32F2F", "#000000", 3, rx=5),
            rect(w * 0.55, h * 0.02, w * 0.25, h * 0.2, "#424242"),
            text_path("F", w / 2, h * 0.6, h * 0.35, "#FFFFFF")]


def look_bubble(e, st, i, n, w, h, c):
    squash = [1, 0.93, 0.95, 1][i % 4]
    return [ellipse(w / 2, h / 2, w * 0.46, h * 0.46 * squash, "#B3E5FC", "#0288D1", 3, 0.45),
            ellipse(w * 0.35, h * 0.3, w * 0.1, h * 0.06, "#FFFFFF"),
            circle(w * 0.8, h * 0.2, w * 0.04, CHARACTER_COLOURS[i % 4])]


def look_oneup(e, st, i, n, w, h, c):
    dy = -3 * i
    return [text_path("+1", w * 0.6, h / 2 + dy, h * 0.6, "#00E676", stroke=4),
            poly(star(w * 0.18, h / 2 + dy, h * 0.3, h * 0.12), ["#FFEB3B", "#FFFFFF"][i % 2])]


def look_splash(e, st, i, n, w, h, c):
    r = w * (0.2 + 0.07 * i)
    return [circle(w / 2, h / 2, r, "none", "#81D4FA", 2), circle(w / 2, h / 2, w * 0.1, "#E1F5FE")]


# --- blocks

def bevel(w, h, col, sw=3):
    return [rect(1.5, 1.5, w - 3, h - 3, col, shade(col, -0.55), sw, rx=4),
            line(5, 5, w - 5, 5, shade(col, 0.5), 3), line(5, 5, 5, h - 5, shade(col, 0.5), 3)]


def look_qblock(e, st, i, n, w, h, c):
    if i == 1:
        return bevel(w, h, "#8D6E63") + [rect(w * 0.3, h * 0.3, w * 0.4, h * 0.4, "none", "#5D4037", 2)]
    col = st.get("colour", "#FFD600")
    out = bevel(w, h, "#FFB300")
    if st.get("coin"):
        out.append(circle(w / 2, h / 2, w * 0.26, col, "#5D4037", 3))
        out.append(text_path("0", w / 2, h / 2, h * 0.22, "#5D4037", stroke=2))
    else:
        out.append(poly([(w / 2, h * 0.2), (w * 0.72, h / 2), (w / 2, h * 0.8), (w * 0.28, h / 2)], col, "#5D4037", 2))
        out.append(text_path("?", w / 2, h / 2, h * 0.28, "#5D4037", stroke=2.5))
    return out


def look_crate(e, st, i, n, w, h, c):
    col = "#C8963E"
    out = [rect(2, 2, w - 4, h - 4, col, "#5D4037", 3, dash="8 5" if st.get("dashed") else None)]
    out += [line(4, 4, w - 4, h - 4, "#5D4037", 4), line(w - 4, 4, 4, h - 4, "#5D4037", 4),
            rect(8, 8, w - 16, h - 16, "none", "#8D6E63", 2)]
    if st.get("wide"):
        out.append(line(w / 2, 4, w / 2, h - 4, "#5D4037", 3))
    return out


def look_earth(e, st, i, n, w, h, c):
    out = bevel(w, h, "#8D6E63")
    if st.get("grass"):
        out.append(rect(1.5, 1.5, w - 3, h * 0.25, "#7CB342", "#33691E", 2))
        out += eyes(w / 2, h * 0.58, w * 0.08, w * 0.14, 0) if i == 1 else [
            line(w * 0.3, h * 0.6, w * 0.42, h * 0.6, "#3E2723", 3), line(w * 0.58, h * 0.6, w * 0.7, h * 0.6, "#3E2723", 3)]
    if st.get("cracked"):
        out.append(polyline([(w * 0.2, 0), (w * 0.4, h * 0.4), (w * 0.3, h * 0.7), (w * 0.5, h)], "#3E2723", 2))
        out.append(polyline([(w * 0.4, h * 0.4), (w * 0.8, h * 0.5)], "#3E2723", 2))
    return out


def look_ice(e, st, i, n, w, h, c):
    glint = (i % 4) / 4.0
    return [rect(2, 2, w - 4, h - 4, "#B3E5FC", "#0277BD", 3, rx=6, opacity=0.9),
            line(w * (0.15 + 0.6 * glint), h * 0.2, w * (0.25 + 0.6 * glint), h * 0.45, "#FFFFFF", 4),
            line(w * 0.6, h * 0.7, w * 0.85, h * 0.5, "#E1F5FE", 3)]


def look_brick(e, st, i, n, w, h, c):
    col = "#C0502E"
    out = [rect(1, 1, w - 2, h - 2, col, "#5D1E0E", 2)]
    rows = max(2, round(h / 23.0))
    for r in range(1, rows):
        y = h * r / rows
        out.append(line(2, y, w - 2, y, "#EFD6C9", 2))
    for r in range(rows):
        y0, y1 = h * r / rows, h * (r + 1) / rows
        x = w / 2 if r % 2 == 0 else w / 4
        while x < w:
            out.append(line(x, y0 + 1, x, y1 - 1, "#EFD6C9", 2))
            x += w / 2
    return out


def look_metal(e, st, i, n, w, h, c):
    if i == 1:
        return [rect(3, 3, w - 6, h - 6, "none", "#90A4AE", 2, dash="6 6")]
    return [rect(1.5, 1.5, w - 3, h - 3, "#90A4AE", "#263238", 3), circle(9, 9, 3, "#263238"),
            circle(w - 9, 9, 3, "#263238"), circle(9, h - 9, 3, "#263238"), circle(w - 9, h - 9, 3, "#263238")]


def look_debris(e, st, i, n, w, h, c):
    rot = 30 * i
    return [group([poly([(w * 0.1, h * 0.3), (w * 0.7, h * 0.05), (w * 0.95, h * 0.7), (w * 0.3, h * 0.95)],
                        "#8D6E63", "#3E2723", 1.5)], "rotate(%d %s %s)" % (rot, f(w / 2), f(h / 2)))]


def look_arrowblock(e, st, i, n, w, h, c):
    if i == 4:
        return bevel(w, h, "#78909C")
    arrow = [(w * 0.2, h * 0.4), (w * 0.55, h * 0.4), (w * 0.55, h * 0.22), (w * 0.85, h / 2),
             (w * 0.55, h * 0.78), (w * 0.55, h * 0.6), (w * 0.2, h * 0.6)]
    return [group([poly(arrow, "#FFEB3B", "#000000", 2)], "rotate(%d %s %s)" % (90 * i, f(w / 2), f(h / 2)))]


def look_solid(e, st, i, n, w, h, c):
    col = "#B3E5FC" if st.get("ice") else "#795548"
    out = bevel(w, h, col)
    if st.get("vertical"):
        out.append(line(w / 2, 8, w / 2, h - 8, shade(col, -0.5), 3))
    else:
        out.append(line(8, h / 2, w - 8, h / 2, shade(col, -0.5), 3))
    return out


def look_slope(e, st, i, n, w, h, c):
    col = "#B3E5FC" if st.get("ice") else "#795548"
    return [poly([(w - 1, 1), (w - 1, h - 1), (1, h - 1)], col, shade(col, -0.55), 3),
            line(6, h - 6, w - 6, 6, shade(col, 0.5), 3)]


# --- platforms

def look_oneway(e, st, i, n, w, h, c):
    col = "#B3E5FC" if st.get("ice") else c
    if st.get("pale"):
        col = shade(col, 0.45)
    out = [rect(1, 1, w - 2, h - 2, col, shade(col, -0.55), 2, rx=4),
           line(4, 4, w - 4, 4, shade(col, 0.6), 3)]
    if st.get("bolts"):
        out += [circle(10, h / 2, 4, shade(col, -0.55)), circle(w - 10, h / 2, 4, shade(col, -0.55))]
    if st.get("warn") and i == 1:
        out.append(rect(3, 3, w - 6, h - 6, "none", "#FF1744", 3, dash="10 6"))
    for k in range(1, int(w // 35)):
        out.append(line(35 * k, h * 0.5, 35 * k, h - 3, shade(col, -0.35), 2))
    return out


def look_ladder(e, st, i, n, w, h, c):
    wood = "#A1887F"
    out = [rect(w * 0.22, 0, w * 0.1, h, wood, "#4E342E", 1.5), rect(w * 0.68, 0, w * 0.1, h, wood, "#4E342E", 1.5)]
    for k in range(4):
        y = h * (0.12 + 0.25 * k)
        out.append(rect(w * 0.3, y, w * 0.4, h * 0.07, wood, "#4E342E", 1.5))
    return out


def look_spring(e, st, i, n, w, h, c):
    top = h * (0.55 if i == 1 else 0.1)
    pts = []
    for k in range(7):
        pts.append((w * (0.3 if k % 2 else 0.7), top + (h * 0.85 - top) * k / 6))
    return [rect(w * 0.05, h * 0.85, w * 0.9, h * 0.15, c, shade(c, -0.5), 2),
            polyline(pts, "#90A4AE", 4), rect(w * 0.1, top - h * 0.1, w * 0.8, h * 0.14, "#F44336", "#B71C1C", 2, rx=4)]


def look_blower(e, st, i, n, w, h, c):
    out = [rect(1, h * 0.4, w - 2, h * 0.6 - 1, c, shade(c, -0.5), 2),
           circle(w / 2, h * 0.55, h * 0.3, "#ECEFF1", "#263238", 2)]
    a = 45 * i
    out.append(group([line(w / 2 - h * 0.25, h * 0.55, w / 2 + h * 0.25, h * 0.55, "#263238", 3)],
                     "rotate(%d %s %s)" % (a, f(w / 2), f(h * 0.55))))
    out.append(poly([(w * 0.3, h * 0.3), (w / 2, 0), (w * 0.7, h * 0.3)], "#FFFFFF", opacity=0.8))
    return out


def look_pusher(e, st, i, n, w, h, c):
    ext = h * (0.1 if i == 1 else 0.35)
    return [rect(w * 0.1, h * 0.6, w * 0.8, h * 0.4 - 1, c, shade(c, -0.5), 2),
            rect(w * 0.42, ext + h * 0.08, w * 0.16, h * 0.6 - ext, "#90A4AE"),
            rect(w * 0.15, ext, w * 0.7, h * 0.12, "#FF9800", "#E65100", 2, rx=3)]


def look_vent(e, st, i, n, w, h, c):
    out = [rect(1, h * 0.3, w - 2, h * 0.7 - 1, c, shade(c, -0.5), 2)]
    for k in range(5):
        x = w * (0.1 + 0.2 * k)
        out.append(rect(x, h * 0.4, w * 0.1, h * 0.4, shade(c, -0.6)))
    out.append(circle(w * 0.3, h * 0.15, h * 0.12, "none", "#FFFFFF", 2))
    out.append(circle(w * 0.7, h * 0.1, h * 0.08, "none", "#FFFFFF", 2))
    return out


def look_portal(e, st, i, n, w, h, c):
    out = []
    rings = 4
    for k in range(rings):
        r = (k + 1) / rings
        out.append(ellipse(w / 2, h / 2, w * 0.45 * r, h * 0.45 * r * (1 if st.get("round") else 1.0),
                           "none", ["#7C4DFF", "#B388FF", "#E040FB", "#FFFFFF"][(k + i) % 4], 4))
    return out


# --- scenery

def look_flagpole(e, st, i, n, w, h, c):
    col = st.get("colour", "#E53935")
    wav = [0, 4, 0, -4][i % 4]
    return [rect(w * 0.2, h * 0.05, w * 0.08, h * 0.95, "#9E9E9E", "#424242", 1),
            poly([(w * 0.28, h * 0.08), (w * 0.95, h * 0.18 + wav), (w * 0.28, h * 0.32)], col, shade(col, -0.5), 2),
            rect(w * 0.05, h * 0.93, w * 0.38, h * 0.07, "#616161")]


def look_goal(e, st, i, n, w, h, c):
    wav = [0, 5, 0, -5][i % 4]
    out = [rect(w * 0.45, h * 0.05, w * 0.1, h * 0.95, "#E0E0E0", "#424242", 1),
           circle(w / 2, h * 0.05, w * 0.08, "#FFD600")]
    for r in range(3):
        for k in range(4):
            col = "#000000" if (r + k) % 2 else "#FFFFFF"
            x = w * 0.55 + k * w * 0.1
            out.append(rect(x, h * 0.08 + r * h * 0.06 + wav * (k / 4.0), w * 0.1, h * 0.06, col))
    return out


def look_switch(e, st, i, n, w, h, c):
    col = st.get("colour", "#FFD600")
    top = h * (0.65 if i == 1 else 0.3)
    return [rect(w * 0.05, h * 0.75, w * 0.9, h * 0.25, "#616161", "#212121", 2),
            rect(w * 0.2, top, w * 0.6, h * 0.75 - top + 1, col, shade(col, -0.5), 2, rx=4)]


def look_lever(e, st, i, n, w, h, c):
    ang = -35 if i == 0 else 35
    return [rect(w * 0.2, h * 0.8, w * 0.6, h * 0.2, "#616161", "#212121", 2),
            group([line(w / 2, h * 0.85, w / 2, h * 0.25, "#8D6E63", 6), circle(w / 2, h * 0.22, w * 0.1, "#F44336")],
                  "rotate(%d %s %s)" % (ang, f(w / 2), f(h * 0.85)))]


def look_door(e, st, i, n, w, h, c):
    if i == 1:
        return [rect(w * 0.1, h * 0.1, w * 0.8, h * 0.9, "#212121", "#4E342E", 3),
                rect(w * 0.1, h * 0.1, w * 0.2, h * 0.9, "#8D6E63", "#4E342E", 2)]
    return [rect(w * 0.1, h * 0.1, w * 0.8, h * 0.9, "#8D6E63", "#4E342E", 3, rx=w * 0.3),
            circle(w * 0.7, h * 0.6, w * 0.06, "#FFD600"), text_path("?", w / 2, h * 0.4, h * 0.15, "#4E342E")]


def look_trigger(e, st, i, n, w, h, c):
    col = st.get("colour", "#F44336")
    return [rect(2, 2, w - 4, h - 4, col, col, 3, opacity=0.35, dash="8 6"),
            line(8, 8, w - 8, h - 8, col, 2), line(w - 8, 8, 8, h - 8, col, 2)]


def look_cloud(e, st, i, n, w, h, c):
    k = [0, 0.08, -0.06][i % 3]
    return [ellipse(w * 0.3, h * (0.6 + k), w * 0.22, h * 0.28, "#FFFFFF"),
            ellipse(w * 0.55, h * 0.45, w * 0.25, h * 0.36, "#FFFFFF"),
            ellipse(w * 0.75, h * (0.62 - k), w * 0.2, h * 0.25, "#FFFFFF"),
            rect(w * 0.12, h * 0.6, w * 0.76, h * 0.26, "#FFFFFF", rx=h * 0.13)]


def look_deco(e, st, i, n, w, h, c):
    base = "#81D4FA" if st.get("ice") else ("#8D6E63" if st.get("cave") else "#43A047")
    kind = i % 4
    out = []
    if kind == 0:
        out += [ellipse(w * 0.35, h * 0.75, w * 0.25, h * 0.2, base), ellipse(w * 0.62, h * 0.72, w * 0.28, h * 0.24, shade(base, 0.2))]
    elif kind == 1:
        out += [line(w / 2, h, w / 2, h * 0.45, shade(base, -0.4), 4),
                poly(star(w / 2, h * 0.4, w * 0.16, w * 0.07, 6), ["#FFEB3B", "#F48FB1", "#FFFFFF"][i % 3])]
    elif kind == 2:
        out += [poly([(w * 0.2, h), (w / 2, h * 0.35), (w * 0.8, h)], shade(base, -0.2), shade(base, -0.5), 2)]
    else:
        out += [ellipse(w / 2, h * 0.85, w * 0.4, h * 0.15, shade(base, -0.3)), circle(w * 0.4, h * 0.78, w * 0.1, base)]
    if NUMBERS:
        out.append(text_path(str(i), w * 0.88, h * 0.12, h * 0.12, "#000000", opacity=0.5))
    return out


def look_tree(e, st, i, n, w, h, c):
    out = [rect(w * 0.42, h * 0.55, w * 0.16, h * 0.45, "#6D4C41", "#3E2723", 2),
           circle(w / 2, h * 0.38, w * 0.36, shade("#2E7D32", 0.1 * (i % 4)), "#1B5E20", 3),
           circle(w * 0.35, h * 0.48, w * 0.2, "#388E3C"), circle(w * 0.65, h * 0.46, w * 0.2, "#388E3C")]
    if i % 2:
        out.append(circle(w * 0.6, h * 0.3, w * 0.05, "#D50000"))
    return out


def look_torch(e, st, i, n, w, h, c):
    flame = [0.28, 0.34, 0.3, 0.36][i % 4]
    return [rect(w * 0.38, h * 0.35, w * 0.24, h * 0.65, "#6D4C41", "#3E2723", 2),
            ellipse(w / 2, h * (0.36 - flame / 2), w * 0.3, h * flame / 2, "#FF6D00"),
            ellipse(w / 2, h * (0.36 - flame / 3), w * 0.15, h * flame / 3, "#FFEA00")]


def look_light(e, st, i, n, w, h, c):
    return ['<defs><radialGradient id="glow%d" cx="50%%" cy="50%%" r="50%%">'
            '<stop offset="0%%" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="100%%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>' % i,
            circle(w / 2, h / 2, w / 2, "url(#glow%d)" % i)]


def look_grass(e, st, i, n, w, h, c):
    out = []
    for k in range(3 + i):
        x = w * (0.15 + 0.7 * k / (2 + i))
        out.append(poly([(x - 5, h), (x, h * (0.3 + 0.1 * (k % 2))), (x + 5, h)], shade("#43A047", 0.1 * k)))
    return out


def look_house(e, st, i, n, w, h, c):
    roof = ["#C62828", "#1565C0", "#6A1B9A", "#EF6C00"][i % 4]
    return [rect(w * 0.15, h * 0.45, w * 0.7, h * 0.55, "#FFF3E0", "#5D4037", 3),
            poly([(w * 0.05, h * 0.5), (w / 2, h * 0.12), (w * 0.95, h * 0.5)], roof, "#5D4037", 3),
            rect(w * 0.42, h * 0.7, w * 0.16, h * 0.3, "#6D4C41"), rect(w * 0.22, h * 0.58, w * 0.14, h * 0.12, "#81D4FA")]


# --- the scenery of the other worlds' maps: a road piece, a house and a tree for each

def look_snowpath(e, st, i, n, w, h, c):
    out = []
    for k in range(2 + i % 3):
        x = w * (0.2 + 0.6 * k / (1 + i % 3))
        out.append(ellipse(x, h * 0.82, w * 0.2, h * (0.16 + 0.04 * (k % 2)), "#FFFFFF", "#B3E5FC", 2))
    out.append(circle(w * (0.3 + 0.1 * i), h * 0.7, w * 0.03, "#E1F5FE"))
    return out


def look_igloo(e, st, i, n, w, h, c):
    out = ['<path d="M %s %s A %s %s 0 0 1 %s %s Z" fill="#FAFDFF" stroke="#4FC3F7" stroke-width="3"/>'
           % (f(w * 0.1), f(h), f(w * 0.4), f(h * 0.55), f(w * 0.9), f(h))]
    for k in range(1, 4):
        y = h - h * 0.14 * k
        half = w * 0.4 * math.sqrt(max(0.0, 1 - ((h - y) / (h * 0.55)) ** 2))
        out.append(line(w / 2 - half, y, w / 2 + half, y, "#81D4FA", 2))
    for k in range(-2 + i % 2, 3, 2):
        out.append(line(w / 2 + k * w * 0.09, h - h * 0.14 * (1 + i % 2), w / 2 + k * w * 0.09,
                        h - h * 0.14 * (2 + i % 2), "#81D4FA", 2))
    out.append('<path d="M %s %s A %s %s 0 0 1 %s %s Z" fill="#263238"/>'
               % (f(w * 0.38), f(h), f(w * 0.12), f(h * 0.2), f(w * 0.62), f(h)))
    return out


def look_pine(e, st, i, n, w, h, c):
    green = shade("#1B5E20", 0.12 * (i % 4))
    out = [rect(w * 0.44, h * 0.8, w * 0.12, h * 0.2, "#5D4037")]
    for k, (top, bottom, half) in enumerate(((0.05, 0.4, 0.24), (0.22, 0.62, 0.34), (0.42, 0.84, 0.44))):
        out.append(poly([(w / 2, h * top), (w / 2 - w * half, h * bottom), (w / 2 + w * half, h * bottom)],
                        green, "#0B3D0B", 2))
        out.append(poly([(w / 2, h * top), (w / 2 - w * half * 0.45, h * (top + (bottom - top) * 0.45)),
                         (w / 2 + w * half * 0.45, h * (top + (bottom - top) * 0.45))], "#FFFFFF"))
    return out


def look_mosspath(e, st, i, n, w, h, c):
    out = [ellipse(w / 2, h * 0.85, w * 0.42, h * 0.12, "#5E8C3A", opacity=0.7)]
    for k in range(1 + i % 3):
        x = w * (0.25 + 0.25 * k)
        cap = ["#FF7043", "#26C6DA", "#FFEE58"][(i + k) % 3]
        out += [rect(x - 2, h * 0.66, 4, h * 0.18, "#FFF8E1"),
                ellipse(x, h * 0.66, w * 0.08, h * 0.06, cap, "#4E342E", 1)]
    return out


def look_mushroomhouse(e, st, i, n, w, h, c):
    cap = ["#D32F2F", "#7B1FA2", "#F57C00", "#1976D2"][i % 4]
    return [rect(w * 0.28, h * 0.45, w * 0.44, h * 0.55, "#FFF3E0", "#5D4037", 3, rx=10),
            '<path d="M %s %s Q %s %s %s %s Z" fill="%s" stroke="#4E342E" stroke-width="3"/>'
            % (f(w * 0.04), f(h * 0.52), f(w / 2), f(-h * 0.25), f(w * 0.96), f(h * 0.52), cap),
            circle(w * 0.3, h * 0.3, w * 0.06, "#FFFFFF"), circle(w * 0.55, h * 0.18, w * 0.07, "#FFFFFF"),
            circle(w * 0.74, h * 0.36, w * 0.05, "#FFFFFF"),
            rect(w * 0.43, h * 0.72, w * 0.14, h * 0.28, "#6D4C41", rx=6),
            circle(w * 0.62, h * 0.6, w * 0.06, "#81D4FA", "#5D4037", 2)]


def look_giantmushroom(e, st, i, n, w, h, c):
    cap = ["#EC407A", "#AB47BC", "#26A69A", "#FFA726"][i % 4]
    top = h * (0.1 + 0.05 * (i % 2))
    return [rect(w * 0.4, top + h * 0.25, w * 0.2, h - top - h * 0.25, "#FFF8E1", "#6D4C41", 2, rx=5),
            ellipse(w / 2, top + h * 0.2, w * 0.46, h * 0.18, cap, "#4A148C", 3),
            circle(w * 0.3, top + h * 0.16, w * 0.07, "#FFFFFF"), circle(w * 0.6, top + h * 0.1, w * 0.06, "#FFFFFF"),
            circle(w * 0.7, top + h * 0.25, w * 0.05, "#FFFFFF")]


SPRINKLES = ["#E53935", "#FFEB3B", "#42A5F5", "#66BB6A", "#FFFFFF"]


def look_frosting(e, st, i, n, w, h, c):
    out = ['<path d="M %s %s Q %s %s %s %s Q %s %s %s %s Z" fill="#FFFDE7" stroke="#F48FB1" stroke-width="2"/>'
           % (f(w * 0.05), f(h * 0.9), f(w * 0.28), f(h * (0.55 + 0.05 * (i % 2))), f(w / 2), f(h * 0.8),
              f(w * 0.72), f(h * (0.6 - 0.05 * (i % 2))), f(w * 0.95), f(h * 0.9))]
    for k in range(4):
        x, y = w * (0.2 + 0.2 * k), h * (0.78 + 0.04 * ((k + i) % 2))
        out.append(line(x - 3, y - 2, x + 3, y + 2, SPRINKLES[(i + k) % 5], 3))
    return out


def look_gingerbread(e, st, i, n, w, h, c):
    icing = ["#FFFFFF", "#F8BBD0", "#FFF59D", "#B3E5FC"][i % 4]
    out = [rect(w * 0.15, h * 0.45, w * 0.7, h * 0.55, "#A1673A", "#5D3A1A", 3),
           poly([(w * 0.05, h * 0.5), (w / 2, h * 0.12), (w * 0.95, h * 0.5)], "#8D5524", "#5D3A1A", 3),
           polyline([(w * 0.08, h * 0.5)] + [(w * (0.1 + 0.08 * k), h * (0.47 + 0.06 * (k % 2)))
                                               for k in range(11)], icing, 5),
           rect(w * 0.42, h * 0.7, w * 0.16, h * 0.3, "#F48FB1", rx=6)]
    for k, x in enumerate((0.25, 0.72)):
        out.append(circle(w * x, h * 0.62, w * 0.06, SPRINKLES[(i + k) % 5], "#FFFFFF", 2))
    return out


def look_lollipop(e, st, i, n, w, h, c):
    swirl = ["#E91E63", "#9C27B0", "#FF9800", "#00BCD4"][i % 4]
    r = w * 0.34
    cy = h * 0.3
    out = [rect(w * 0.46, cy, w * 0.08, h - cy, "#FFFFFF", "#BDBDBD", 1),
           circle(w / 2, cy, r, "#FFFFFF", swirl, 3)]
    pts = [(w / 2 + r * t / 12 * math.cos(t * 0.9), cy + r * t / 12 * math.sin(t * 0.9)) for t in range(13)]
    out.append(polyline(pts, swirl, 5))
    return out


def look_playmat(e, st, i, n, w, h, c):
    colours = ["#E53935", "#1E88E5", "#43A047", "#FDD835"]
    return [rect(w * 0.1 + k * w * 0.2, h * 0.72, w * 0.18, h * 0.18, colours[(i + k) % 4], "#FFFFFF", 2, rx=3)
            for k in range(4)]


def look_toyblocks(e, st, i, n, w, h, c):
    colours = ["#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA"]
    s = w * 0.34
    spots = [(w * 0.14, h - s), (w * 0.52, h - s), (w * 0.33, h - 2 * s)]
    out = []
    for k, (x, y) in enumerate(spots):
        col = colours[(i + k) % 5]
        out += [rect(x, y, s, s, col, shade(col, -0.45), 3, rx=4),
                text_path("ABCDEFG"[(i + k) % 7], x + s / 2, y + s / 2, s * 0.5, "#FFFFFF", stroke=4)]
    return out


def look_balloons(e, st, i, n, w, h, c):
    colours = ["#E53935", "#1E88E5", "#FDD835", "#43A047", "#EC407A"]
    out = []
    for k, dx in enumerate((-0.2, 0.0, 0.2)):
        bx, by = w * (0.5 + dx), h * (0.22 + 0.08 * ((k + i) % 2))
        out += [line(bx, by + h * 0.14, w / 2, h * 0.98, "#616161", 2),
                ellipse(bx, by, w * 0.16, h * 0.14, colours[(i + k) % 5], shade(colours[(i + k) % 5], -0.4), 2),
                circle(bx - w * 0.05, by - h * 0.05, w * 0.03, "#FFFFFF", opacity=0.8)]
    out.append(rect(w * 0.42, h * 0.9, w * 0.16, h * 0.1, "#8D6E63", rx=3))
    return out


def look_node(e, st, i, n, w, h, c):
    col = st.get("colour", "#FFC107")
    r = w * (0.38 + 0.04 * math.sin(phase(i, n)))
    out = [circle(w / 2, h / 2, r, col, shade(col, -0.5), 3)]
    if st.get("locked"):
        out += [rect(w * 0.36, h * 0.45, w * 0.28, h * 0.22, "#212121"),
                rect(w * 0.41, h * 0.3, w * 0.18, h * 0.2, "none", "#212121", 3, rx=4)]
    elif st.get("done"):
        out.append(polyline([(w * 0.3, h * 0.52), (w * 0.45, h * 0.66), (w * 0.72, h * 0.36)], "#FFFFFF", 5))
    else:
        out.append(circle(w / 2, h / 2, w * 0.12, "#FFFFFF"))
    return out


def look_background(e, st, i, n, w, h, c):
    num = st.get("number", 0)
    hue = (num * 0.137) % 1.0
    sky_top = hexc(*colorsys.hls_to_rgb(hue, 0.45, 0.55))
    sky_low = hexc(*colorsys.hls_to_rgb(hue, 0.8, 0.5))
    hill = hexc(*colorsys.hls_to_rgb((hue + 0.3) % 1.0, 0.35, 0.45))
    gid = "sky%d" % num
    out = ['<defs><linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
           '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
           '</linearGradient></defs>' % (gid, sky_top, sky_low),
           rect(0, 0, w, h, "url(#%s)" % gid)]
    pts = wave(w, h * 0.7, h * 0.08, 2 + num % 3, num * 90)
    out.append(poly(pts + [(w, h), (0, h)], hill, opacity=0.9))
    pts2 = wave(w, h * 0.82, h * 0.05, 3 + num % 2, num * 40 + 200)
    out.append(poly(pts2 + [(w, h), (0, h)], shade(hill, -0.3)))
    if NUMBERS:
        out.append(text_path("%d" % num, w - 120, 110, 120, "#FFFFFF", stroke=14, opacity=0.6))
    return out


def look_parallax(e, st, i, n, w, h, c):
    """A background layer in front of the sky: a silhouette along the bottom over clear air,
    repeating seamlessly in x."""
    crest, bumps = h * st.get("crest", 0.5), st.get("bumps", 3)
    out = [poly(wave(w, crest, h * 0.12, bumps, 0) + [(w, h), (0, h)], c)]
    leaves = st.get("leaves", 0)
    for k in range(leaves):
        cx = w * (k + 0.5) / leaves
        out.append(circle(cx, crest + h * 0.1, h * 0.12, shade(c, 0.15)))
    return out


def look_tileset(e, st, i, n, w, h, c):
    col = st.get("colour", "#7CB342")
    tile, margin, spacing = st["tile"], st["margin"], st["spacing"]
    cols = (w - 2 * margin + spacing) // (tile + spacing)
    rows = (h - 2 * margin + spacing) // (tile + spacing)
    earth = "#8D6E63"
    out = [rect(0, 0, w, h, "#000000", opacity=0.0)]
    for r in range(rows):
        for k in range(cols):
            x = margin + k * (tile + spacing)
            y = margin + r * (tile + spacing)
            g = []
            if r == 0:  # grass tops
                g += [rect(0, 0, tile, tile, earth), rect(0, 0, tile, tile * 0.35, col)]
                g += [poly([(j * 14, tile * 0.35), (j * 14 + 7, tile * 0.5), (j * 14 + 14, tile * 0.35)], col)
                      for j in range(5)]
            elif r == 5:  # decorations
                g += [rect(0, 0, tile, tile, shade(col, 0.5), opacity=0.5), circle(tile / 2, tile / 2, tile * 0.2, col)]
            else:
                g += [rect(0, 0, tile, tile, shade(earth, -0.1 * (r - 1))),
                      circle(tile * (0.2 + 0.12 * k % 0.6), tile * 0.3, 4, shade(earth, -0.4)),
                      circle(tile * 0.7, tile * (0.5 + 0.05 * r), 3, shade(earth, 0.3))]
            g.append(rect(0.5, 0.5, tile - 1, tile - 1, "none", shade(earth, -0.5), 1))
            out.append(group(g, "translate(%s %s)" % (f(x), f(y))))
    if NUMBERS:
        out.append(text_path(str(st.get("number", 0)), margin + tile / 2,
                             margin + (rows - 1) * (tile + spacing) + tile / 2, tile * 0.5, "#000000"))
    return out


# --- HUD, menus, prompts

def draw_digit_cell(d, w, h, col):
    return [text_path(str(d), w / 2, h / 2, h * 0.62, col, stroke=max(3, h / 10))]


def look_hudstrip(e, st, i, n, w, h, c):
    if i < 4:
        return look_heads(e, st, i, 4, w, h, c)
    if i < 14:
        # The HUD sets its digits 0.4 of a frame apart, so they are drawn condensed.
        digit = [text_path(str(i - 4), w / 2, h / 2, h * 0.62, "#000000", stroke=max(4, h / 7)),
                 text_path(str(i - 4), w / 2, h / 2, h * 0.62, "#FFFFFF", stroke=max(2, h / 14))]
        return ['<g transform="translate(%.2f 0) scale(0.6 1) translate(%.2f 0)">%s</g>'
                % (w / 2, -w / 2, "".join(digit))]
    if i == 14:
        return [circle(w / 2, h / 2, w * 0.36, "#FFD600", "#8D6E00", 4), circle(w / 2, h / 2, w * 0.2, "none", "#FFF59D", 3)]
    if i == 18:
        return [text_path("X", w / 2, h / 2, h * 0.36, "#000000", stroke=7), text_path("X", w / 2, h / 2, h * 0.36, "#FFFFFF", stroke=3.5)]
    extra = {15: "#D50000", 16: "#9E9E9E", 17: "#00E676"}[i]
    return [circle(w / 2, h / 2, w * 0.28, extra, "#000000", 2)]


def look_bars(e, st, i, n, w, h, c):
    if i == 0:
        return [rect(1.5, 1.5, w - 3, h - 3, "#263238", "#FFFFFF", 3, rx=h / 2)]
    return [rect(1.5, 1.5, w - 3, h - 3, "#FFFFFF", "#FFFFFF", 3, rx=h / 2)]


def hand(cx, cy, s, pressed):
    y = cy + (6 * s if pressed else 0)
    return [rect(cx - 7 * s, y - 26 * s, 14 * s, 34 * s, "#FFE0B2", "#5D4037", 2, rx=7 * s),
            rect(cx - 18 * s, y, 36 * s, 28 * s, "#FFE0B2", "#5D4037", 2, rx=10 * s)]


def arrow(cx, cy, s, direction, fill="#FFFFFF"):
    pts = [(-20, -14), (4, -14), (4, -26), (26, 0), (4, 26), (4, 14), (-20, 14)]
    pts = [(cx + x * s * direction, cy + y * s) for x, y in pts]
    return poly(pts, fill, "#000000", 3)


def look_touch(e, st, i, n, w, h, c):
    s = w / 120.0
    if i == 3:
        return [arrow(w / 2, h / 2, s * 1.6, -1)]
    if i == 4:
        return [arrow(w / 2, h / 2, s * 1.6, 1)]
    out = []
    if i in (1, 2):
        out.append(circle(w / 2, h * 0.3, (16 + 10 * (i - 1)) * s, "none", "#FFFFFF", 3))
    out += hand(w / 2, h * 0.45, s * 1.2, i == 2)
    if i == 5:
        out.append(text_path("!", w * 0.85, h * 0.2, h * 0.22, "#FFEB3B", stroke=4))
    if i == 0:
        out.append(text_path("0", w * 0.85, h * 0.15, h * 0.14, "#FFFFFF"))
    return out


def look_controls(e, st, i, n, w, h, c):
    out = [circle(w / 2, h / 2, w * 0.46, "#263238", "#FFFFFF", 3, 0.8)]
    s = w / 80.0
    if i == 0:
        out.append(arrow(w / 2, h / 2, s * 0.9, -1))
    elif i == 1:
        out.append(arrow(w / 2, h / 2, s * 0.9, 1))
    elif i == 2:
        out.append(group([arrow(w / 2, h / 2, s * 0.9, 1)], "rotate(-90 %s %s)" % (f(w / 2), f(h / 2))))
    elif i == 3:
        out.append(group([arrow(w / 2, h / 2, s * 0.9, 1)], "rotate(90 %s %s)" % (f(w / 2), f(h / 2))))
    else:
        out.append(text_path("U", w / 2, h / 2, h * 0.4, "#FFFFFF", stroke=5))
    return out


GLYPH_FRAMES = ["O", "Y", "O", "A", "U", "UP", "LEFT", "DOWN", "RIGHT", "L1", "R1", "L2", "R2"]
GLYPH_COLOURS = {"O": "#E53935", "Y": "#43A047", "A": "#1E88E5", "U": "#FDD835"}


def look_glyphs(e, st, i, n, w, h, c):
    g = GLYPH_FRAMES[i % len(GLYPH_FRAMES)]
    s = w / 64.0
    if g in ("UP", "LEFT", "DOWN", "RIGHT"):
        rot = {"RIGHT": 0, "DOWN": 90, "LEFT": 180, "UP": 270}[g]
        return [rect(4, 4, w - 8, h - 8, "#424242", "#FFFFFF", 3, rx=10 * s),
                group([arrow(w / 2, h / 2, s * 0.75, 1)], "rotate(%d %s %s)" % (rot, f(w / 2), f(h / 2)))]
    if g.startswith(("L", "R")):
        return [rect(3, h * 0.2, w - 6, h * 0.6, "#616161", "#FFFFFF", 3, rx=h * 0.2),
                text_path(g, w / 2, h / 2, h * 0.32, "#FFFFFF", stroke=3.5 * s)]
    col = GLYPH_COLOURS[g]
    return [circle(w / 2, h / 2, w * 0.44, col, "#FFFFFF", 3),
            text_path(g, w / 2, h / 2, h * 0.42, "#FFFFFF", stroke=5 * s)]


def look_panel(e, st, i, n, w, h, c):
    col = st.get("colour", "#FFFFFF")
    return [rect(3, 3, w - 6, h - 6, col, "#263238", 6, rx=min(w, h) * 0.08, opacity=0.95),
            rect(14, 14, w - 28, h - 28, "none", shade(col, -0.25), 3, rx=min(w, h) * 0.06)]


def look_button(e, st, i, n, w, h, c):
    """A rounded button, highlighted in frame 1; "dark" for one whose label is white."""
    dark = st.get("dark", False)
    if i == 1:
        col = "#E65100" if dark else "#FFB300"
    else:
        col = "#37474F" if dark else "#FFFFFF"
    out = [rect(3, 3, w - 6, h - 6, col, "#263238", 5, rx=h * 0.3)]
    if st.get("arrow"):
        out.append(arrow(h * 0.45, h / 2, h / 160.0, -1, "#FFFFFF" if dark else "#263238"))
    return out


def look_flags(e, st, i, n, w, h, c):
    if i == 0:  # Portuguese
        return [rect(2, 2, w - 4, h - 4, "#009C3B", "#000000", 2),
                poly([(w / 2, h * 0.12), (w * 0.9, h / 2), (w / 2, h * 0.88), (w * 0.1, h / 2)], "#FFDF00"),
                circle(w / 2, h / 2, h * 0.2, "#002776")]
    out = [rect(2, 2, w - 4, h - 4, "#012169", "#000000", 2),
           line(2, 2, w - 2, h - 2, "#FFFFFF", h * 0.16), line(w - 2, 2, 2, h - 2, "#FFFFFF", h * 0.16),
           line(2, 2, w - 2, h - 2, "#C8102E", h * 0.06), line(w - 2, 2, 2, h - 2, "#C8102E", h * 0.06),
           rect(w * 0.42, 2, w * 0.16, h - 4, "#FFFFFF"), rect(2, h * 0.38, w - 4, h * 0.24, "#FFFFFF"),
           rect(w * 0.45, 2, w * 0.1, h - 4, "#C8102E"), rect(2, h * 0.42, w - 4, h * 0.16, "#C8102E")]
    return out


def look_pauseicon(e, st, i, n, w, h, c):
    col = "#FFB300" if i == 1 else "#FFFFFF"
    return [circle(w / 2, h / 2, w * 0.45, col, "#263238", 4),
            rect(w * 0.34, h * 0.28, w * 0.1, h * 0.44, "#263238"), rect(w * 0.56, h * 0.28, w * 0.1, h * 0.44, "#263238")]


def look_levelbutton(e, st, i, n, w, h, c):
    if i == 1:
        return [rect(4, 4, w - 8, h - 8, "none", "#FFEB3B", 10, rx=w * 0.15)]
    col = "#9E9E9E" if i == 2 else "#42A5F5"
    out = [rect(6, 6, w - 12, h - 12, col, "#0D47A1" if i == 0 else "#424242", 6, rx=w * 0.15)]
    if i == 2:
        out += [rect(w * 0.36, h * 0.62, w * 0.28, h * 0.22, "#424242"),
                rect(w * 0.41, h * 0.5, w * 0.18, h * 0.16, "none", "#424242", 5, rx=6)]
    return out


LOOKS = {name[5:]: fn for name, fn in globals().items() if name.startswith("look_")}
NO_FRAME_MARK = {"hudstrip", "glyphs", "touch", "controls", "bars", "crystals", "heads", "flags", "button",
                 "levelbutton", "pauseicon", "arrowblock", "background", "parallax", "tileset", "deco", "qblock", "metal",
                 "laser", "turret", "fireball", "cherry", "grass", "house", "tree", "node", "portal",
                 "snowpath", "igloo", "pine", "mosspath", "mushroomhouse", "giantmushroom", "frosting",
                 "gingerbread", "lollipop", "playmat", "toyblocks", "balloons"}


def frame_mark(i, w, h):
    size = max(7, min(w, h) / 7.0)
    return text_path(str(i), size * 0.8, size * 0.8, size, "#000000", stroke=max(1.5, size / 4), opacity=0.55)


# What the header comment of art drawn with its numbers says, so that a check can refuse it.
NUMBERED = " with frame numbers"


def sprite_svg(entry, family):
    st = entry["standin"]
    look = st.get("look", "generic")
    fn = LOOKS.get(look)
    if fn is None:
        raise SystemExit("%s: unknown stand-in look %r" % (entry["name"], look))
    w, h = entry["size"]
    n = entry.get("frames", 1)
    colour = st.get("colour", FAMILY_COLOURS[family])
    frames = []
    for i in range(n):
        elements = fn(entry, st, i, n, w, h, colour)
        if NUMBERS and n > 1 and look not in NO_FRAME_MARK:
            elements.append(frame_mark(i, w, h))
        frames.append('<g transform="translate(%d 0)">%s</g>' % (i * w, "".join(elements)))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<!-- stand-in for %s (%d frames of %dx%d)%s, made by tools/make_standin_art.py -->\n%s\n</svg>\n'
            % (w * n, h, w * n, h, entry["name"], n, w, h, NUMBERED if NUMBERS else "", "\n".join(frames)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="sprite names to draw (default: all)")
    parser.add_argument("--frame-numbers", action="store_true",
                        help="write each frame's index and each background's number on the art")
    args = parser.parse_args()
    global NUMBERS
    NUMBERS = args.frame_numbers
    count = 0
    sprite_dir = os.path.join(ASSETS, "sprites")
    for manifest in sorted(os.listdir(sprite_dir)):
        if not manifest.endswith(".json"):
            continue
        with open(os.path.join(sprite_dir, manifest)) as fp:
            data = json.load(fp)
        family = data["family"]
        for entry in data["sprites"]:
            if "standin" not in entry or (args.only and entry["name"] not in args.only):
                continue
            if len(entry["files"]) != 1:
                raise SystemExit("%s: a stand-in is one strip file" % entry["name"])
            path = os.path.join(ASSETS, entry["files"][0])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as out:
                out.write(sprite_svg(entry, family))
            count += 1
    print("wrote %d stand-in sprites" % count)


if __name__ == "__main__":
    main()
