#!/usr/bin/env python3
"""Draws the world maps' pieces: each world's road tufts, houses and trees (four variants of
each, the map picks one at random), the level nodes (locked, open, finished; they pulse over
their four frames) and the portal to the next world.
Run from anywhere: tools/art/maps.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, rect, stroke_path, group, lit_ellipse, ink, shade,  # noqa: E402
                    light, sparkle, f, publish)
from glyphs import glyph_path  # noqa: E402

ROOFS = ["#E8402F", "#2F64E8", "#8E4FD6", "#FF8A1F"]


def shadow_under(cx, y, rx):
    return ellipse(cx, y, rx, rx * 0.18, "#1B1230", opacity=0.22)


# ----------------------------------------------------------------------------- roads

def road(kind):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            if kind == "grass":
                c = shade("#4FA83A", 0.08 * i)
                d = "".join("M%s 64 Q%s %s %s %s Q%s %s %s 64 Z " % (f(x - 5), f(x - 3), f(44 - 6 * (k % 2)), f(x + 1 + k),
                                                                   f(30 + 4 * (k % 2) - 2 * i), f(x + 2), f(46), f(x + 5))
                            for k, x in enumerate(range(12, 60, 12)[: 3 + i % 2]))
                frames.append([path(d, c, ink(c), 1.5)])
            elif kind == "snow":
                frames.append([ellipse(20 + 4 * i, 56, 14, 7, "#FFFFFF", "#9FC8E0", 2), ellipse(44 - 2 * i, 58, 12, 6, "#FFFFFF",
                                                                                              "#9FC8E0", 2)])
            elif kind == "moss":
                cap = ["#FF7A4F", "#2FC6DA", "#FFE35A", "#B46CE8"][i]
                frames.append([ellipse(32, 58, 26, 6, "#5E8C3A", opacity=0.7), rect(28, 44, 6, 14, "#F5E6CA", ink("#F5E6CA"), 1.5),
                               path("M22 46 Q31 34 40 46 Z", cap, ink(cap), 2)])
            elif kind == "frosting":
                c = ["#FFFFFF", "#FFC6DE", "#FFF1A8", "#C6ECFF"][i]
                frames.append([path("M8 60 Q12 46 22 50 Q30 40 40 48 Q52 44 56 60 Z", c, "#E58AB2", 2),
                               circle(26, 52, 2, "#FF6FA8"), circle(40, 54, 2, "#6FC8FF")])
            else:
                cs = ["#E8402F", "#2F7BF0", "#36B24A", "#FFD52E"]
                frames.append([rect(8 + 16 * k, 46, 14, 14, cs[(i + k) % 4], ink(cs[(i + k) % 4]), 2, rx=3) for k in range(3)])
        return frames
    return draw


# ----------------------------------------------------------------------------- houses

def cottage(roof):
    wall = "#FFF1DC"
    return [shadow_under(64, 124, 48), rect(22, 62, 84, 62, wall, ink("#B07A48"), 3.5, rx=4),
            rect(26, 66, 40, 5, "#FFFFFF", rx=2),
            path("M10 68 L64 18 L118 68 Z", roof, ink(roof), 3.5), path("M24 60 L64 26 L74 34 Z", light(roof)),
            rect(54, 88, 22, 36, "#9C6A3E", ink("#9C6A3E"), 3, rx=6), circle(70, 106, 2, "#FFC927"),
            rect(30, 78, 16, 16, "#9FE3FF", ink("#9C6A3E"), 2.5, rx=2), rect(88, 30, 12, 22, "#B0706A", ink("#B0706A"), 2.5)]


def igloo(k):
    snow = "#F7FCFF"
    blocks = "".join("M%s %s L%s %s " % (f(64 - 50 * math.sqrt(max(0, 1 - ((124 - y) / 70.0) ** 2))), f(y),
                                        f(64 + 50 * math.sqrt(max(0, 1 - ((124 - y) / 70.0) ** 2))), f(y))
                     for y in (108, 92, 76))
    return [shadow_under(64, 124, 54), path("M12 124 A52 70 0 0 1 116 124 Z", snow, "#7FB8D8", 3.5),
            path(blocks, "none", "#B9DDF0", 2.5), path("M48 124 A16 22 0 0 1 80 124 Z", "#2B3A67", "#7FB8D8", 2.5),
            ellipse(42, 76, 10, 5, "#FFFFFF", rot=-30), circle(96, 112, 4, ROOFS[k], opacity=0.9)]


def mushroom_house(k):
    cap = ["#D7263D", "#8E4FD6", "#FF8A1F", "#2F7BF0"][k]
    wall = "#FFF1DC"
    return [shadow_under(64, 124, 46), rect(34, 64, 60, 60, wall, ink("#B07A48"), 3.5, rx=14),
            path("M6 70 Q64 -20 122 70 Q64 80 6 70 Z", cap, ink(cap), 3.5),
            circle(40, 44, 7, "#FFFFFF"), circle(70, 30, 8, "#FFFFFF"), circle(96, 52, 6, "#FFFFFF"),
            rect(54, 92, 20, 32, "#9C6A3E", ink("#9C6A3E"), 3, rx=8), circle(84, 84, 7, "#9FE3FF", ink("#B07A48"), 2.5)]


def gingerbread(k):
    icing = ["#FFFFFF", "#FFC6DE", "#FFF1A8", "#C6ECFF"][k]
    cake = "#B0703C"
    return [shadow_under(64, 124, 48), rect(20, 62, 88, 62, cake, ink(cake), 3.5, rx=4),
            path("M8 68 L64 18 L120 68 Z", shade(cake, -0.12), ink(cake), 3.5),
            path("M8 68 Q22 78 36 68 Q50 78 64 68 Q78 78 92 68 Q106 78 120 68", "none", icing, 5),
            rect(52, 88, 24, 36, "#FF7FB0", ink("#FF7FB0"), 3, rx=8),
            circle(34, 84, 6, "#7FD8BE", "#FFFFFF", 2), circle(94, 84, 6, "#FFD52E", "#FFFFFF", 2)]


def toy_house(k):
    cs = ["#E8402F", "#2F7BF0", "#36B24A", "#FFD52E", "#8E4FD6"]
    out = [shadow_under(64, 124, 50)]
    spots = [(18, 84), (62, 84), (40, 44)]
    for j, (x, y) in enumerate(spots):
        c = cs[(k + j) % 5]
        out += [rect(x, y, 44, 40, c, ink(c), 3, rx=5), rect(x + 4, y + 4, 16, 4, light(c), rx=2),
                path(glyph_path("ABCDEFG"[(k + j) % 7], x + 22, y + 30, 20), "#FFFFFF")]
    return out


# ----------------------------------------------------------------------------- trees

def round_tree(k):
    leaves = shade("#4FA83A", 0.06 * (k - 1))
    return [shadow_under(48, 124, 28), rect(42, 70, 12, 54, "#9C6A3E", ink("#9C6A3E"), 3, rx=4)] + \
        lit_ellipse(48, 52, 34, 34, leaves, 3.5) + [circle(34 + 8 * k, 42, 4.5, "#F23B5A", ink("#F23B5A"), 1.8)]


def pine(k):
    green = shade("#2E8B57", 0.08 * k)
    tiers = "".join("M48 %s L%s %s L%s %s Z " % (f(t), f(48 - hw), f(b), f(48 + hw), f(b))
                    for t, b, hw in ((10, 52, 24), (32, 80, 32), (56, 108, 40)))
    snow = "".join("M48 %s L%s %s L%s %s Z " % (f(t), f(48 - hw * 0.45), f(t + (b - t) * 0.42), f(48 + hw * 0.45),
                                               f(t + (b - t) * 0.42)) for t, b, hw in ((10, 52, 24), (32, 80, 32), (56, 108, 40)))
    return [shadow_under(48, 124, 30), rect(42, 104, 12, 20, "#9C6A3E", ink("#9C6A3E"), 3), path(tiers, green, ink(green), 3),
            path(snow, "#FFFFFF")]


def giant_mushroom(k):
    cap = ["#EC407A", "#AB47BC", "#26A69A", "#FFA726"][k]
    return [shadow_under(48, 124, 26), rect(38, 50, 20, 74, "#F5E6CA", ink("#F5E6CA"), 3, rx=8),
            path("M4 56 Q48 -10 92 56 Q48 66 4 56 Z", cap, ink(cap), 3.5),
            circle(28, 36, 6, "#FFFFFF"), circle(56, 24, 7, "#FFFFFF"), circle(72, 44, 5, "#FFFFFF")]


def lollipop(k):
    swirl = ["#E91E63", "#9C27B0", "#FF9800", "#00BCD4"][k]
    return [shadow_under(48, 124, 20), rect(44, 64, 8, 60, "#FFFFFF", "#C9C2D8", 2),
            circle(48, 42, 32, "#FFFFFF", ink(swirl), 3.5),
            path("M48 42 m-22 0 a22 22 0 0 1 44 0 a16 16 0 0 1 -32 0 a10 10 0 0 1 20 0", "none", swirl, 6)]


def balloons(k):
    cs = ["#E8402F", "#2F7BF0", "#36B24A", "#FFD52E", "#8E4FD6"]
    out = [shadow_under(48, 124, 14)]
    spots = [(30, 38), (62, 32), (46, 18)]
    strings = "".join("M%s %s Q%s %s 48 124 " % (f(x), f(y + 20), f(x + 6), f(y + 60)) for x, y in spots)
    out.append(path(strings, "none", "#7A7490", 1.6))
    for j, (x, y) in enumerate(spots):
        c = cs[(k + j) % 5]
        out += [ellipse(x, y, 15, 19, c, ink(c), 3), ellipse(x - 5, y - 7, 4, 6, "#FFFFFF", opacity=0.6, rot=-20)]
    return out


def variants(make):
    return lambda e: [make(k) for k in range(e["frames"])]


# ----------------------------------------------------------------------------- nodes, portal

def node(kind):
    colours = {"locked": "#8A8FA3", "open": "#FFC21F", "done": "#36B24A"}
    col = colours[kind]

    def draw(e):
        frames = []
        for i in range(e["frames"]):
            r = 23 + 1.6 * math.sin(2 * math.pi * i / e["frames"])
            out = [ellipse(32, 54, 20, 4, "#1B1230", opacity=0.22)] + lit_ellipse(32, 32, r, r, col, 3.5)
            if kind == "locked":
                out += [rect(23, 30, 18, 14, "#3A3550", rx=3),
                        path("M26 31 L26 25 A6 6 0 0 1 38 25 L38 31", "none", "#3A3550", 3.5), circle(32, 36, 2, "#FFFFFF")]
            elif kind == "done":
                out.append(stroke_path([(22, 33), (29, 40), (43, 25)], "#FFFFFF", 5))
            else:
                out += [circle(32, 32, 8, "#FFFFFF", ink(col), 2), sparkle(46, 16, 4 + (i % 2) * 2)]
            frames.append(out)
        return frames
    return draw


def map_portal(e):
    colours = ["#7C4DFF", "#B388FF", "#E040FB", "#FFFFFF"]
    frames = []
    for i in range(e["frames"]):
        out = [ellipse(48, 88, 30, 5, "#1B1230", opacity=0.25), circle(48, 48, 40, "#3A1F6E", ink("#3A1F6E"), 4)]
        for k in range(3):
            out.append(circle(48, 48, 32 - k * 9, "none", colours[(k + i) % 4], 4.5, opacity=0.9))
        out.append(group([sparkle(48, 12, 5), sparkle(84, 48, 4)], "rotate(%d 48 48)" % (90 * i)))
        frames.append(out)
    return frames


def main():
    publish("scenery", "maps", {
        "spr_Mapa_Grama": road("grass"),
        "spr_Mapa_Casas": variants(lambda k: cottage(ROOFS[k % 4])),
        "spr_Mapa_Arvores": variants(round_tree),
        "spr_Mapa_Grama_Gelo": road("snow"),
        "spr_Mapa_Casas_Gelo": variants(igloo),
        "spr_Mapa_Arvores_Gelo": variants(pine),
        "spr_Mapa_Grama_Cogumelos": road("moss"),
        "spr_Mapa_Casas_Cogumelos": variants(mushroom_house),
        "spr_Mapa_Arvores_Cogumelos": variants(giant_mushroom),
        "spr_Mapa_Grama_Doces": road("frosting"),
        "spr_Mapa_Casas_Doces": variants(gingerbread),
        "spr_Mapa_Arvores_Doces": variants(lollipop),
        "spr_Mapa_Grama_Criancas": road("playmat"),
        "spr_Mapa_Casas_Criancas": variants(toy_house),
        "spr_Mapa_Arvores_Criancas": variants(balloons),
        "spr_Mapa_Fase": node("locked"),
        "spr_Mapa_Fase_Aberta": node("open"),
        "spr_Mapa_Fase_Terminada": node("done"),
        "spr_Mapa_Portal": map_portal,
    }, "tools/art/maps.py")


if __name__ == "__main__":
    main()
