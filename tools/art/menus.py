#!/usr/bin/env python3
"""Draws the screens' furniture: the end-of-level bars, the touch prompts and on-screen
buttons, the panels (continues, the blue panel, character cards, the map's level info), the
menu and back buttons, the language flags, the pause button and items, and the level-select
buttons. The game writes the labels over them; light faces take its dark text, the back
button's dark face its white text. Run from anywhere: tools/art/menus.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, path, poly, rect, stroke_path, group, ink, light, mix, sparkle,  # noqa: E402
                    f, publish)
from glyphs import glyph_path  # noqa: E402

PANEL = "#2B3A67"
EDGE = "#16213E"
ACCENT = "#FFC21F"
FACE = "#FBF7EE"


def bars(e):
    w, h = e["size"]
    return [[rect(1.5, 1.5, w - 3, h - 3, "#26304F", "#FFFFFF", 3, rx=h / 2)],
            [rect(1.5, 1.5, w - 3, h - 3, "#FFFFFF", "#FFFFFF", 3, rx=h / 2), rect(8, 4, w * 0.5, 4, "#FFFFFF", rx=2)]]


def arrow_shape(cx, cy, s, direction, fill="#FFFFFF"):
    pts = [(-20, -12), (4, -12), (4, -24), (26, 0), (4, 24), (4, 12), (-20, 12)]
    return poly([(cx + x * s * direction, cy + y * s) for x, y in pts], fill, ink(PANEL), 3)


def hand(cx, cy, s, pressed):
    skin = "#FFD9B8"
    y = cy + (6 * s if pressed else 0)
    return [rect(cx - 7 * s, y - 28 * s, 14 * s, 36 * s, skin, ink(skin), 3, rx=7 * s),
            rect(cx - 19 * s, y, 38 * s, 30 * s, skin, ink(skin), 3, rx=12 * s),
            rect(cx - 4 * s, y - 24 * s, 4 * s, 10 * s, "#FFFFFF", rx=2 * s, opacity=0.7)]


def touch(e):
    w, h = e["size"]
    s = w / 120.0
    frames = []
    for i in range(e["frames"]):
        if i in (3, 4):
            frames.append([circle(w / 2, h / 2, w * 0.42, PANEL, EDGE, 4, opacity=0.85),
                           arrow_shape(w / 2, h / 2, s * 1.5, -1 if i == 3 else 1)])
            continue
        out = []
        if i in (1, 2):
            out.append(circle(w / 2, h * 0.3, (16 + 10 * (i - 1)) * s, "none", "#FFFFFF", 4))
        out += hand(w / 2, h * 0.45, s * 1.2, i == 2)
        if i == 5:
            out.append(path(glyph_path("!", w * 0.85, h * 0.3, h * 0.22), ACCENT, ink(ACCENT), 2))
        frames.append(out)
    return frames


def on_screen_controls(e):
    w, h = e["size"]
    s = w / 80.0
    frames = []
    for i in range(e["frames"]):
        out = [circle(w / 2, h / 2, w * 0.45, PANEL, "#FFFFFF", 3.5, opacity=0.85)]
        if i < 4:
            rot = [180, 0, 270, 90][i]
            out.append(group([arrow_shape(w / 2, h / 2, s * 0.85, 1)], "rotate(%d %s %s)" % (rot, f(w / 2), f(h / 2))))
        else:
            out.append(path(glyph_path("U", w / 2, h * 0.66, h * 0.34), "#FFFFFF"))
        frames.append(out)
    return frames


def panel(face, edge):
    def draw(e):
        w, h = e["size"]
        r = min(w, h) * 0.08
        return [[rect(4, 8, w - 8, h - 10, "#1B1230", opacity=0.25, rx=r),
                 rect(3, 3, w - 6, h - 8, face, edge, 6, rx=r),
                 rect(16, 14, w - 32, h - 34, "none", mix(face, edge, 0.25), 3, rx=r * 0.7),
                 rect(22, 18, w * 0.3, 6, light(face), rx=3)]]
    return draw


def button(dark=False, back_arrow=False):
    def draw(e):
        w, h = e["size"]
        frames = []
        for i in range(e["frames"]):
            if dark:
                face = "#F26B1F" if i == 1 else "#3A4670"
            else:
                face = ACCENT if i == 1 else FACE
            out = [rect(3, 7, w - 6, h - 9, "#1B1230", opacity=0.25, rx=24),
                   rect(3, 3, w - 6, h - 10, face, EDGE, 5, rx=24),
                   rect(14, 9, w * 0.45, 5, light(face), rx=2.5, opacity=0.9)]
            if back_arrow:
                out.append(arrow_shape(h * 0.45, h / 2 - 3, h / 150.0, -1, "#FFFFFF"))
            frames.append(out)
        return frames
    return draw


def flags(e):
    w, h = e["size"]
    brazil = [rect(2, 2, w - 4, h - 4, "#009C3B", EDGE, 3, rx=8),
              poly([(w / 2, h * 0.12), (w * 0.9, h / 2), (w / 2, h * 0.88), (w * 0.1, h / 2)], "#FFDF00"),
              circle(w / 2, h / 2, h * 0.2, "#002776")]
    uk = [rect(2, 2, w - 4, h - 4, "#012169", EDGE, 3, rx=8),
          stroke_path([(6, 6), (w - 6, h - 6)], "#FFFFFF", h * 0.16), stroke_path([(w - 6, 6), (6, h - 6)], "#FFFFFF", h * 0.16),
          stroke_path([(6, 6), (w - 6, h - 6)], "#C8102E", h * 0.06), stroke_path([(w - 6, 6), (6, h - 6)], "#C8102E", h * 0.06),
          rect(w * 0.42, 3, w * 0.16, h - 6, "#FFFFFF"), rect(3, h * 0.38, w - 6, h * 0.24, "#FFFFFF"),
          rect(w * 0.45, 3, w * 0.1, h - 6, "#C8102E"), rect(3, h * 0.42, w - 6, h * 0.16, "#C8102E"),
          rect(2, 2, w - 4, h - 4, "none", EDGE, 3, rx=8)]
    return [brazil, uk]


def pause(e):
    w, h = e["size"]
    frames = []
    for i in range(e["frames"]):
        face = ACCENT if i == 1 else "#FFFFFF"
        frames.append([circle(w / 2, h / 2 + 3, w * 0.44, "#1B1230", opacity=0.25),
                       circle(w / 2, h / 2, w * 0.44, face, EDGE, 4),
                       rect(w * 0.33, h * 0.28, w * 0.12, h * 0.44, PANEL, rx=4),
                       rect(w * 0.55, h * 0.28, w * 0.12, h * 0.44, PANEL, rx=4)])
    return frames


def level_button(e):
    """Frame 0 an open level, frame 1 the highlight drawn over the chosen one, frame 2 locked."""
    w, h = e["size"]
    r = w * 0.15
    opened = [rect(8, 14, w - 16, h - 18, "#1B1230", opacity=0.25, rx=r), rect(6, 6, w - 12, h - 14, "#4FA3F2", EDGE, 6, rx=r),
              rect(20, 16, w * 0.45, 8, light("#4FA3F2"), rx=4)]
    chosen = [rect(4, 4, w - 8, h - 8, "none", ACCENT, 10, rx=r), sparkle(w - 22, 22, 10, "#FFFFFF")]
    grey = "#9AA0B4"
    locked = [rect(6, 6, w - 12, h - 14, grey, EDGE, 6, rx=r),
              rect(w * 0.36, h * 0.5, w * 0.28, h * 0.24, "#3A3550", rx=6),
              path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (f(w * 0.42), f(h * 0.5), f(w * 0.42), f(h * 0.42), f(w * 0.08),
                                                               f(w * 0.08), f(w * 0.58), f(h * 0.42), f(w * 0.58), f(h * 0.5)),
                   "none", "#3A3550", 7)]
    return [opened, chosen, locked]


def main():
    publish("hud", "menus", {
        "spr_Barras": bars,
        "spr_Toque": touch,
        "spr_Controles_Tela": on_screen_controls,
        "spr_Hud_Continues": panel("#FFFFFF", "#26304F"),
        "spr_Painel_Azul": panel("#2F64C8", EDGE),
        "spr_Botao_Menu": button(),
        "spr_Botao_Voltar": button(dark=True, back_arrow=True),
        "spr_Bandeira": flags,
        "spr_Pause": pause,
        "spr_Pause_Item": button(),
        "spr_Botao_Fase": level_button,
        "spr_Selecao_Personagens": panel("#FFF3E0", "#26304F"),
        "spr_Mapa_Info_Fase": panel("#FFFFFF", "#26304F"),
    }, "tools/art/menus.py")


if __name__ == "__main__":
    main()
