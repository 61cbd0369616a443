#!/usr/bin/env python3
"""Draws what hurts: spikes and icicles, the rolling boulder, bombs and their launchers, the
cannon, lava, quicksand and water, the laser gate and guns, missiles, fireballs and shots, the
weight, the exploding mushroom and the slowing sweet.

Hazards read by their hard, pointed silhouettes in hot colours or in metal grey with a light
edge. The bosses' own shots are drawn with the bosses. Run from anywhere: tools/art/hazards.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, rect, stroke_path, group, linear_gradient, lit_ellipse, ink,  # noqa: E402
                    shade, shadow, light, mix, sparkle, f, publish)

STEEL = "#C3CCD6"
DARK_STEEL = "#6B7A99"
LAVA = "#FF6A1F"
ICE = "#BFE9FB"


def spikes(e):
    w, h = e["size"]
    teeth = "".join("M%s 58 L%s 8 L%s 58 Z " % (f(x), f(x + 8.75), f(x + 17.5)) for x in (0, 17.5, 35, 52.5))
    glints = "".join("M%s 52 L%s 14 L%s 52 Z " % (f(x + 4), f(x + 8.75), f(x + 7)) for x in (0, 17.5, 35, 52.5))
    return [[path(teeth, STEEL, ink(STEEL), 2.5), path(glints, "#FFFFFF", opacity=0.85),
             rect(1, 56, 68, 13, DARK_STEEL, ink(DARK_STEEL), 2.5, rx=3), rect(4, 58, 30, 3, light(DARK_STEEL), rx=1.5)]]


def icicles(e):
    w, h = e["size"]
    frames = []
    for i in range(e["frames"]):
        lengths = [[0.9, 0.6, 0.8], [0.7, 0.95, 0.6], [0.6, 0.8, 0.95]][i % 3]
        d = "".join("M%s 8 L%s 8 L%s %s Z " % (f(w * k / 3 + 1), f(w * (k + 1) / 3 - 1), f(w * (k + 0.5) / 3),
                                                f(h * ln * 0.92)) for k, ln in enumerate(lengths))
        frames.append([path(d, ICE, "#4A7FA8", 2.5),
                       path("".join("M%s 12 L%s %s " % (f(w * (k + 0.35) / 3), f(w * (k + 0.45) / 3), f(h * ln * 0.6))
                                    for k, ln in enumerate(lengths)), "none", "#FFFFFF", 2.5),
                       rect(0, 0, w, 12, "#F2FBFF", "#4A7FA8", 2.5, rx=4)])
    return frames


def falling_icicle(e):
    w, h = e["size"]
    return [[poly([(6, 2), (44, 2), (25, 68)], ICE, "#4A7FA8", 3), stroke_path([(18, 8), (24, 46)], "#FFFFFF", 3),
             rect(4, 0, 42, 8, "#F2FBFF", "#4A7FA8", 2.5, rx=3)]]


def boulder(e):
    rock = "#8C7A6B"
    out = [ellipse(70, 137, 56, 4, "#1B1230", opacity=0.2)] + lit_ellipse(70, 70, 64, 64, rock, 4.5)
    out += [path("M40 50 Q52 40 62 50 M86 90 Q100 82 108 94 M50 100 Q60 108 72 104", "none", shadow(rock), 4),
            ellipse(96, 48, 9, 6, shade(rock, -0.15)), ellipse(40, 86, 7, 5, shade(rock, -0.15))]
    return [out]


def bomb(e):
    black = "#3A3550"
    frames = []
    for i in range(e["frames"]):
        spark = "#FFD52E" if i == 0 else "#FF6A1F"
        out = lit_ellipse(30, 36, 21, 21, black, 3) + [
            rect(24, 10, 12, 8, DARK_STEEL, ink(DARK_STEEL), 2.5, rx=2),
            stroke_path([(30, 10), (34, 5), (40, 4)], "#B07A48", 2.5),
            sparkle(42, 4, 7 if i == 0 else 5, spark),
            ellipse(22, 28, 5, 3.5, "#FFFFFF", opacity=0.5, rot=-35)]
        frames.append(out)
    return frames


def bomb_launcher(e):
    red = "#D63A3A"
    return [[rect(8, 26, 74, 42, shadow(STEEL), ink(STEEL), 3, rx=6), rect(11, 28, 64, 26, STEEL, rx=4),
             path("M4 30 L45 4 L86 30 Z", red, ink(red), 3), rect(56, 38, 22, 20, "#2B2140", rx=4),
             circle(27, 46, 7, DARK_STEEL, ink(DARK_STEEL), 2.5)]]


def cannon(e):
    barrel = "#4C5A78"
    return [[group([rect(34, 14, 62, 28, barrel, ink(barrel), 3.5, rx=10), rect(40, 18, 40, 5, light(barrel), rx=2.5),
                    ellipse(92, 28, 5, 13, "#2B2140")], "rotate(-22 40 40)"),
             rect(10, 42, 62, 28, "#B07A48", ink("#B07A48"), 3.5, rx=8), rect(14, 45, 30, 5, light("#B07A48"), rx=2.5),
             circle(24, 70, 9, "#4A3A30", ink("#4A3A30"), 3), circle(58, 70, 9, "#4A3A30", ink("#4A3A30"), 3)]]


def surface(w, y, amp, shift):
    """A liquid's top, waving with a period of 35 px so that tiles join, shifted per frame."""
    pts = []
    for k in range(15):
        x = k * w / 14.0
        pts.append((x, y + amp * math.sin(2 * math.pi * (x + shift) / 35.0)))
    return pts


