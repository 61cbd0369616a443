#!/usr/bin/env python3
"""Draws the level's markers: the end-of-level flag and the checkpoint flag, lowered and grey
until a player touches it, raised and green after. Both wave over their four frames.
Run from anywhere: tools/art/markers.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, rect, stroke_path, ink, shade, shadow, light, f, sparkle,  # noqa: E402
                    publish)

POLE = "#C9CFD6"
STONE = "#A7A2B8"


def flag_path(x0, y0, length, height, phase, amp, droop=0.0):
    """A cloth fixed to a pole at x0 from y0 down `height`, waving along its `length`."""
    top, bottom = [], []
    steps = 8
    for k in range(steps + 1):
        t = k / steps
        x = x0 + length * t
        wave = amp * t * math.sin(phase + t * 5.0)
        sag = droop * t * t
        top.append((x, y0 + wave + sag))
        bottom.append((x, y0 + height * (1 - 0.12 * t) + wave + sag))
    pts = top + bottom[::-1]
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    for k in range(1, len(pts)):
        d += " L%s %s" % (f(pts[k][0]), f(pts[k][1]))
    return d + " Z", top, bottom


def pole(x, top, bottom, w=6):
    return [rect(x - w / 2, top, w, bottom - top, POLE, ink(POLE), 3, rx=w / 2),
            rect(x - w / 2 + 1.5, top + 4, 1.8, bottom - top - 8, "#FFFFFF", rx=1, opacity=0.8)]


def end_flag(e):
    red = "#FF4F7B"
    frames = []
    for i in range(e["frames"]):
        ph = 2 * math.pi * i / e["frames"]
        d, top, bottom = flag_path(33, 18, 43, 40, ph, 5)
        mx, my = top[4][0], (top[4][1] + bottom[4][1]) / 2
        out = [ellipse(40, 157, 30, 3, "#1B1230", opacity=0.2),
               rect(14, 144, 52, 16, shadow(STONE), ink(STONE), 3, rx=6),
               rect(16, 145.5, 44, 10, STONE, rx=4), rect(19, 147.5, 16, 3, light(STONE), rx=1.5)]
        out += pole(30, 12, 146)
        out += [path(d, shadow(red), ink(red), 3)]
        d2, _, _ = flag_path(33, 19.5, 40, 30, ph, 5)
        out += [path(d2, red),
                circle(mx, my + 1, 12, "#FFFFFF", ink(red), 2.5),
                stroke_path([(mx - 4, my + 4), (mx + 1, my - 6), (mx + 5, my + 3)], "#5E8C2E", 2),
                circle(mx - 4, my + 5, 4, "#E3263B"), circle(mx + 5, my + 4, 4, "#E3263B"),
                circle(30, 10, 6.5, "#FFC927", ink("#FFC927"), 3), circle(28, 8, 2, "#FFFFFF", opacity=0.85)]
        if i % 2 == 0:
            out.append(sparkle(14, 24 + 6 * i, 4.5, "#FFFFFF"))
        frames.append(out)
    return frames


def checkpoint(active):
    green, grey = "#3DCB5C", "#9AA3AD"
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            ph = 2 * math.pi * i / e["frames"]
            out = [ellipse(30, 117, 22, 2.5, "#1B1230", opacity=0.2),
                   rect(10, 108, 40, 12, shadow(STONE), ink(STONE), 3, rx=5),
                   rect(12, 109.5, 33, 7, STONE, rx=3)]
            out += pole(22, 10, 110, 5)
            if active:
                d, top, bottom = flag_path(24, 14, 32, 28, ph, 4)
                mx, my = top[4][0], (top[4][1] + bottom[4][1]) / 2
                out += [path(d, green, ink(green), 3),
                        stroke_path([(mx - 6, my), (mx - 1, my + 5), (mx + 7, my - 5)], "#FFFFFF", 4),
                        circle(22, 8, 5, "#FFC927", ink("#FFC927"), 2.5)]
                if i % 2 == 1:
                    out.append(sparkle(46, 10 + 2 * i, 4, "#FFFFFF"))
            else:
                d, _, _ = flag_path(24, 64, 22, 26, ph * 0.5, 1.5, droop=10)
                out += [path(d, grey, ink(grey), 3), circle(22, 8, 5, shade(POLE, -0.1), ink(POLE), 2.5)]
            frames.append(out)
        return frames
    return draw


def main():
    publish("scenery", "markers", {
        "spr_Final_Fase": end_flag,
        "spr_Checkpoint": checkpoint(False),
        "spr_Checkpoint_1": checkpoint(True),
    }, "tools/art/markers.py")


if __name__ == "__main__":
    main()
