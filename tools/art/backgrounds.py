#!/usr/bin/env python3
"""Draws the sixteen backgrounds (spr_Fundo_0 to spr_Fundo_15) and the two parallax layers
in front of the sky (far hills spr_Fundo_Colinas, near bushes spr_Fundo_Arbustos).

A background is the far layer: its world's sky for its mood (day, night, cave, snow), a sun or
a moon, and low-contrast shapes on the horizon that fade into the sky. Backgrounds have no
outline. Every wave has a whole number of periods across 1920 px, so a picture repeats
seamlessly when the game tiles it. Run from anywhere: tools/art/backgrounds.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import circle, path, rect, mix, shade, f, publish  # noqa: E402

W, H = 1920, 1080


def crest(x, y, amp, periods, phase, width=W, sharp=0.0):
    """The top of a silhouette of `wave` at x: what stands on a ridge stands there."""
    t = 2 * math.pi * periods * x / width + phase
    s = math.sin(t)
    if sharp:
        s = 1 - 2 * abs(math.sin(t / 2)) ** (1 - sharp)
    return y - amp * (s + 0.35 * math.sin(2 * t + 1.3))


def wave(y, amp, periods, phase, bottom=H, width=W, steps=96, sharp=0.0):
    """A closed silhouette whose top waves about y; `sharp` > 0 makes peaks of mountains."""
    pts = []
    for k in range(steps + 1):
        x = width * k / steps
        pts.append((x, crest(x, y, amp, periods, phase, width, sharp)))
    d = "M0 %s L" % f(bottom) + " L".join("%s %s" % (f(x), f(yy)) for x, yy in pts) + " L%s %s Z" % (f(width), f(bottom))
    return d


def sky(gid, top, bottom, mid=None, stop=H, bands=12):
    """The sky as flat bands from top to bottom colour: the picture-book look, and cheaper to
    rasterise than a gradient across the screen. It stops at `stop`, under the horizon's
    first silhouette, so no pixel is painted twice for nothing."""
    out = []
    for k in range(bands):
        t = k / float(bands - 1)
        if mid is None:
            c = mix(top, bottom, t)
        else:
            c = mix(top, mid, t * 2) if t < 0.5 else mix(mid, bottom, t * 2 - 1)
        y0 = H * k / bands
        if y0 >= stop:
            break
        out.append(rect(0, y0, W, min(H / bands + 1, stop - y0), c))
    return out


def under(y, amp):
    """How far down a silhouette waving about y reaches: the layer behind it stops there."""
    return min(H, y + amp * 1.4)


def disc(cx, cy, rx, ry=None):
    """A circle or an upright ellipse as a subpath, so that many of one colour make one path:
    the rasteriser's cost is per shape, and a path of many subpaths is one shape."""
    ry = rx if ry is None else ry
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry),
                                                           f(-2 * rx))


def box(x, y, w, h):
    return "M%s %s h%s v%s h%s Z" % (f(x), f(y), f(w), f(h), f(-w))


def sun(x, y, r, colour):
    return [circle(x, y, r * 1.5, colour, opacity=0.25), circle(x, y, r, colour)]


def moon(x, y, r):
    return [circle(x, y, r * 2, "#FFFFFF", opacity=0.06), circle(x, y, r, "#FFF6D8"),
            circle(x - r * 0.3, y + r * 0.25, r * 0.18, "#EADFB8"), circle(x + r * 0.25, y - r * 0.3, r * 0.12, "#EADFB8")]


def far_stars(colour, n, seed):
    d = "".join(disc((seed * 131 + k * 379) % W, (seed * 71 + k * 211) % 520, 1.6 + (k % 3) * 0.8) for k in range(n))
    return [path(d, colour, opacity=0.7)]


