#!/usr/bin/env python3
"""Draws the creature spawner: a stout clay pipe with something's eyes shining in its dark
mouth, so that a player reads it at once as where the creatures come from.

    tools/art/spawners.py
"""

from svgkit import circle, ellipse, ink, light, publish, rect, shade, shadow

CLAY = "#8D6E63"
EYES = "#FFE35A"


def spawner(e):
    return [[rect(14, 20, 42, 50, shadow(CLAY), ink(CLAY), 3.5, rx=3), rect(17, 22, 32, 46, CLAY, rx=2),
             rect(20, 24, 5, 42, light(CLAY), rx=2),
             rect(6, 6, 58, 18, shadow(CLAY), ink(CLAY), 3.5, rx=6), rect(9, 8, 48, 12, CLAY, rx=4),
             rect(12, 10, 14, 3, light(CLAY), rx=1.5),
             ellipse(35, 9, 19, 4, "#2C1F3F"),
             ellipse(29, 9, 2.5, 1.6, EYES), ellipse(41, 9, 2.5, 1.6, EYES),
             circle(44, 42, 4, shade(CLAY, -0.25)), circle(44, 58, 4, shade(CLAY, -0.25))]]


def main():
    publish("spawners", "spawners", {"spr_Criador_De_Monstros": spawner}, "tools/art/spawners.py")


if __name__ == "__main__":
    main()