def liquid(top_colour, body_colour, glow, gid, y, amp, bubbles=True):
    def draw(e):
        w, h = e["size"]
        frames = []
        for i in range(e["frames"]):
            pts = surface(w, y, amp, i * 35.0 / e["frames"])
            d = "M0 %s L" % f(h) + " L".join("%s %s" % (f(a), f(b)) for a, b in pts) + " L%s %s Z" % (f(w), f(h))
            out = [linear_gradient("%s%d" % (gid, i), [(0, top_colour), (100, body_colour)]),
                   path(d, "url(#%s%d)" % (gid, i)),
                   stroke_path(pts, glow, 3.5)]
            if bubbles:
                k = i / float(e["frames"])
                out += [circle(18 + 30 * k, 50 - 20 * k, 3, glow, opacity=0.8), circle(52 - 20 * k, 40 + 10 * k, 2.2, glow,
                                                                                       opacity=0.7)]
            frames.append(out)
        return frames
    return draw


def lava_body(e):
    return [[rect(0, 0, 70, 70, "#E8501F"), circle(20, 26, 5, "#FF9A2E"), circle(50, 52, 6, "#FF9A2E"),
             circle(48, 18, 3, "#FFD52E")]]


def water(e):
    w, h = e["size"]
    frames = []
    for i in range(e["frames"]):
        pts = surface(w, 14, 4, i * 35.0 / e["frames"])
        d = "M0 %s L" % f(h) + " L".join("%s %s" % (f(a), f(b)) for a, b in pts) + " L%s %s Z" % (f(w), f(h))
        frames.append([path(d, "#3FA9E8", opacity=0.55), stroke_path(pts, "#E6F7FF", 3.5),
                       stroke_path([(10 + 8 * i, 34), (24 + 8 * i, 34)], "#FFFFFF", 2.5, opacity=0.6)])
    return frames


def laser_gate(e):
    frames = []
    for i in range(e["frames"]):
        base = [rect(4, 0, 32, 10, DARK_STEEL, ink(DARK_STEEL), 2.5, rx=3), rect(4, 60, 32, 10, DARK_STEEL,
                                                                                  ink(DARK_STEEL), 2.5, rx=3)]
        if i == 1:
            base = [rect(12, 6, 16, 58, "#FF3B5C", opacity=0.55), rect(17, 6, 6, 58, "#FFFFFF", opacity=0.95)] + base
        else:
            base += [circle(20, 8, 2.5, "#FF3B5C"), circle(20, 62, 2.5, "#FF3B5C")]
        frames.append(base)
    return frames


def laser_gun(e):
    frames = []
    for i in range(e["frames"]):
        out = [rect(10, 38, 50, 32, shadow(DARK_STEEL), ink(DARK_STEEL), 3, rx=6), rect(12, 39.5, 42, 20, DARK_STEEL, rx=4)]
        if i == 1:
            out += [rect(34, 28, 34, 12, "#3A3F5C", ink("#3A3F5C"), 2.5, rx=3), circle(66, 34, 4, "#FF3B5C"),
                    circle(35, 36, 13, STEEL, ink(STEEL), 3)]
        else:
            out.append(circle(35, 38, 13, STEEL, ink(STEEL), 3))
        out.append(ellipse(31, 33, 4, 2.5, "#FFFFFF", opacity=0.8))
        frames.append(out)
    return frames


def missile_launcher(e):
    frames = []
    for i in range(e["frames"]):
        frames.append([rect(4, 18, 78, 26, shadow(DARK_STEEL), ink(DARK_STEEL), 3, rx=8),
                       rect(7, 20, 70, 14, DARK_STEEL, rx=6), rect(72, 14, 14, 34, "#3A3F5C", ink("#3A3F5C"), 2.5, rx=3),
                       circle(79, 31, 5, "#FF6A1F" if i else "#2B2140"), rect(12, 22, 30, 3, light(DARK_STEEL), rx=1.5)])
    return frames


def missile(e):
    return [[poly([(2, 4), (14, 8), (14, 16), (2, 20)], "#FF9A2E", ink("#FF6A1F"), 1.5),
             rect(10, 6, 38, 12, STEEL, ink(STEEL), 2.5, rx=5), poly([(46, 5), (58, 12), (46, 19)], "#F23B2E", ink("#F23B2E"), 2.5),
             rect(14, 8, 20, 2.5, "#FFFFFF", rx=1.2)]]


