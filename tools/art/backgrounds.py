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
from svgkit import circle, ellipse, path, poly, rect, linear_gradient, mix, shade, f, publish  # noqa: E402

W, H = 1920, 1080


def wave(y, amp, periods, phase, bottom=H, width=W, steps=96, sharp=0.0):
    """A closed silhouette whose top waves about y; `sharp` > 0 makes peaks of mountains."""
    pts = []
    for k in range(steps + 1):
        x = width * k / steps
        t = 2 * math.pi * periods * x / width + phase
        s = math.sin(t)
        if sharp:
            s = 1 - 2 * abs(math.sin(t / 2)) ** (1 - sharp)
        v = s + 0.35 * math.sin(2 * t + 1.3)
        pts.append((x, y - amp * v))
    d = "M0 %s L" % f(bottom) + " L".join("%s %s" % (f(x), f(yy)) for x, yy in pts) + " L%s %s Z" % (f(width), f(bottom))
    return d


def sky(gid, top, bottom, mid=None):
    stops = [(0, top), (100, bottom)] if mid is None else [(0, top), (60, mid), (100, bottom)]
    return [linear_gradient(gid, stops), rect(0, 0, W, H, "url(#%s)" % gid)]


def sun(x, y, r, colour):
    return [circle(x, y, r * 2.2, colour, opacity=0.12), circle(x, y, r * 1.5, colour, opacity=0.2),
            circle(x, y, r, colour)]


def moon(x, y, r):
    return [circle(x, y, r * 2, "#FFFFFF", opacity=0.06), circle(x, y, r, "#FFF6D8"),
            circle(x - r * 0.3, y + r * 0.25, r * 0.18, "#EADFB8"), circle(x + r * 0.25, y - r * 0.3, r * 0.12, "#EADFB8")]


def far_stars(colour, n, seed):
    out = []
    for k in range(n):
        x = (seed * 131 + k * 379) % W
        y = (seed * 71 + k * 211) % 520
        out.append(circle(x, y, 1.6 + (k % 3) * 0.8, colour, opacity=0.5 + 0.15 * (k % 3)))
    return out


def soft_clouds(colour, y, n, seed, opacity=0.5):
    out = []
    for k in range(n):
        x = (seed * 257 + k * W / n) % W
        s = 1 + 0.3 * ((k + seed) % 3)
        out += [ellipse(x, y + 40 * ((k * 7) % 3), 110 * s, 26 * s, colour, opacity=opacity),
                ellipse(x + 40 * s, y - 14 * s + 40 * ((k * 7) % 3), 60 * s, 28 * s, colour, opacity=opacity)]
    return out


def trees_far(colour, y, n, seed):
    out = []
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 14
        r = 34 + (k * 13 + seed) % 20
        out += [rect(x - 5, y - 10, 10, 40, shade(colour, -0.1)), circle(x, y - r * 0.9, r, colour)]
    return out


def giant_mushrooms(cap, stem, y, n, seed):
    out = []
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 30
        s = 0.7 + 0.3 * ((k + seed) % 3)
        out += [rect(x - 16 * s, y - 160 * s, 32 * s, 170 * s, stem, rx=12 * s),
                path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x - 110 * s), f(y - 150 * s), f(x - 100 * s), f(y - 280 * s),
                                                           f(x), f(y - 280 * s), f(x + 100 * s), f(y - 280 * s),
                                                           f(x + 110 * s), f(y - 150 * s)), cap),
                circle(x - 40 * s, y - 210 * s, 14 * s, mix(cap, "#FFFFFF", 0.35)),
                circle(x + 30 * s, y - 235 * s, 10 * s, mix(cap, "#FFFFFF", 0.35))]
    return out


def lollipops(colours, y, n, seed):
    out = []
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 30
        s = 0.8 + 0.25 * ((k + seed) % 3)
        c = colours[k % len(colours)]
        out += [rect(x - 6 * s, y - 220 * s, 12 * s, 230 * s, "#FFF3F8"),
                circle(x, y - 250 * s, 60 * s, c),
                path("M%s %s a%s %s 0 1 1 %s 0" % (f(x - 34 * s), f(y - 250 * s), f(34 * s), f(34 * s), f(68 * s)),
                     "none", "#FFF3F8", 12 * s, opacity=0.7)]
    return out


def toy_towers(colours, y, n, seed):
    out = []
    for k in range(n):
        x = (k + 0.5) * W / n + ((k * seed) % 5 - 2) * 24
        floors = 2 + (k + seed) % 3
        for j in range(floors):
            c = colours[(k + j) % len(colours)]
            out.append(rect(x - 50, y - 90 * (j + 1), 100, 88, c, rx=10))
        out.append(poly([(x - 56, y - 90 * floors), (x, y - 90 * floors - 70), (x + 56, y - 90 * floors)],
                        colours[(k + floors) % len(colours)]))
    return out


def cave(gid, rock, glow):
    out = sky(gid, shade(rock, -0.55), shade(rock, -0.35), shade(rock, -0.15))
    out.append(path(wave(300, 60, 9, 0.4, bottom=0, sharp=0.6), shade(rock, -0.3)))
    out.append(path(wave(180, 40, 13, 1.2, bottom=0, sharp=0.7), shade(rock, -0.45)))
    out.append(path(wave(860, 50, 7, 2.0), shade(rock, -0.25)))
    out.append(path(wave(960, 40, 11, 0.7), shade(rock, -0.4)))
    for k in range(7):
        x = 140 + k * 270
        y = 560 + 120 * math.sin(k * 1.7)
        out += [circle(x, y, 60, glow, opacity=0.1), circle(x, y, 26, glow, opacity=0.22),
                poly([(x - 12, y + 20), (x, y - 26), (x + 12, y + 20)], glow, opacity=0.8)]
    return out


