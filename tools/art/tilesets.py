#!/usr/bin/env python3
"""Draws the five worlds' tile sets, spr_Tileset_0 (GreenLands) to spr_Tileset_4 (Kids).

Each is a grid of 10 x 6 tiles of 70 px (margin 2, spacing 4), laid out alike in every
world so that a room can change world by changing its tile set:

    row 0      the walkable top: col 0 left end, cols 1-8 tops that join in any order,
               col 9 right end
    rows 1-3   the body under it: col 0 left side, cols 1-8 fill that joins in any order
               (a few with stones or studs), col 9 right side
    row 4      the bottom: cols 0-2 a bottom edge (left, middle, right), col 3 a slope up,
               col 4 a slope down, cols 5-7 a thin one-way ledge (left, middle, right),
               col 8 the world's slippery surface, col 9 water
    row 5      decorations on clear ground: bushes, flowers, stones, signs and the world's own

Rooms index tiles by position, so this order is the tile sets' contract.
Run from anywhere: tools/art/tilesets.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, rect, stroke_path, group, linear_gradient, ink, shade,  # noqa: E402
                    shadow, light, f, publish)

TILE, MARGIN, SPACING, COLS, ROWS = 70, 2, 4, 10, 6

WORLDS = [
    {"top": "#6DBE45", "body": "#A0673A", "accent": "#FFC93C", "deep": "#3B6E2A", "slip": "#9FE0FF",
     "deco": ["bush", "flowers", "stone", "sign", "tuft", "mushroom", "fence", "flowers", "stone", "bush"]},
    {"top": "#E8F7FF", "body": "#7FC4E8", "accent": "#3A7BD5", "deep": "#4A7FA8", "slip": "#C8F0FF",
     "deco": ["snowbush", "crystal", "stone", "sign", "icicle", "snowman", "fence", "crystal", "stone", "snowbush"]},
    {"top": "#8BE38B", "body": "#8B5E3C", "accent": "#D7263D", "deep": "#1B1230", "slip": "#B7F5B0",
     "deco": ["mushroom", "glowcap", "stone", "sign", "tuft", "mushroom", "fence", "glowcap", "stone", "bush"]},
    {"top": "#F7A8C8", "body": "#8C5A3C", "accent": "#7FD8BE", "deep": "#B4577D", "slip": "#FFE1F0",
     "deco": ["lollipop", "candy", "gumdrop", "sign", "sprinkle", "lollipop", "fence", "candy", "gumdrop", "bush"]},
    {"top": "#A0D468", "body": "#4FC1E9", "accent": "#FC6E51", "deep": "#5D7A94", "slip": "#D8F3FF",
     "deco": ["ball", "blocks", "stone", "sign", "tuft", "ball", "fence", "blocks", "duck", "bush"]},
]
KIDS_BLOCKS = ["#4FC1E9", "#FC6E51", "#FFCE54", "#A0D468", "#AC92EC"]


def top_band(w, top, phase=0):
    """The grass, snow or icing on a tile's top, its lower edge waving with a period of 35 px
    so that any two tops join."""
    pts = [(0, 0), (70, 0), (70, 18)]
    for k in range(8, -1, -1):
        x = k * 70 / 8
        pts.append((x, 18 + 5 * math.sin(2 * math.pi * x / 35 + phase)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"
    return [path(d, top), rect(0, 0, 70, 5, light(top)),
            path("M" + " L".join("%s %s" % (f(x), f(y + 2)) for x, y in pts[3:]), "none", shadow(top), 2.5)]


def body_tile(w, world, col, row):
    body = w["body"]
    if world == 4:
        c = KIDS_BLOCKS[(col + row) % len(KIDS_BLOCKS)]
        return [rect(0, 0, 70, 70, c), rect(3, 3, 64, 64, "none", shadow(c), 3, rx=6),
                rect(7, 7, 24, 6, light(c), rx=3), circle(35, 35, 9, shade(c, 0.12), shadow(c), 2)]
    out = [rect(0, 0, 70, 70, body)]
    seed = (col * 7 + row * 13) % 11
    for k in range(3):
        x = 10 + (seed * 17 + k * 23) % 50
        y = 12 + (seed * 11 + k * 29) % 46
        r = 3 + (seed + k) % 4
        if world == 3:
            out.append(circle(x, y, r * 0.7, shade(body, -0.25)))
        else:
            out.append(ellipse(x, y, r * 1.4, r, shadow(body)))
            out.append(ellipse(x - 1, y - 1, r * 0.7, r * 0.4, light(body)))
    return out


def edge(side):
    x = 1 if side < 0 else 69
    return [stroke_path([(x, 0), (x, 70)], "#2A1A3A", 2, opacity=0.55)]


def slope(w, world, up):
    top, body = w["top"], (KIDS_BLOCKS[0] if world == 4 else w["body"])
    pts = [(0, 70), (70, 0), (70, 70)] if up else [(0, 0), (70, 70), (0, 70)]
    band = [(0, 70), (70, 0), (70, 16), (16, 70)] if up else [(0, 0), (70, 70), (54, 70), (0, 16)]
    return [poly(pts, body), poly(band, top),
            stroke_path([(0, 70), (70, 0)] if up else [(0, 0), (70, 70)], ink(top), 2.5)]


def ledge(w, world, part):
    top = w["top"]
    wood = "#B07A48" if world != 1 else "#9FD3F0"
    out = [rect(0, 2, 70, 22, wood), rect(0, 2, 70, 8, top), rect(0, 2, 70, 3, light(top)),
           stroke_path([(0, 24), (70, 24)], ink(wood), 2.5)]
    if part == 0:
        out.append(stroke_path([(1.5, 2), (1.5, 24)], ink(wood), 2.5))
    if part == 2:
        out.append(stroke_path([(68.5, 2), (68.5, 24)], ink(wood), 2.5))
    out += [circle(12, 16, 2, shade(wood, -0.3)), circle(58, 16, 2, shade(wood, -0.3)),
            rect(28, 24, 14, 10, shade(wood, -0.2), ink(wood), 2, rx=2)]
    return out


def slippery(w):
    c = w["slip"]
    return [rect(0, 0, 70, 70, c), rect(0, 0, 70, 6, "#FFFFFF", opacity=0.8),
            stroke_path([(10, 20), (26, 12)], "#FFFFFF", 4, opacity=0.8),
            stroke_path([(36, 44), (56, 34)], "#FFFFFF", 3, opacity=0.6), rect(0, 64, 70, 6, shadow(c))]


def water(gid):
    return [linear_gradient(gid, [(0, "#6FD0F5"), (100, "#2F86C8")]), rect(0, 0, 70, 70, "url(#%s)" % gid),
            path("M0 8 Q9 2 17.5 8 T35 8 T52.5 8 T70 8 L70 0 L0 0 Z", "#FFFFFF", opacity=0.35),
            stroke_path([(12, 30), (24, 30)], "#FFFFFF", 2.5, opacity=0.5),
            stroke_path([(42, 50), (56, 50)], "#FFFFFF", 2.5, opacity=0.5)]


def decoration(kind, w):
    acc, top = w["accent"], w["top"]
    base = [ellipse(35, 67, 22, 3, "#1B1230", opacity=0.18)]
    if kind in ("bush", "snowbush"):
        c = "#4FA83A" if kind == "bush" else "#F2FAFF"
        return base + [circle(22, 52, 14, c, ink(c), 3), circle(48, 52, 14, c, ink(c), 3),
                       circle(35, 44, 16, c, ink(c), 3), rect(12, 52, 46, 14, c),
                       ellipse(30, 36, 6, 3, light(c), rot=-20)]
    if kind in ("flowers", "glowcap"):
        out = base + [stroke_path([(24, 66), (22, 44)], "#3B8A2E", 3), stroke_path([(46, 66), (48, 48)], "#3B8A2E", 3)]
        for x, y, c in ((22, 42, acc), (48, 46, "#FF6FA8" if kind == "flowers" else "#8BE38B")):
            if kind == "glowcap":
                out += [circle(x, y, 11, c, opacity=0.25), path("M%s %s A9 7 0 0 1 %s %s Z" % (f(x - 9), f(y + 2), f(x + 9),
                                                                                             f(y + 2)), c, ink(c), 2.5)]
            else:
                for k in range(5):
                    a = math.radians(k * 72)
                    out.append(circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4, c, ink(c), 1.5))
                out.append(circle(x, y, 3, "#FFFFFF"))
        return out
    if kind in ("stone", "gumdrop"):
        c = "#A7A2B8" if kind == "stone" else "#FF7FB0"
        d = "M14 66 Q12 44 30 40 Q52 36 58 56 Q60 66 50 66 Z" if kind == "stone" else \
            "M16 66 Q16 34 35 34 Q54 34 54 66 Z"
        out = base + [path(d, c, ink(c), 3), ellipse(28, 48, 6, 3, light(c), rot=-20)]
        if kind == "gumdrop":
            out += [circle(26, 58, 2, "#FFFFFF"), circle(40, 50, 2, "#FFFFFF"), circle(44, 60, 2, "#FFFFFF")]
        return out
    if kind == "sign":
        wood = "#B07A48"
        return base + [rect(32, 40, 6, 28, wood, ink(wood), 2.5),
                       path("M12 22 L50 22 L60 32 L50 42 L12 42 Z", wood, ink(wood), 3),
                       stroke_path([(20, 32), (44, 32)], "#FFFFFF", 4), poly([(44, 26), (52, 32), (44, 38)], "#FFFFFF")]
    if kind in ("tuft", "sprinkle"):
        if kind == "sprinkle":
            return [rect(16 + 9 * k, 54 - 6 * (k % 2), 8, 3.5, KIDS_BLOCKS[k % 5], rx=1.7) for k in range(5)]
        c = top if top != "#E8F7FF" else "#9FD3F0"
        return [path("M14 68 Q16 50 22 44 Q22 56 26 62 Q30 44 36 36 Q36 54 40 62 Q44 48 52 44 Q50 56 56 68 Z",
                     c, ink(c), 2.5)]
    if kind == "mushroom":
        cap = "#D7263D"
        return base + [rect(28, 44, 14, 24, "#F5E6CA", ink("#F5E6CA"), 2.5, rx=5),
                       path("M12 48 Q12 22 35 22 Q58 22 58 48 Z", cap, ink(cap), 3),
                       circle(26, 34, 4, "#FFFFFF"), circle(42, 30, 3, "#FFFFFF"), circle(48, 42, 2.5, "#FFFFFF")]
    if kind == "fence":
        wood = "#C89B6A" if w["top"] != "#E8F7FF" else "#E0F2FF"
        return [rect(0, 40, 70, 7, wood, ink(wood), 2.5), rect(0, 54, 70, 7, wood, ink(wood), 2.5),
                path("M12 66 L12 32 L17 26 L22 32 L22 66 Z", wood, ink(wood), 2.5),
                path("M48 66 L48 32 L53 26 L58 32 L58 66 Z", wood, ink(wood), 2.5)]
    if kind == "crystal":
        c = "#7FD3F5"
        return base + [poly([(30, 66), (22, 40), (32, 20), (40, 40), (38, 66)], c, ink(c), 3),
                       poly([(40, 66), (42, 46), (50, 36), (54, 50), (50, 66)], shade(c, 0.2), ink(c), 3),
                       poly([(28, 40), (32, 24), (34, 40)], "#FFFFFF", opacity=0.7)]
    if kind == "icicle":
        return [poly([(14, 4), (56, 4), (50, 16), (44, 40), (38, 14), (30, 30), (24, 12), (20, 22)], "#D8F3FF",
                     "#4A7FA8", 2.5)]
    if kind == "snowman":
        return base + [circle(35, 52, 15, "#FFFFFF", "#7FA8C8", 3), circle(35, 28, 11, "#FFFFFF", "#7FA8C8", 3),
                       circle(31, 26, 1.8, "#2B2140"), circle(39, 26, 1.8, "#2B2140"),
                       poly([(35, 29), (45, 31), (35, 32)], "#FF8A3C"), rect(26, 36, 18, 4, acc, rx=2)]
    if kind == "lollipop":
        return base + [rect(33, 34, 4, 34, "#FFFFFF", "#B4577D", 2),
                       circle(35, 24, 15, "#FF7FB0", ink("#FF7FB0"), 3),
                       path("M35 24 m-9 0 a9 9 0 1 1 18 0", "none", "#FFFFFF", 4)]
    if kind == "candy":
        c = "#7FD8BE"
        return base + [poly([(10, 40), (20, 48), (10, 56)], c, ink(c), 2.5), poly([(60, 40), (50, 48), (60, 56)], c, ink(c), 2.5),
                       ellipse(35, 48, 16, 11, c, ink(c), 3), stroke_path([(28, 40), (34, 56)], "#FFFFFF", 3),
                       stroke_path([(38, 40), (44, 56)], "#FFFFFF", 3)]
    if kind == "ball":
        return base + [circle(35, 48, 18, "#FC6E51", ink("#FC6E51"), 3),
                       path("M17 48 Q35 36 53 48 Q35 60 17 48 Z", "#FFCE54"),
                       ellipse(28, 38, 5, 3, "#FFFFFF", opacity=0.7, rot=-30)]
    if kind == "blocks":
        out = base
        for k, (x, y) in enumerate(((14, 46), (36, 46), (25, 26))):
            c = KIDS_BLOCKS[k + 1]
            out += [rect(x, y, 20, 20, c, ink(c), 3, rx=3), circle(x + 10, y + 10, 4, light(c))]
        return out
    if kind == "duck":
        y = "#FFCE54"
        return base + [ellipse(34, 54, 18, 11, y, ink(y), 3), circle(44, 38, 9, y, ink(y), 3),
                       poly([(52, 38), (60, 40), (52, 42)], "#FC6E51", ink("#FC6E51"), 1.5), circle(46, 36, 1.8, "#2B2140")]
    return base


def tileset(world):
    w = WORLDS[world]

    def draw(e):
        tiles = []
        for row in range(ROWS):
            for col in range(COLS):
                if row == 0:
                    g = body_tile(w, world, col, 1) + top_band(w, w["top"], 0)
                    if world == 0 or world == 2:
                        g += [stroke_path([(8 + 17 * k, 4), (10 + 17 * k, 0)], shade(w["top"], -0.2), 2) for k in range(4)]
                    if world == 3:
                        g += [rect(10 + 19 * k, 8, 6, 2.5, KIDS_BLOCKS[(k + col) % 5], rx=1.2) for k in range(3)]
                    if col in (0, 9):
                        g += edge(-1 if col == 0 else 1)
                elif row <= 3:
                    g = body_tile(w, world, col, row)
                    if col in (0, 9):
                        g += edge(-1 if col == 0 else 1)
                elif row == 4:
                    if col <= 2:
                        g = body_tile(w, world, col, row) + [rect(0, 60, 70, 10, shadow(w["body"])),
                                                              stroke_path([(0, 69), (70, 69)], "#2A1A3A", 2, 0.55)]
                        if col != 1:
                            g += edge(-1 if col == 0 else 1)
                    elif col in (3, 4):
                        g = slope(w, world, col == 3)
                    elif col <= 7:
                        g = ledge(w, world, col - 5)
                    elif col == 8:
                        g = slippery(w)
                    else:
                        g = water("water%d" % world)
                else:
                    g = decoration(w["deco"][col], w)
                x, y = MARGIN + col * (TILE + SPACING), MARGIN + row * (TILE + SPACING)
                tiles.append(group(g, "translate(%d %d)" % (x, y)))
        return [tiles]
    return draw


def main():
    publish("scenery", "tilesets", {"spr_Tileset_%d" % k: tileset(k) for k in range(5)}, "tools/art/tilesets.py")


if __name__ == "__main__":
    main()
