#!/usr/bin/env python3
"""Draws the flown levels' airplanes, one in each slot colour (the pilot's head is drawn over
the cockpit by the game), their propellers turning over four frames, and the ray gun whose
muzzle light cycles through the colours. Run from anywhere: tools/art/vehicles.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import circle, ellipse, path, rect, ink, shade, shadow, light, publish  # noqa: E402


def plane(colour):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            blade = [30, 18, 6, 18][i % 4]
            out = [path("M30 66 L8 34 L28 34 L52 58 Z", shade(colour, -0.15), ink(colour), 3.5),
                   path("M22 58 Q22 48 40 48 L150 46 Q188 48 192 66 Q188 84 150 84 L40 82 Q22 80 22 70 Z", shadow(colour),
                        ink(colour), 4),
                   path("M26 60 Q28 52 42 52 L150 50 Q182 52 186 64 L26 66 Z", colour),
                   rect(44, 54, 70, 4, light(colour), rx=2),
                   path("M80 64 L130 64 L108 96 L92 96 Z", shade(colour, -0.1), ink(colour), 3.5),
                   path("M112 48 Q116 30 136 32 L146 48 Z", "#BFE9FB", ink(colour), 3),
                   circle(160, 66, 5, "#FFFFFF", ink(colour), 2),
                   rect(190, 66 - blade, 7, blade * 2, "#3A3550", rx=3.5),
                   ellipse(194, 66, 5, 7, "#C3CCD6", ink("#C3CCD6"), 2)]
            frames.append(out)
        return frames
    return draw


def ray_gun(e):
    glows = ["#FF5252", "#FFAB40", "#FFE35A", "#40C4FF", "#E040FB", "#69F0AE"]
    steel = "#7E8AA8"
    frames = []
    for i in range(e["frames"]):
        g = glows[i % len(glows)]
        frames.append([rect(2, 5, 30, 12, steel, ink(steel), 2.2, rx=4), rect(6, 14, 9, 9, shade(steel, -0.2), ink(steel), 2, rx=2),
                       rect(5, 7, 14, 2.5, light(steel), rx=1.2), rect(30, 7, 12, 8, g, ink(g), 1.8, rx=3),
                       circle(41, 11, 2.5, "#FFFFFF", opacity=0.9)])
    return frames


def main():
    publish("players", "vehicles", {
        "spr_Aviao_Vermelho": plane("#FF3B30"),
        "spr_Aviao_Azul": plane("#2F50F0"),
        "spr_Aviao_Amarelo": plane("#FFD21F"),
        "spr_Aviao_Verde": plane("#1F8A3A"),
        "spr_Arma_Raios": ray_gun,
    }, "tools/art/vehicles.py")


if __name__ == "__main__":
    main()