def soft_clouds(colour, y, n, seed, opacity=0.5):
    d = ""
    for k in range(n):
        x = (seed * 257 + k * W / n) % W
        s = 1 + 0.3 * ((k + seed) % 3)
        d += disc(x, y + 40 * ((k * 7) % 3), 110 * s, 26 * s) + disc(x + 40 * s, y - 14 * s + 40 * ((k * 7) % 3), 60 * s,
                                                                   28 * s)
    return [path(d, colour, opacity=opacity)]


def trees_far(colour, y, n, seed):
    trunks, crowns = "", ""
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 14
        r = 34 + (k * 13 + seed) % 20
        trunks += box(x - 5, y - 10, 10, 40)
        crowns += disc(x, y - r * 0.9, r)
    return [path(trunks, shade(colour, -0.1)), path(crowns, colour)]


def giant_mushrooms(cap, stem, y, n, seed):
    stems, caps, spots = "", "", ""
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 30
        s = 0.7 + 0.3 * ((k + seed) % 3)
        stems += box(x - 16 * s, y - 160 * s, 32 * s, 170 * s)
        caps += "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - 110 * s), f(y - 150 * s), f(x - 100 * s), f(y - 280 * s),
                                                      f(x), f(y - 280 * s), f(x + 100 * s), f(y - 280 * s),
                                                      f(x + 110 * s), f(y - 150 * s))
        spots += disc(x - 40 * s, y - 210 * s, 14 * s) + disc(x + 30 * s, y - 235 * s, 10 * s)
    return [path(stems, stem), path(caps, cap), path(spots, mix(cap, "#FFFFFF", 0.35))]


def lollipops(colours, y, n, seed):
    sticks, swirls = "", ""
    heads = ["" for _ in colours]
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 30
        s = 0.8 + 0.25 * ((k + seed) % 3)
        sticks += box(x - 6 * s, y - 220 * s, 12 * s, 230 * s)
        heads[k % len(colours)] += disc(x, y - 250 * s, 60 * s)
        swirls += "M%s %s a%s %s 0 1 1 %s 0" % (f(x - 34 * s), f(y - 250 * s), f(34 * s), f(34 * s), f(68 * s))
    return [path(sticks, "#FFF3F8")] + [path(d, c) for d, c in zip(heads, colours) if d] + [
        path(swirls, "none", "#FFF3F8", 11, opacity=0.7)]


def toy_towers(colours, y, n, seed):
    by_colour = ["" for _ in colours]
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 24
        floors = 2 + (k + seed) % 3
        for j in range(floors):
            by_colour[(k + j) % len(colours)] += box(x - 50, y - 90 * (j + 1), 100, 88)
        by_colour[(k + floors) % len(colours)] += "M%s %s L%s %s L%s %s Z" % (
            f(x - 56), f(y - 90 * floors), f(x), f(y - 90 * floors - 70), f(x + 56), f(y - 90 * floors))
    return [path(d, c) for d, c in zip(by_colour, colours) if d]


def cave(gid, rock, glow):
    out = sky(gid, shade(rock, -0.55), shade(rock, -0.35), shade(rock, -0.15), stop=under(860, 50))
    out.append(path(wave(300, 60, 9, 0.4, bottom=0, sharp=0.6), shade(rock, -0.3)))
    out.append(path(wave(180, 40, 13, 1.2, bottom=0, sharp=0.7), shade(rock, -0.45)))
    out.append(path(wave(860, 50, 7, 2.0, bottom=under(960, 40)), shade(rock, -0.25)))
    out.append(path(wave(960, 40, 11, 0.7), shade(rock, -0.4)))
    halos, gems = "", ""
    for k in range(7):
        x = 140 + k * 270
        y = 560 + 120 * math.sin(k * 1.7)
        halos += disc(x, y, 44)
        gems += "M%s %s L%s %s L%s %s Z" % (f(x - 12), f(y + 20), f(x), f(y - 26), f(x + 12), f(y + 20))
    return out + [path(halos, glow, opacity=0.15), path(gems, glow, opacity=0.85)]