def fundo(kind, number):
    gid = "sky%d" % number

    def draw(e):
        if kind == "greenlands_day":
            out = sky(gid, "#8FD3FF", "#E4F6FF")
            out += sun(1500, 200, 80, "#FFE27A") + soft_clouds("#FFFFFF", 260, 5, number)
            out += [path(wave(760, 60, 3, 0.5), "#B7DFC8"), path(wave(830, 50, 5, 1.7), "#98D1A0")]
            out += trees_far("#86C68E", 860, 14, number)
            out += [path(wave(900, 30, 4, 2.4), "#7DBE6A")]
        elif kind == "menu":
            out = sky(gid, "#16213E", "#2B3A67")
            out += far_stars("#F5F5F5", 40, number) + [path(wave(880, 50, 3, 0.8), "#24335C"),
                                                     path(wave(960, 40, 5, 2.1), "#1D2B50")]
        elif kind == "night":
            out = sky(gid, "#0F1538", "#33407A", "#202A5A")
            out += moon(1480, 220, 70) + soft_clouds("#5A6AA8", 360, 4, number, 0.35)
            out += [path(wave(780, 60, 3, 0.5), "#2A3568"), path(wave(860, 50, 5, 1.7), "#222C58")]
            out += trees_far("#1F2850", 880, 12, number)
        elif kind == "ice_day":
            out = sky(gid, "#B9E6FF", "#F2FBFF")
            out += sun(420, 220, 70, "#FFF4C8") + soft_clouds("#FFFFFF", 300, 4, number, 0.6)
            out += [path(wave(720, 120, 4, 0.9, sharp=0.55), "#CFE9F7"),
                    path(wave(700, 120, 4, 0.9, sharp=0.55, bottom=740), "#FFFFFF"),
                    path(wave(840, 80, 6, 2.2, sharp=0.5), "#A9D6EE"),
                    path(wave(940, 30, 3, 0.3), "#E8F7FF")]
        elif kind == "snow":
            out = sky(gid, "#C9D8E6", "#EEF3F7")
            out += soft_clouds("#FFFFFF", 240, 6, number, 0.5)
            out += [path(wave(760, 90, 4, 1.4, sharp=0.5), "#DCE7F0"), path(wave(880, 50, 6, 0.2), "#E8F0F6")]
            out += [circle((k * 397) % W, (k * 173) % 900, 5 + k % 3, "#FFFFFF", opacity=0.7) for k in range(40)]
        elif kind == "mushroom":
            out = sky(gid, "#2E1F4A", "#6A4C93")
            out += far_stars("#C9B8FF", 30, number) + moon(1560, 180, 60)
            out += [path(wave(820, 50, 3, 0.5), "#4B3570")]
            out += giant_mushrooms("#7A3A6A", "#8E7AA8", 900, 6, number)
            out += [path(wave(920, 30, 5, 1.1), "#3A2A5A")]
            out += [circle((k * 331) % W, 500 + (k * 97) % 380, 6 + k % 4, "#8BE38B", opacity=0.45) for k in range(24)]
        elif kind == "candy":
            out = sky(gid, "#FFD6E8", "#FFF3F8")
            out += sun(1460, 200, 80, "#FFF1B0") + soft_clouds("#FFFFFF", 260, 5, number, 0.7)
            out += [path(wave(780, 60, 3, 0.5), "#F9C3DA")]
            out += lollipops(["#F7A8C8", "#A8E6D4", "#FFE3A3"], 900, 8, number)
            out += [path(wave(880, 40, 6, 1.3), "#F3B3CF"), path(wave(940, 30, 4, 2.2), "#E99AC0")]
        elif kind == "kids":
            out = sky(gid, "#FFF1B8", "#FFFDF0")
            out += sun(1500, 210, 80, "#FFCE54") + soft_clouds("#FFFFFF", 280, 5, number, 0.8)
            out += toy_towers(["#A8DDF2", "#FFB8A6", "#C9E6A8", "#D7CCF6", "#FFE3A3"], 900, 9, number)
            out += [path(wave(900, 30, 4, 0.9), "#C9E6A8"), path(wave(950, 20, 6, 2.0), "#B4DA90")]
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
    w, h = e["size"]
    far = "#6F9C9A"
    return [[path(wave(h * 0.42, h * 0.12, 3, 0.2, bottom=h, width=w), far),
             path(wave(h * 0.62, h * 0.08, 5, 1.9, bottom=h, width=w), mix(far, "#3B6E2A", 0.2))]]


def bushes(e):
    w, h = e["size"]
    green = "#3E8A4A"
    out = [path(wave(h * 0.6, h * 0.05, 8, 0.0, bottom=h, width=w), shade(green, -0.15))]
    n = 16
    for k in range(n):
        x = (k + 0.5) * w / n
        r = h * (0.15 + 0.03 * (k % 3))
        out += [circle(x, h * 0.58, r, green), circle(x - r * 0.3, h * 0.58 - r * 0.35, r * 0.3, mix(green, "#FFF6D8", 0.15))]
    out.append(rect(0, h * 0.72, w, h * 0.28, shade(green, -0.15)))
    return [out]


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