def fireball(e):
    """Frame 0 a fireball; frame 1 the ice ball of the blue power."""
    return [[circle(15, 15, 13, LAVA, ink(LAVA), 2), circle(15, 15, 8.5, "#FFB627"), circle(13, 13, 4, "#FFF3A0")],
            [poly([(15 + 13 * math.cos(math.radians(a)) * (1 if k % 2 == 0 else 0.5),
                    15 + 13 * math.sin(math.radians(a)) * (1 if k % 2 == 0 else 0.5))
                   for k, a in enumerate(range(0, 360, 30))], ICE, "#4A7FA8", 1.8),
             circle(15, 15, 4, "#FFFFFF")]]


def shot(colour):
    def draw(e):
        w, h = e["size"]
        r = w / 2 - 2
        return [[circle(w / 2, h / 2, r, colour, ink(colour), 1.8), circle(w / 2 - r * 0.3, h / 2 - r * 0.3, r * 0.35,
                                                                          "#FFFFFF", opacity=0.85)]]
    return draw


def plane_shot(e):
    return [[rect(2, 4, 36, 8, "#FFD52E", ink("#FFD52E"), 1.8, rx=4), rect(6, 5.5, 16, 2.2, "#FFFFFF", rx=1)]]


def weight(e):
    iron = "#4A4560"
    frames = []
    for i in range(e["frames"]):
        out = [path("M14 20 L56 20 L68 68 L2 68 Z", shadow(iron), ink(iron), 3.5), path("M17 23 L52 23 L60 60 L8 60 Z", iron),
               rect(24, 2, 22, 20, "none", ink(iron), 5, rx=8), rect(14, 34, 42, 5, light(iron), rx=2.5)]
        if i == 1:
            out.append(path("M31 38 L39 38 L37 52 L33 52 Z M32 55 h6 v5 h-6 Z", "#FF4F5A"))
        frames.append(out)
    return frames


def exploding_mushroom(e):
    cap, stem = "#E8402F", "#F5E6CA"
    frames = []
    for i, sq in enumerate((1.0, 0.78)):
        top = 70 - 56 * sq
        frames.append([rect(24, top + 26 * sq, 22, 70 - top - 26 * sq, stem, ink(stem), 3, rx=7),
                       path("M6 %s Q6 %s 35 %s Q64 %s 64 %s Q35 %s 6 %s Z" % (
                           f(top + 30 * sq), f(top), f(top), f(top), f(top + 30 * sq), f(top + 38 * sq), f(top + 30 * sq)),
                           cap, ink(cap), 3.5),
                       path("M18 %s a6 %s 0 1 0 12 0 a6 %s 0 1 0 -12 0 Z M40 %s a5 %s 0 1 0 10 0 a5 %s 0 1 0 -10 0 Z" % (
                           f(top + 14 * sq), f(4 * sq), f(4 * sq), f(top + 10 * sq), f(3.5 * sq), f(3.5 * sq)), "#FFFFFF"),
                       ellipse(29, top + 44 * sq, 2, 3, "#2B2140"), ellipse(41, top + 44 * sq, 2, 3, "#2B2140"),
                       stroke_path([(26, top + 36 * sq), (32, top + 39 * sq)], "#2B2140", 2),
                       stroke_path([(44, top + 36 * sq), (38, top + 39 * sq)], "#2B2140", 2)])
    return frames


def sweet(e):
    pink = "#F25CA8"
    frames = []
    for i in range(e["frames"]):
        out = [poly([(4, 24), (18, 35), (4, 46)], mix(pink, "#FFFFFF", 0.3), ink(pink), 2.5),
               poly([(66, 24), (52, 35), (66, 46)], mix(pink, "#FFFFFF", 0.3), ink(pink), 2.5)]
        out += lit_ellipse(35, 35, 19, 17, pink, 3)
        out.append(group([stroke_path([(24, 28), (46, 42)], "#FFFFFF", 4), stroke_path([(22, 38), (36, 47)], "#FFFFFF", 3)],
                         "rotate(%d 35 35)" % (15 * i)))
        frames.append(out)
    return frames


def main():
    publish("hazards", "hazards", {
        "spr_Espinhos": spikes,
        "spr_Espinhos_Gelo": icicles,
        "spr_Espinho_Cai": falling_icicle,
        "spr_Pedra_Rolante": boulder,
        "spr_Bomba": bomb,
        "spr_Atirador_Bombas": bomb_launcher,
        "spr_Atirador": cannon,
        "spr_Lava": liquid("#FFB627", "#E8501F", "#FFE35A", "lava", 12, 3),
        "spr_Lava_B": lava_body,
        "spr_Areia_Movedica": liquid("#E8C77A", "#C89B5A", "#A0774A", "sand", 12, 2),
        "spr_Nadando": water,
        "spr_Laser_Porta": laser_gate,
        "spr_Arma_Laser": laser_gun,
        "spr_Arma_Missil": missile_launcher,
        "spr_Missil": missile,
        "spr_Bola_Fogo": fireball,
        "spr_Projetil": shot("#FFD52E"),
        "spr_Projetil_Aranha": shot("#F2F4FF"),
        "spr_Projetil_Aviao": plane_shot,
        "spr_Peso": weight,
        "spr_Cogumelo_Explosivo": exploding_mushroom,
        "spr_Doce_Lerdeza": sweet,
    }, "tools/art/hazards.py")


if __name__ == "__main__":
    main()