def fundo(kind, number):
    gid = "sky%d" % number

    def draw(e):
        if kind == "greenlands_day":
            out = sky(gid, "#8FD3FF", "#E4F6FF", stop=under(760, 60))
            out += sun(1500, 200, 80, "#FFE27A") + soft_clouds("#FFFFFF", 260, 5, number)
            out += [path(wave(760, 60, 3, 0.5, bottom=under(830, 50)), "#B7DFC8"),
                    path(wave(830, 50, 5, 1.7, bottom=under(900, 30)), "#98D1A0")]
            out += trees_far("#86C68E", 860, 14, number)
            out += [path(wave(900, 30, 4, 2.4), "#7DBE6A")]
        elif kind == "menu":
            out = sky(gid, "#16213E", "#2B3A67", stop=under(880, 50))
            out += far_stars("#F5F5F5", 40, number) + [path(wave(880, 50, 3, 0.8, bottom=under(960, 40)), "#24335C"),
                                                     path(wave(960, 40, 5, 2.1), "#1D2B50")]
        elif kind == "night":
            out = sky(gid, "#0F1538", "#33407A", "#202A5A", stop=under(780, 60))
            out += moon(1480, 220, 70) + soft_clouds("#5A6AA8", 360, 4, number, 0.35)
            out += [path(wave(780, 60, 3, 0.5, bottom=under(860, 50)), "#2A3568"), path(wave(860, 50, 5, 1.7), "#222C58")]
            out += trees_far("#1F2850", 880, 12, number)
        elif kind == "ice_day":
            out = sky(gid, "#B9E6FF", "#F2FBFF", stop=under(700, 120))
            out += sun(420, 220, 70, "#FFF4C8") + soft_clouds("#FFFFFF", 300, 4, number, 0.6)
            # Snow lies along the ridges: the range in white, the same range lower in blue over it.
            out += [path(wave(700, 120, 4, 0.9, sharp=0.55, bottom=under(760, 120)), "#FFFFFF"),
                    path(wave(760, 120, 4, 0.9, sharp=0.55, bottom=under(820, 80)), "#CFE9F7"),
                    path(wave(820, 80, 6, 2.2, sharp=0.5, bottom=under(860, 80)), "#F4FBFF"),
                    path(wave(860, 80, 6, 2.2, sharp=0.5, bottom=under(940, 30)), "#A9D6EE"),
                    path(wave(940, 30, 3, 0.3), "#E8F7FF")]
        elif kind == "snow":
            out = sky(gid, "#C9D8E6", "#EEF3F7", stop=under(760, 90))
            out += soft_clouds("#FFFFFF", 240, 6, number, 0.5)
            out += [path(wave(760, 90, 4, 1.4, sharp=0.5, bottom=under(880, 50)), "#DCE7F0"), path(wave(880, 50, 6, 0.2), "#E8F0F6")]
            out.append(path("".join(disc((k * 397) % W, (k * 173) % 900, 5 + k % 3) for k in range(40)), "#FFFFFF",
                            opacity=0.7))
        elif kind == "mushroom":
            out = sky(gid, "#2E1F4A", "#6A4C93", stop=under(820, 50))
            out += far_stars("#C9B8FF", 30, number) + moon(1560, 180, 60)
            out += [path(wave(820, 50, 3, 0.5, bottom=under(920, 30)), "#4B3570")]
            out += giant_mushrooms("#7A3A6A", "#8E7AA8", 900, 6, number)
            out += [path(wave(920, 30, 5, 1.1), "#3A2A5A")]
            out.append(path("".join(disc((k * 331) % W, 500 + (k * 97) % 380, 6 + k % 4) for k in range(24)), "#8BE38B",
                            opacity=0.45))
        elif kind == "candy":
            out = sky(gid, "#FFD6E8", "#FFF3F8", stop=under(780, 60))
            out += sun(1460, 200, 80, "#FFF1B0") + soft_clouds("#FFFFFF", 260, 5, number, 0.7)
            out += [path(wave(780, 60, 3, 0.5, bottom=under(880, 40)), "#F9C3DA")]
            out += lollipops(["#F7A8C8", "#A8E6D4", "#FFE3A3"], 900, 8, number)
            out += [path(wave(880, 40, 6, 1.3, bottom=under(940, 30)), "#F3B3CF"), path(wave(940, 30, 4, 2.2), "#E99AC0")]
        elif kind == "kids":
            out = sky(gid, "#FFF1B8", "#FFFDF0", stop=under(900, 30))
            out += sun(1500, 210, 80, "#FFCE54") + soft_clouds("#FFFFFF", 280, 5, number, 0.8)
            out += toy_towers(["#A8DDF2", "#FFB8A6", "#C9E6A8", "#D7CCF6", "#FFE3A3"], 900, 9, number)
            out += [path(wave(900, 30, 4, 0.9, bottom=under(950, 20)), "#C9E6A8"), path(wave(950, 20, 6, 2.0), "#B4DA90")]
        elif kind.startswith("cave"):
            rock, glow = {"cave_stone": ("#6B6680", "#9FE3FF"), "cave_mushroom": ("#5A3F7A", "#8BE38B"),
                          "cave_candy": ("#8C5A6C", "#FFB3D1"), "cave_ice": ("#4A7FA8", "#E8F7FF")}[kind]
            out = cave(gid, rock, glow)
        else:
            raise SystemExit("no background look %s" % kind)
        return [out]
    return draw


