#!/usr/bin/env python3
"""Draws the blocks: the level's solid ground and slopes (earth, and ice in the Ice world),
the crystal and coin blocks, crates, grass and ice blocks, bricks, the breakable and falling
floors, the airplane levels' walls and the debris they leave.

Blocks join edge to edge in rows and walls, so each keeps a light top-left bevel and a
2 px outline of its own darkest colour. Run from anywhere: tools/art/blocks.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, rect, stroke_path, group, ink, shade, shadow, light,  # noqa: E402
                    sparkle, f, publish)
from glyphs import glyph_path  # noqa: E402
import pickups  # noqa: E402

EARTH = "#A0673A"
ICE = "#8FD0F0"
GOLD = "#FFB627"
WOOD = "#C8903E"
BRICK = "#C9573A"


def block(w, h, colour, pebbles=True, seed=0):
    out = [rect(1, 1, w - 2, h - 2, shadow(colour), ink(colour), 2, rx=5),
           rect(3, 3, w - 9, h - 9, colour, rx=4),
           stroke_path([(6, h - 8), (6, 6), (w - 8, 6)], light(colour), 3)]
    if pebbles:
        for k in range(3):
            x = 14 + (seed * 19 + k * 23) % max(1, w - 28)
            y = 18 + (seed * 13 + k * 17) % max(1, h - 36)
            out += [ellipse(x, y, 5 - k, 3.2 - k * 0.5, shadow(colour)), ellipse(x - 1, y - 1, 2.4 - k * 0.4, 1.4, light(colour))]
    return out


def ground(colour, vertical=False):
    def draw(e):
        w, h = e["size"]
        out = block(w, h, colour, seed=3 if vertical else 1)
        if vertical:
            out.append(stroke_path([(w / 2, 12), (w / 2, h - 14)], shadow(colour), 2.5))
        return [out]
    return draw


def slope(colour):
    def draw(e):
        w, h = e["size"]
        return [[poly([(w - 1, 1), (w - 1, h - 1), (1, h - 1)], shadow(colour), ink(colour), 2),
                 poly([(w - 4, 8), (w - 4, h - 4), (8, h - 4)], colour),
                 stroke_path([(9, h - 7), (w - 7, 9)], light(colour), 3),
                 ellipse(w * 0.7, h * 0.75, 4, 2.6, shadow(colour))]]
    return draw


def crystal_block(colour, coin=False):
    """Frame 0 holds a crystal (or coins) behind a gem mark; frame 1 is spent."""
    def draw(e):
        w, h = e["size"]
        full = block(w, h, GOLD, pebbles=False) + [circle(35, 35, 22, shade(GOLD, 0.25), opacity=0.6)]
        if coin:
            full += pickups.coin(pickups.GOLD)({"frames": 6, "size": [70, 70]})[0][1:-1]
        else:
            full += [poly([(35, 13), (54, 35), (35, 57), (16, 35)], colour, ink(colour), 3),
                     poly([(35, 13), (54, 35), (35, 35), (16, 35)], light(colour)),
                     path(glyph_path("?", 35, 45, 22), "#FFFFFF", ink(colour), 2)]
        full += [circle(8, 8, 2.2, ink(GOLD)), circle(w - 10, 8, 2.2, ink(GOLD)), circle(8, h - 10, 2.2, ink(GOLD)),
                 circle(w - 10, h - 10, 2.2, ink(GOLD))]
        spent = block(w, h, "#9C7A5B", pebbles=False) + [
            circle(8, 8, 2.2, ink("#9C7A5B")), circle(w - 10, 8, 2.2, ink("#9C7A5B")),
            circle(8, h - 10, 2.2, ink("#9C7A5B")), circle(w - 10, h - 10, 2.2, ink("#9C7A5B"))]
        return [full, spent]
    return draw


def crate(dashed=False):
    def draw(e):
        w, h = e["size"]
        out = [rect(1.5, 1.5, w - 3, h - 3, shadow(WOOD), ink(WOOD), 3, rx=4), rect(4, 4, w - 10, h - 10, WOOD, rx=3)]
        for x0 in range(0, w, 70):
            out += [stroke_path([(x0 + 10, 10), (x0 + 60, h - 10)], shade(WOOD, -0.25), 6),
                    stroke_path([(x0 + 10, 10), (x0 + 60, h - 10)], light(WOOD), 2),
                    rect(x0 + 8, 8, 54, h - 16, "none", shade(WOOD, -0.25), 3, rx=2)]
        out += [circle(8, 8, 2.2, ink(WOOD)), circle(w - 9, 8, 2.2, ink(WOOD)), circle(8, h - 9, 2.2, ink(WOOD)),
                circle(w - 9, h - 9, 2.2, ink(WOOD))]
        if dashed:
            out = [group(out, opacity=0.9), rect(3, 3, w - 6, h - 6, "none", "#FFFFFF", 3, rx=5)]
            out[-1] = out[-1].replace("/>", ' stroke-dasharray="10 8"/>')
        return [out]
    return draw


def grass_block(e):
    w, h = e["size"]
    top = "#6DBE45"
    base = block(w, h, EARTH, seed=2) + [path("M2 6 Q2 2 8 2 L62 2 Q68 2 68 6 L68 22 Q61 28 52 22 Q44 28 35 22 "
                                               "Q26 28 18 22 Q9 28 2 22 Z", top, ink(top), 2),
                                          rect(8, 5, 30, 4, light(top), rx=2)]
    asleep = [stroke_path([(20, 44), (25, 46), (30, 44)], ink(EARTH), 2.5),
              stroke_path([(40, 44), (45, 46), (50, 44)], ink(EARTH), 2.5)]
    awake = [ellipse(25, 44, 5, 6, "#FFFFFF", ink(EARTH), 1.6), circle(26.5, 45, 2.8, "#2B2140"),
             ellipse(45, 44, 5, 6, "#FFFFFF", ink(EARTH), 1.6), circle(46.5, 45, 2.8, "#2B2140"),
             stroke_path([(18, 35), (30, 38)], ink(EARTH), 2.5), stroke_path([(52, 35), (40, 38)], ink(EARTH), 2.5),
             path("M28 55 Q35 60 42 55 Z", "#7A1F3A", ink(EARTH), 1.5)]
    return [base + asleep, base + awake]


def ice_block(frames_glint=True):
    def draw(e):
        w, h = e["size"]
        n = e["frames"]
        frames = []
        for i in range(n):
            out = [rect(1.5, 1.5, w - 3, h - 3, shade(ICE, -0.1), ink(ICE), 2.5, rx=8),
                   rect(4, 4, w - 10, h - 10, ICE, rx=6, opacity=0.9),
                   stroke_path([(8, h - 12), (8, 8), (w - 12, 8)], "#FFFFFF", 3, opacity=0.85)]
            for x0 in range(0, w, 70):
                out += [stroke_path([(x0 + 40, 20), (x0 + 52, 32)], "#FFFFFF", 2.5, opacity=0.6),
                        stroke_path([(x0 + 18, 46), (x0 + 26, 54)], "#FFFFFF", 2, opacity=0.5)]
            if frames_glint and n > 1:
                gx = 10 + (w - 20) * i / max(1, n - 1)
                out += [stroke_path([(gx - 6, h - 10), (gx + 10, 10)], "#FFFFFF", 5, opacity=0.45), sparkle(gx + 6, 16, 5)]
            frames.append(out)
        return frames
    return draw


def brick(e):
    """Bricks in running bond; all of one tone make one path, so a tall wall costs no more
    to rasterise than a single block."""
    w, h = e["size"]
    rows = max(2, round(h / 23.0))
    rh = (h - 4) / rows
    faces, glints = "", ""
    for r in range(rows):
        y = 2 + r * rh
        x = 0 if r % 2 == 0 else -w / 4
        while x < w - 2:
            x0, x1 = max(2, x + 1.5), min(w - 2, x + w / 2 - 1.5)
            if x1 - x0 > 4:
                faces += "M%s %s h%s v%s h%s Z" % (f(x0), f(y + 1.5), f(x1 - x0), f(rh - 3), f(x0 - x1))
                glints += "M%s %s h%s v2.5 h%s Z" % (f(x0 + 2), f(y + 2.5), f((x1 - x0) * 0.5), f(-(x1 - x0) * 0.5))
            x += w / 2
    return [[rect(1, 1, w - 2, h - 2, shade(BRICK, -0.3), ink(BRICK), 2, rx=3), path(faces, BRICK),
             path(glints, light(BRICK))]]


def metal_floor(e):
    w, h = e["size"]
    steel = "#98A4B3"
    whole = [rect(1.5, 1.5, w - 3, h - 3, shadow(steel), ink(steel), 3, rx=4), rect(4, 4, w - 10, h - 10, steel, rx=3),
             stroke_path([(14, 24), (56, 24)], shade(steel, -0.2), 3), stroke_path([(14, 46), (56, 46)], shade(steel, -0.2), 3),
             stroke_path([(7, h - 9), (7, 7), (w - 9, 7)], light(steel), 2.5)]
    whole += [circle(x, y, 3, shade(steel, -0.35)) for x, y in ((10, 10), (60, 10), (10, 60), (60, 60))]
    gone = [rect(3, 3, w - 6, h - 6, "none", steel, 2.5, rx=5, opacity=0.7)]
    gone[0] = gone[0].replace("/>", ' stroke-dasharray="8 7"/>')
    return [whole, gone]


def falling_floor(e):
    w, h = e["size"]
    out = block(w, h, EARTH, seed=5)
    out += [stroke_path([(22, 2), (30, 24), (24, 40), (34, 68)], ink(EARTH), 2.5),
            stroke_path([(30, 24), (52, 32), (60, 50)], ink(EARTH), 2.5)]
    return [out]


def debris(colour):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            pts = [(3, 8), (11, 2), (18, 7), (16, 17), (6, 18)]
            frames.append([group([poly(pts, colour, ink(colour), 1.8), poly([(5, 8), (11, 4), (13, 9)], light(colour))],
                                 "rotate(%d 10 10)" % (120 * i))])
        return frames
    return draw


def plane_wall(e):
    return brick(e)


def arrow_block(e):
    """Frames 0 to 3 push right, down, left and up; frame 4 is the block at rest."""
    w, h = e["size"]
    steel = "#7E8AA8"
    frames = []
    for i in range(e["frames"]):
        out = [rect(1.5, 1.5, w - 3, h - 3, shadow(steel), ink(steel), 3, rx=8), rect(4, 4, w - 10, h - 10, steel, rx=6),
               stroke_path([(8, h - 12), (8, 8), (w - 12, 8)], light(steel), 3)]
        if i < 4:
            arrow = [(16, 28), (36, 28), (36, 16), (56, 35), (36, 54), (36, 42), (16, 42)]
            out.append(group([poly(arrow, "#FFD52E", ink("#FFD52E"), 3)], "rotate(%d 35 35)" % (90 * i)))
        else:
            out.append(circle(35, 35, 10, shade(steel, -0.2), ink(steel), 2.5))
        frames.append(out)
    return frames


def main():
    publish("blocks", "blocks", {
        "spr_Bloqueio_Reto": ground(EARTH),
        "spr_Bloqueio_Reto_Vertical": ground(EARTH, vertical=True),
        "spr_Bloqueio_Angular": slope(EARTH),
        "spr_Bloqueio_Reto_Gelo": ground(ICE),
        "spr_Bloqueio_Reto_Vertical_Gelo": ground(ICE, vertical=True),
        "spr_Bloqueio_Angular_Gelo": slope(ICE),
        "spr_Bloco_Cristal_Amarelo": crystal_block("#FFD52E"),
        "spr_Bloco_Cristal_Azul": crystal_block("#2F7BF0"),
        "spr_Bloco_Cristal_Estrela": crystal_block("#FFFFFF"),
        "spr_Bloco_Cristal_Vermelho": crystal_block("#F23B2E"),
        "spr_Bloco_Cristal_Iluminacao": crystal_block("#FFF3B0"),
        "spr_Bloco_Cristal_Verde": crystal_block("#36B24A"),
        "spr_Bloco_Moedas": crystal_block(GOLD, coin=True),
        "spr_Caixa": crate(),
        "spr_Caixa_Subidora": crate(),
        "spr_Caixa_Desaparece": crate(dashed=True),
        "spr_Chao_Caindo": falling_floor,
        "spr_Bloco_Grama": grass_block,
        "spr_Bloco_Gelo": ice_block(),
        "spr_Bloco_Movel_Gelo": ice_block(),
        "spr_Bloco_Gelo_Path": ice_block(),
        "spr_Jogador_De_Gelo_Projetil": ice_block(),
        "spr_Tijolo": brick,
        "spr_Chao_Destruido": metal_floor,
        "spr_Muro_Aviao": plane_wall,
        "spr_Muro_Aviao_Destrocos": debris(BRICK),
        "spr_Destrocos": debris(EARTH),
        "spr_Como_Movedor": arrow_block,
    }, "tools/art/blocks.py")


if __name__ == "__main__":
    main()
