#!/usr/bin/env python3
"""Draws the level's scenery: clouds, the decorations of the green, icy and cave levels, the
big tree, torches and their light, floor switches, the lever, the secret door, and the
editor's markers for tile switches and the map's fences.

Decorations are the tile sets' decorations at twice the size, so a level and its tiles share
one set of bushes, stones and signs. Run from anywhere: tools/art/scenery.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, rect, stroke_path, group, ink, shadow, light,  # noqa: E402
                    sparkle, f, publish)
import tilesets  # noqa: E402


def cloud(e):
    w, h = e["size"]
    frames = []
    for i in range(e["frames"]):
        k = [0, 8, -6][i % 3]
        d = ("M40 118 Q10 118 14 92 Q18 66 52 72 Q58 %s 100 %s Q130 %s 150 %s Q176 %s 212 %s Q250 %s 262 %s "
             "Q292 96 270 118 Z" % (f(40 + k), f(38 + k), f(18 - k), f(34), f(6 + k), f(30), f(28 - k), f(66)))
        frames.append([path(d, "#E6EEFA", "#B9C6E0", 3),
                       path("M52 110 Q30 108 34 92 Q40 78 62 84 Q70 %s 100 %s Q128 %s 150 %s Q176 %s 206 %s Q238 %s 248 80 "
                            "Q262 98 250 108 Z" % (f(54 + k), f(52 + k), f(34 - k), f(48), f(22 + k), f(44), f(44 - k)),
                            "#FFFFFF"),
                       ellipse(110, 56 + k, 26, 9, "#FFFFFF")])
    return frames


def decorations(kinds, world):
    def draw(e):
        out = []
        for i in range(e["frames"]):
            shapes = tilesets.decoration(kinds[i % len(kinds)], tilesets.WORLDS[world])
            out.append([group(shapes, "translate(0 6) scale(2)")])
        return out
    return draw


def tree(e):
    trunk, leaves = "#9C6A3E", "#4FA83A"
    crowns = [(105, 110, 78), (58, 150, 52), (152, 150, 52), (105, 62, 56)]
    out = [ellipse(105, 276, 70, 6, "#1B1230", opacity=0.2),
           path("M88 276 Q92 200 96 160 L114 160 Q118 200 124 276 Z", trunk, ink(trunk), 4),
           stroke_path([(100, 250), (102, 190)], light(trunk), 4)]
    d = "".join("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z " % (f(x - r), f(y), f(r), f(r), f(2 * r), f(r), f(r),
                                                                 f(-2 * r)) for x, y, r in crowns)
    out += [path(d, shadow(leaves), ink(leaves), 4),
            path("".join("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z " % (
                f(x - r * 0.85 - 4), f(y - 4), f(r * 0.85), f(r * 0.85), f(1.7 * r), f(r * 0.85), f(r * 0.85), f(-1.7 * r))
                for x, y, r in crowns), leaves),
            ellipse(80, 60, 18, 9, light(leaves), rot=-25),
            circle(70, 120, 6, "#F23B5A", ink("#F23B5A"), 2), circle(140, 104, 6, "#F23B5A", ink("#F23B5A"), 2),
            circle(112, 150, 6, "#F23B5A", ink("#F23B5A"), 2)]
    return [out]


def torch(e):
    wood = "#8C5A3C"
    frames = []
    for i in range(e["frames"]):
        tall = [30, 36, 32, 38][i % 4]
        sway = [0, 2, -1, 1][i % 4]
        frames.append([rect(14, 38, 12, 62, wood, ink(wood), 3, rx=3), rect(10, 32, 20, 10, "#6B7A99", ink("#6B7A99"), 2.5, rx=3),
                       path("M20 %s Q%s %s 30 24 Q32 34 20 36 Q8 34 10 24 Q%s %s 20 %s Z" % (
                           f(34 - tall), f(28 + sway), f(36 - tall * 0.5), f(12 + sway), f(36 - tall * 0.6), f(34 - tall)),
                           "#FF7A1F", ink("#FF7A1F"), 2),
                       ellipse(20 + sway * 0.5, 28, 5, 7, "#FFE35A"),
                       stroke_path([(17, 44), (17, 92)], light(wood), 2.5)])
    return frames


def torch_light(e):
    w, h = e["size"]
    return [['<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
             '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
             '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
             circle(w / 2, h / 2, w / 2, "url(#glow)")]]


def floor_switch(colour):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            top = 12 if i == 0 else 22
            frames.append([rect(4, 26, 62, 9, "#6B7A99", ink("#6B7A99"), 2.5, rx=3),
                           rect(14, top, 42, 28 - top, colour, ink(colour), 3, rx=6),
                           rect(18, top + 1.5, 18, 3, light(colour), rx=1.5)])
        return frames
    return draw


def lever(e):
    frames = []
    for i, angle in enumerate((-35, 35)):
        frames.append([rect(14, 56, 42, 14, "#6B7A99", ink("#6B7A99"), 3, rx=5),
                       group([rect(32, 18, 6, 42, "#B07A48", ink("#B07A48"), 2.5, rx=3),
                              circle(35, 16, 8, "#F23B2E", ink("#F23B2E"), 3), circle(32, 13, 2.5, "#FFFFFF", opacity=0.8)],
                             "rotate(%d 35 60)" % angle)])
    return frames


def secret_door(e):
    wood = "#A06A3C"
    closed = [path("M8 140 L8 40 Q8 10 35 10 Q62 10 62 40 L62 140 Z", wood, ink(wood), 4),
              path("M22 136 L22 44 M35 136 L35 26 M48 136 L48 44", "none", shadow(wood), 3),
              circle(52, 86, 4, "#FFC927", ink("#FFC927"), 2), rect(12, 40, 4, 90, light(wood), rx=2)]
    opened = [path("M8 140 L8 40 Q8 10 35 10 Q62 10 62 40 L62 140 Z", "#2B2140", ink(wood), 4),
              path("M8 140 L8 40 Q8 16 20 12 L20 140 Z", wood, ink(wood), 3),
              sparkle(40, 60, 6, "#FFE35A")]
    return [closed, opened]


def marker(colour):
    """Editor marks the game keeps out of sight: a dashed square with a cross."""
    def draw(e):
        w, h = e["size"]
        r = rect(3, 3, w - 6, h - 6, colour, colour, 3, opacity=0.35, rx=6).replace("/>", ' stroke-dasharray="8 6"/>')
        return [[r, stroke_path([(12, 12), (w - 12, h - 12)], colour, 3), stroke_path([(w - 12, 12), (12, h - 12)], colour, 3)]]
    return draw


GREEN = ["bush", "flowers", "stone", "tuft", "mushroom", "sign", "fence"]
ICE = ["snowbush", "crystal", "stone", "sign", "snowman", "fence", "tuft", "crystal", "snowbush", "stone", "snowman",
       "sign", "crystal"]
CAVE = ["stone", "crystal", "glowcap", "mushroom"]


def main():
    publish("scenery", "scenery", {
        "spr_Nuvem": cloud,
        "spr_Items_Ambiente": decorations(GREEN, 0),
        "spr_Items_Ambiente_Gelo": decorations(ICE, 1),
        "spr_Items_Ambiente_Caverna": decorations(CAVE, 2),
        "spr_Arvore": tree,
        "spr_Tocha": torch,
        "spr_Iluminacao_Tocha": torch_light,
        "spr_Botao_Mostrar_Moedas": floor_switch("#FFC927"),
        "spr_Botao_Azul": floor_switch("#2F7BF0"),
        "spr_Botao_Destruidor_Chao": floor_switch("#F23B2E"),
        "spr_Alavanca": lever,
        "spr_Porta_Secreta_0": secret_door,
        "spr_Desativar_Tiles": marker("#F23B2E"),
        "spr_Ativar_Tiles": marker("#36B24A"),
        "spr_Mapa_Colisor": marker("#9AA4AE"),
    }, "tools/art/scenery.py")


if __name__ == "__main__":
    main()