LOOKS = ["menu", "night", "night", "cave_mushroom", "night", "night", "cave_stone", "greenlands_day", "menu",
         "cave_mushroom", "snow", "cave_candy", "candy", "kids", "mushroom", "ice_day"]


def hills(e):
    """GreenLands' far hills: soft meadow greens a shade deeper than the sky's own far hills,
    with round trees along the nearer ridge."""
    w, h = e["size"]
    front = (h * 0.62, h * 0.08, 5, 1.9)
    trees = "".join(disc(x, crest(x, *front, width=w) + 6, 26 + 8 * (k % 3))
                    for k, x in enumerate((k + 0.5) * w / 11 for k in range(11)))
    return [[path(wave(h * 0.42, h * 0.12, 3, 0.2, bottom=front[0] + front[1] * 1.4, width=w), "#8FCB72"),
             path(trees, "#5FA847"),
             path(wave(*front, bottom=h, width=w), "#74BC55")]]


def bushes(e):
    """GreenLands' near bushes: round greens lit from the top left over the meadow's shadow."""
    w, h = e["size"]
    n = 16
    body, lit, glint = "", "", ""
    for k in range(n):
        x, r = (k + 0.5) * w / n, h * (0.15 + 0.03 * (k % 3))
        body += disc(x, h * 0.58, r)
        lit += disc(x - r * 0.12, h * 0.58 - r * 0.12, r * 0.84)
        glint += disc(x - r * 0.42, h * 0.58 - r * 0.5, r * 0.24, r * 0.14)
    return [[path(body, "#3B6E2A"), path(lit, "#4E9A3A"), path(glint, "#7DC657"),
             rect(0, h * 0.72, w, h * 0.28, "#3B6E2A")]]


def main():
    drawings = {"spr_Fundo_%d" % k: fundo(kind, k) for k, kind in enumerate(LOOKS)}
    drawings["spr_Fundo_Colinas"] = hills
    drawings["spr_Fundo_Arbustos"] = bushes
    publish("scenery", "backgrounds", {k: v for k, v in drawings.items() if k.startswith("spr_Fundo_") and
                                       k[10:].isdigit()}, "tools/art/backgrounds.py")
    publish("parallax", "backgrounds", {k: drawings[k] for k in ("spr_Fundo_Colinas", "spr_Fundo_Arbustos")},
            "tools/art/backgrounds.py")


if __name__ == "__main__":
    main()
