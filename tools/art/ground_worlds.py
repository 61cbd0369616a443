#!/usr/bin/env python3
"""Draws each world's own solid ground and one-way planks for the level rooms, in the colours
and style of the world's tile set (tools/art/tilesets.py): GreenLands grass over earth,
Mushroom soil under a red cap, Candy pink icing over biscuit, Kids toy blocks (green on top,
blue below). Ice keeps the ice blocks of tools/art/blocks.py.

Each world has a top tile (spr_Chao_<world>_Topo: the one a player walks, with nothing solid
above it), a body tile (spr_Chao_<world>) for the rows under it and the walls, and a plank
(spr_Prancha_<world>). They have the sizes and origins of spr_Bloqueio_Reto and
spr_Bloqueio_Reto_Atravessavel and no box of their own, so the whole picture is the collision
box, as it is for those two. Tiles join edge to edge: the bodies have no outline of their own
and the tops' lower edge waves with a period of 35 px, like the tile sets' tops.
Run from anywhere: tools/art/ground_worlds.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import circle, ellipse, path, rect, stroke_path, ink, shade, shadow, light, publish  # noqa: E402
from tilesets import WORLDS as TILESETS, KIDS_BLOCKS, body_tile, top_band  # noqa: E402

GREENLANDS, MUSHROOM, CANDY, KIDS = 0, 2, 3, 4
CAP, CAP_SPOT = "#D7263D", "#F5E6CA"
WOOD = "#B07A48"
TOY_TOP, TOY_BODY, TOY_PLANK = KIDS_BLOCKS[3], KIDS_BLOCKS[0], KIDS_BLOCKS[2]


def body(world):
    """The fill under the top: the tile set's own body tile, with the same stones or holes."""
    if world == KIDS:
        return toy_block(TOY_BODY)
    out = body_tile(TILESETS[world], world, 4, 2)
    if world == MUSHROOM:
        # A few glowing spores keep the soil from reading as GreenLands' earth.
        glow = TILESETS[world]["top"]
        out += [circle(52, 22, 2.2, glow, opacity=0.85), circle(30, 58, 1.8, glow, opacity=0.85),
                circle(60, 50, 1.5, glow, opacity=0.7)]
    return out


def toy_block(c):
    return [rect(0, 0, 70, 70, c), rect(3, 3, 64, 64, "none", shadow(c), 3, rx=6),
            rect(7, 7, 24, 6, light(c), rx=3), circle(35, 35, 9, shade(c, 0.12), shadow(c), 2)]


def top(world):
    w = TILESETS[world]
    if world == KIDS:
        return toy_block(TOY_TOP) + [stroke_path([(0, 1), (70, 1)], ink(TOY_TOP), 2)]
    if world == MUSHROOM:
        out = body_tile(w, world, 3, 1) + top_band(w, CAP, 0)
        out += [ellipse(12, 8, 5, 3, CAP_SPOT), ellipse(36, 11, 4, 2.5, CAP_SPOT), ellipse(58, 7, 5.5, 3, CAP_SPOT),
                circle(24, 40, 2.5, w["top"], opacity=0.8), circle(50, 54, 2, w["top"], opacity=0.8)]
    elif world == CANDY:
        out = body_tile(w, world, 3, 1) + top_band(w, w["top"], 0)
        out += [rect(8 + 19 * k, 7 + 3 * (k % 2), 7, 2.6, KIDS_BLOCKS[(k * 2) % 5], rx=1.3) for k in range(3)]
        out += [path("M20 20 Q20 30 23 30 Q26 30 26 20 Z", w["top"]), path("M52 20 Q52 27 55 27 Q58 27 58 20 Z", w["top"])]
    else:
        out = body_tile(w, world, 3, 1) + top_band(w, w["top"], 0)
        out += [stroke_path([(8 + 17 * k, 4), (10 + 17 * k, 0)], shade(w["top"], -0.2), 2) for k in range(4)]
    return out + [stroke_path([(0, 1), (70, 1)], ink(w["top"] if world != MUSHROOM else CAP), 2)]


def plank(world):
    """A plank 70 x 20 that the game stretches to the platform's width, the world's top on it."""
    if world == KIDS:
        c = TOY_PLANK
        return [rect(1, 1, 68, 18, shadow(c), ink(c), 2, rx=4), rect(3, 2.5, 64, 11, c, rx=3),
                rect(6, 3.5, 24, 3, light(c), rx=1.5), circle(17.5, 10, 3.5, shade(c, 0.12), shadow(c), 1.5),
                circle(52.5, 10, 3.5, shade(c, 0.12), shadow(c), 1.5)]
    if world == MUSHROOM:
        return [rect(4, 10, 62, 9, CAP_SPOT, ink(CAP_SPOT), 2, rx=4),
                path("M1 13 Q1 1 12 1 L58 1 Q69 1 69 13 Z", CAP, ink(CAP), 2),
                ellipse(16, 6, 5, 2.5, CAP_SPOT), ellipse(38, 5, 4, 2, CAP_SPOT), ellipse(56, 7, 4, 2.2, CAP_SPOT)]
    w = TILESETS[world]
    wood = w["body"] if world == CANDY else WOOD
    out = [rect(1, 1, 68, 18, shadow(wood), ink(wood), 2, rx=5), rect(3, 6, 64, 8, wood, rx=3),
           rect(1, 1, 68, 7, w["top"], ink(w["top"]), 2, rx=3.5), rect(5, 2.5, 30, 2, light(w["top"]), rx=1)]
    if world == CANDY:
        out += [circle(17.5, 13, 1.8, shade(wood, -0.25)), circle(52.5, 13, 1.8, shade(wood, -0.25))]
    else:
        out += [stroke_path([(35, 9), (35, 17)], ink(wood), 2)]
    return out


def main():
    drawings = {}
    for name, world in (("GreenLands", GREENLANDS), ("Mushroom", MUSHROOM), ("Candy", CANDY), ("Kids", KIDS)):
        drawings["spr_Chao_%s_Topo" % name] = lambda e, k=world: [top(k)]
        drawings["spr_Chao_%s" % name] = lambda e, k=world: [body(k)]
        drawings["spr_Prancha_%s" % name] = lambda e, k=world: [plank(k)]
    publish("worlds_ground", "blocks", drawings, "tools/art/ground_worlds.py")


if __name__ == "__main__":
    main()
