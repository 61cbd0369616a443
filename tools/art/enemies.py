#!/usr/bin/env python3
"""Draws the enemies: crawlers (snail and its shell, rat, ladybird, slimes, goo), the cactus
stack, the saws, the biters, the flyers (flies, bee, bats), the ghost and its afterimage, the
spider, the fish and frogs, the walking rock and the ice double.

Enemies wear saturated colours that no world's background uses, a dark outline of their own
colour, and white eyes whose pupils look the way they go (frames face right; the game mirrors
them). The bosses and their rocks and shots are drawn elsewhere.
Run from anywhere: tools/art/enemies.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, rect, stroke_path, group, lit_ellipse, limb, eye, eyes,  # noqa: E402
                    sparkle, smooth_path, ink, shade, shadow, light, mix, f, publish)
import characters  # noqa: E402

MOUTH = "#7A1F3A"


def ground_shadow(cx, y, rx):
    return ellipse(cx, y, rx, 2.2, "#1B1230", opacity=0.2)


def pair_of_eyes(cx, cy, r, gap, look=(1, 0), lid=0.0):
    return eyes([(cx - gap / 2, cy, r, r * 1.25), (cx + gap / 2, cy, r, r * 1.25)], look, lid=lid)


def brows(cx, cy, gap, colour, angry=True):
    d = 2.5 if angry else -1.5
    return [stroke_path([(cx - gap / 2 - 4, cy - d), (cx - gap / 2 + 3, cy + d)], colour, 2.6),
            stroke_path([(cx + gap / 2 - 3, cy + d), (cx + gap / 2 + 4, cy - d)], colour, 2.6)]


def spiral(cx, cy, r, colour, sw=3):
    pts = []
    for k in range(22):
        a = k * 0.55
        rr = r * (1 - k / 24)
        pts.append((cx + rr * math.cos(a + 1.2), cy + rr * math.sin(a + 1.2)))
    return stroke_path(pts[::-1], colour, sw)


# ----------------------------------------------------------------------------- crawlers

SHELL = "#B546C8"
SNAIL_BODY = "#FFC07A"


def snail_shell(cx, cy, r):
    return lit_ellipse(cx, cy, r, r, SHELL) + [spiral(cx + 1, cy + 1, r * 0.7, ink(SHELL), 3),
                                               spiral(cx + 1, cy + 1, r * 0.7, light(SHELL), 1.2)]


def snail(e):
    frames = []
    for i in range(e["frames"]):
        t = 2 * math.pi * i / e["frames"]
        stretch = 3 * math.sin(t)
        head_x = 62 + stretch
        body = "M8 58 Q8 46 22 46 L%s 46 Q%s 30 %s 40 Q%s 58 %s 58 Z" % (
            f(head_x - 6), f(head_x + 2), f(head_x + 10), f(head_x + 12), f(head_x + 2))
        out = [ground_shadow(40, 58.5, 32),
               path(body, shadow(SNAIL_BODY), ink(SNAIL_BODY)),
               path("M11 55 Q12 49 22 49 L%s 49 Q%s 36 %s 42 Q%s 55 %s 55 Z" % (
                   f(head_x - 6), f(head_x + 1), f(head_x + 7), f(head_x + 9), f(head_x)), SNAIL_BODY)]
        for k, dx in enumerate((-3, 5)):
            tip = (head_x + dx + 2 * math.sin(t + k), 18 + 2 * math.cos(t + k))
            out += limb([(head_x + dx * 0.5, 40), tip], SNAIL_BODY, 3.2, 2.4)
            out += eye(tip[0], tip[1], 4, 4.8, (1, 0.2))
        out += [stroke_path([(head_x + 5, 48), (head_x + 8, 50), (head_x + 11, 48)], ink(SNAIL_BODY), 1.8)]
        out += snail_shell(32 - stretch * 0.4, 33, 19)
        frames.append(out)
    return frames


def snail_shell_alone(e):
    return [[ground_shadow(28, 54, 20)] + snail_shell(28, 30, 22) +
            [ellipse(40, 46, 6, 3.2, "#3A1A40"), circle(37, 45, 1.5, "#FFFFFF", opacity=0.8)]]


RAT = "#9C8DBE"


def rat(e):
    frames = []
    pink = "#FFA3B8"
    for i in range(e["frames"]):
        k = [0, 1, 0, -1][i]
        tail = stroke_path([(14, 38), (6, 32 + 3 * k), (3, 22 - 2 * k), (8, 16)], ink(pink), 5)
        out = [ground_shadow(40, 48.5, 28), tail,
               stroke_path([(14, 38), (6, 32 + 3 * k), (3, 22 - 2 * k), (8, 16)], pink, 2.4)]
        for x, dx in ((26, -4 * k), (50, 4 * k)):
            out += limb([(x, 40), (x + dx, 47)], shade(pink, -0.1), 4, 2.4)
        out += lit_ellipse(38, 33, 25, 14, RAT)
        out += [path("M52 24 Q70 24 76 36 Q70 42 56 42 Z", shadow(RAT), ink(RAT)),
                path("M54 26 Q68 27 72 35 Q66 39 56 39 Z", RAT),
                circle(50, 18, 7, RAT, ink(RAT), 3), circle(50, 18, 3.8, pink),
                circle(76, 36, 3.2, pink, ink(pink), 2)]
        out += eye(62, 28, 3.6, 4.4, (1, 0))
        out += [stroke_path([(70, 38), (79, 36)], ink(RAT), 1.2), stroke_path([(70, 39), (78, 42)], ink(RAT), 1.2)]
        for x, dx in ((32, 4 * k), (56, -4 * k)):
            out += limb([(x, 42), (x + dx, 47)], pink, 4, 2.4)
        frames.append(out)
    return frames


LADYBIRD = "#F2283C"


def ladybird(e, flying=False):
    frames = []
    for i in range(e["frames"]):
        k = [0, 1, 0, -1][i % 4]
        out = [] if flying else [ground_shadow(32, 48.5, 24)]
        if flying:
            flap = (i % 2) * 8
            for dx in (-6, 8):
                out.append(ellipse(28 + dx, 14 + flap * 0.5, 11, 6 - flap * 0.3, "#E6F4FF", "#7AA7C9", 1.8,
                                   opacity=0.85, rot=-25 + flap))
        else:
            for x in (20, 32, 44):
                out += limb([(x, 38), (x + 3 * k * (1 if x != 32 else -1), 47)], "#2B2140", 2.4, 1.5)
        shell = LADYBIRD
        out += [path("M6 40 Q6 12 32 12 Q52 12 54 40 Z", shadow(shell), ink(shell)),
                path("M9 38 Q9 15 31 15 Q48 15 50 38 Z", shell)]
        if flying:
            out += [path("M30 12 Q12 14 8 30 L22 34 Z", shade(shell, 0.05), ink(shell), 2.5),
                    path("M34 12 Q52 16 52 34 L40 36 Z", shade(shell, 0.05), ink(shell), 2.5)]
        out += [stroke_path([(31, 13), (31, 39)], "#2B2140", 2.2),
                circle(20, 24, 4, "#2B2140"), circle(41, 22, 4, "#2B2140"), circle(24, 34, 3, "#2B2140"),
                circle(40, 33, 3, "#2B2140"), ellipse(17, 18, 4, 2.4, light(shell), rot=-35)]
        out += [circle(52 + k * 0.5, 34, 10, "#3A3150", ink("#3A3150"), 3)]
        out += eyes([(52 + k * 0.5, 32, 3.6, 4.6), (59 + k * 0.5, 32, 3, 4.2)], (1, 0.1))
        out += [stroke_path([(52, 24), (56, 14), (60, 12)], "#2B2140", 1.8), circle(60, 12, 2, "#2B2140")]
        frames.append(out)
    return frames


def slime(colour, squashed=False):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            if squashed:
                out = [ground_shadow(32, 47, 28),
                       path("M3 47 Q4 34 32 33 Q60 34 61 47 Z", shadow(colour), ink(colour)),
                       path("M7 45 Q8 36 30 36 Q52 37 55 45 Z", colour),
                       ellipse(20, 39, 6, 1.8, light(colour))]
                for x in (26, 40):
                    a = i * 45
                    out.append(group([stroke_path([(x - 3, 40), (x + 3, 44)], "#2B2140", 2),
                                      stroke_path([(x + 3, 40), (x - 3, 44)], "#2B2140", 2)],
                                     "rotate(%d %s 42)" % (a, x)))
                out.append(sparkle(50 - 30 * i, 24 + 3 * i, 4, "#FFF3A0", 1.2))
            else:
                sq = [0, 1][i % 2]
                top = 10 + 4 * sq
                half = 27 + 2 * sq
                d = "M%s 47 Q%s %s 32 %s Q%s %s %s 47 Z" % (f(32 - half), f(32 - half), f(top), f(top),
                                                           f(32 + half), f(top), f(32 + half))
                inner = "M%s 44 Q%s %s 31 %s Q%s %s %s 44 Z" % (f(35 - half), f(35 - half), f(top + 4), f(top + 3),
                                                               f(28 + half), f(top + 4), f(28 + half))
                out = [ground_shadow(32, 47, half), path(d, shadow(colour), ink(colour)), path(inner, colour),
                       ellipse(18, top + 10, 6, 3.5, light(colour), rot=-30), circle(13, top + 18, 1.8, light(colour))]
                out += pair_of_eyes(38, top + 15, 4.2, 11, (1, 0.2))
                out += [path("M34 %s Q39 %s 44 %s Z" % (f(top + 24), f(top + 29), f(top + 24)), MOUTH, ink(colour), 1.6)]
            frames.append(out)
        return frames
    return draw


CEILING_GOO = "#C2DC2C"


def ceiling_goo(e):
    frames = []
    for i in range(e["frames"]):
        t = 2 * math.pi * i / e["frames"]
        pts = [(4, 39), (4, 26), (14, 16 + 2 * math.sin(t)), (32, 12 + 2 * math.sin(t + 1)),
               (50, 15 + 2 * math.sin(t + 2)), (60, 26), (60, 39)]
        d = smooth_path(pts)
        out = [path(d, shadow(CEILING_GOO), ink(CEILING_GOO)),
               path(smooth_path([(8, 36), (8, 27), (16, 19 + 2 * math.sin(t)), (32, 16 + 2 * math.sin(t + 1)),
                                 (47, 18 + 2 * math.sin(t + 2)), (55, 28), (55, 36)]), CEILING_GOO),
               ellipse(18, 22, 5, 2.5, light(CEILING_GOO), rot=-20)]
        for k, x in enumerate((12, 30, 50)):
            drip = 3 + 3 * (0.5 + 0.5 * math.sin(t + k * 2))
            out.append(ellipse(x, 36 + drip * 0.4, 3, drip * 0.6, CEILING_GOO, ink(CEILING_GOO), 2))
        out += pair_of_eyes(40, 24, 3.8, 10, (1, 0.3))
        out += brows(40, 17, 10, ink(CEILING_GOO))
        frames.append(out)
    return frames


ROLLING_GOO = "#8E5BE8"


def rolling_goo(e):
    frames = []
    for i in range(e["frames"]):
        t = 2 * math.pi * i / e["frames"]
        out = lit_ellipse(28, 29, 24 + math.sin(t), 24 - math.sin(t), ROLLING_GOO)
        for k in range(3):
            a = t + k * 2.1
            out.append(circle(28 + 12 * math.cos(a), 29 + 12 * math.sin(a), 3 - k * 0.6, light(ROLLING_GOO),
                              opacity=0.85))
        out += pair_of_eyes(33, 27, 4, 10, (1, 0))
        out.append(stroke_path([(29, 38), (34, 41), (39, 38)], ink(ROLLING_GOO), 2))
        frames.append(out)
    return frames


def goo_spawner(e):
    pipe = "#4E9B6F"
    return [[rect(14, 18, 42, 52, shadow(pipe), ink(pipe), 3.5, rx=3), rect(17, 20, 32, 48, pipe, rx=2),
             rect(20, 22, 5, 44, light(pipe), rx=2),
             rect(6, 4, 58, 18, shadow(pipe), ink(pipe), 3.5, rx=6), rect(9, 6, 48, 12, pipe, rx=4),
             rect(12, 8, 14, 3, light(pipe), rx=1.5),
             ellipse(35, 6, 19, 3.5, "#2C1F3F"),
             ellipse(35, 6, 12, 2.5, ROLLING_GOO),
             path("M22 22 Q23 32 26 34 Q29 32 28 22 Z", ROLLING_GOO, ink(ROLLING_GOO), 2),
             circle(44, 40, 4, shade(pipe, -0.25)), circle(44, 56, 4, shade(pipe, -0.25))]]


# ----------------------------------------------------------------------------- cactus, saws, biters

CACTUS = "#31B57A"


def poker(e):
    frames = []
    for i in range(e["frames"]):
        out = [ground_shadow(30, 138, 22)]
        ys = [118, 92, 66, 38]
        for k, y in enumerate(ys):
            sway = (2 if (k + i) % 2 else -2) * (k / 3)
            out += lit_ellipse(30 + sway, y, 21 - k * 0.5, 15, CACTUS, 3.5)
            for dx in (-16, 16):
                out.append(poly([(30 + sway + dx, y - 3), (30 + sway + dx * 1.45, y - 1), (30 + sway + dx, y + 1)],
                                "#FFF4C8", ink("#FFF4C8"), 1.2))
        sway = 2 if i % 2 else -2
        out += pair_of_eyes(33 + sway, 36, 4.2, 11, (1, 0.1))
        out += brows(33 + sway, 28, 11, ink(CACTUS))
        out.append(path("M27 %s Q33 %s 39 %s Z" % (44, 49, 44), MOUTH, ink(CACTUS), 1.6))
        petals = "#FF5FA2"
        for k in range(5):
            a = math.radians(-90 + k * 72 + i * 20)
            out.append(ellipse(30 + sway + 5 * math.cos(a), 22 + 4 * math.sin(a), 4, 3, petals, ink(petals), 1.5,
                               rot=math.degrees(a)))
        out.append(circle(30 + sway, 22, 2.8, "#FFD52E", ink("#FFD52E"), 1.4))
        frames.append(out)
    return frames


METAL = "#C3CCD6"


def saw_points(cx, cy, r_out, r_in, teeth, rot, start=0, span=360):
    pts = []
    for k in range(teeth * 2 + 1):
        a = math.radians(start + rot + k * span / (teeth * 2.0))
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def spinner(e):
    return [[poly(saw_points(40, 40, 38, 30, 14, 0)[:-1], METAL, ink(METAL), 3),
             circle(40, 40, 27, shade(METAL, -0.08)), circle(40, 40, 22, "none", light(METAL), 3),
             path("M22 30 A20 20 0 0 1 36 19", "none", "#FFFFFF", 3, opacity=0.85),
             circle(40, 40, 9, "#E8402F", ink("#E8402F"), 3), circle(38, 38, 2.5, "#FFFFFF", opacity=0.8)]]


def half_spinner(e):
    frames = []
    for i in range(e["frames"]):
        rot = i * (360 / 14 / e["frames"])
        teeth = poly(saw_points(40, 40, 38, 30, 7, rot, 180, 180), METAL, ink(METAL), 3)
        out = [teeth, path("M12 40 A28 28 0 0 1 68 40 Z", shade(METAL, -0.08)),
               path("M18 36 A22 22 0 0 1 34 18", "none", "#FFFFFF", 3, opacity=0.85),
               path("M31 40 A9 9 0 0 1 49 40 Z", "#E8402F", ink("#E8402F"), 3),
               rect(0, 37, 80, 4, "#6B6680", rx=2)]
        frames.append(out)
    return frames


def barnacle(colour, height):
    """A biter in a shell: its two lids open on a toothy mouth and shut again."""
    def draw(e):
        frames = []
        w = e["size"][0]
        cx = w / 2
        base = height
        for i in range(e["frames"]):
            gape = [2, 9, 15, 9][i]
            mouth_y = base * 0.42
            out = [path("M8 %s Q6 %s %s %s Q%s %s %s %s Z" % (
                f(base), f(mouth_y + 6), f(cx), f(mouth_y + 4), f(w - 6), f(mouth_y + 6), f(w - 8), f(base)),
                shadow(colour), ink(colour)),
                path("M12 %s Q11 %s %s %s Q%s %s %s %s Z" % (
                    f(base - 2), f(mouth_y + 9), f(cx - 2), f(mouth_y + 8), f(w - 12), f(mouth_y + 10), f(w - 14),
                    f(base - 2)), colour)]
            for k in range(3):
                out.append(circle(18 + k * 12, base - 10 - (k % 2) * 8, 2.5, shade(colour, -0.2)))
            top_y = mouth_y - gape
            out.append(path("M%s %s Q%s %s %s %s Z" % (f(cx - 20), f(mouth_y + 5), f(cx), f(mouth_y + 5 + gape * 0.4),
                                                      f(cx + 20), f(mouth_y + 5)), MOUTH))
            for k in range(4):
                x = cx - 14 + k * 9.3
                out.append(poly([(x - 3, mouth_y + 4), (x + 3, mouth_y + 4), (x, mouth_y + 9)], "#FFFFFF"))
            lid = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 23), f(mouth_y + 4), f(cx - 20), f(top_y - 14),
                                                         f(cx), f(top_y - 15), f(cx + 20), f(top_y - 14),
                                                         f(cx + 23), f(mouth_y + 4 - gape * 0.5))
            out += [path(lid, shade(colour, 0.12), ink(colour)),
                    ellipse(cx - 9, top_y - 8, 5, 2.5, light(colour), rot=-20)]
            out += pair_of_eyes(cx + 2, top_y - 4, 3.6, 10, (1, 0.3))
            frames.append(out)
        return frames
    return draw


# ----------------------------------------------------------------------------- flyers

def fly(colour, stripes=False):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            up = [0, 1, 2, 1][i % 4]
            bob = [0, -1, 0, 1][i % 4]
            out = []
            for dx, lift in ((-4, 0), (6, 2)):
                out.append(ellipse(26 + dx, 14 - up * 2 + lift, 10, 6.5 - up, "#E6F4FF", "#7AA7C9", 1.8, opacity=0.85,
                                   rot=-30 + up * 15))
            body = colour
            out += lit_ellipse(28, 30 + bob, 19, 14, body)
            if stripes:
                for x in (21, 31):
                    out.append(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
                        f(x), f(17 + bob), f(x - 3), f(30 + bob), f(x), f(43 + bob), f(x + 5), f(43 + bob),
                        f(x + 2), f(30 + bob), f(x + 5), f(17 + bob)), "#3A2A2A"))
                out.append(poly([(9, 30 + bob), (2, 33 + bob), (9, 36 + bob)], "#3A2A2A", ink("#3A2A2A"), 1.5))
            out += pair_of_eyes(42, 27 + bob, 4.4, 11, (1, 0.2))
            out += [stroke_path([(40, 38 + bob), (44, 40 + bob), (48, 38 + bob)], ink(body), 1.8),
                    stroke_path([(22, 43 + bob), (20, 48)], ink(body), 1.8),
                    stroke_path([(32, 43 + bob), (33, 48)], ink(body), 1.8)]
            frames.append(out)
        return frames
    return draw


BAT = "#6A3FC8"


def bat(e):
    frames = []
    for i in range(e["frames"]):
        lift = [-14, -4, 8, -4][i % 4]
        wing_l = "M34 24 Q22 %s 4 %s Q10 30 8 36 Q16 30 20 36 Q26 30 32 34 Z" % (f(12 + lift), f(16 + lift))
        wing_r = "M46 24 Q58 %s 76 %s Q70 30 72 36 Q64 30 60 36 Q54 30 48 34 Z" % (f(12 + lift), f(16 + lift))
        out = [path(wing_l, shade(BAT, -0.1), ink(BAT), 3), path(wing_r, shade(BAT, -0.1), ink(BAT), 3),
               poly([(32, 14), (34, 4), (38, 13)], BAT, ink(BAT), 2.5),
               poly([(42, 13), (46, 4), (48, 14)], BAT, ink(BAT), 2.5)]
        out += lit_ellipse(40, 27, 12, 13, BAT)
        out += pair_of_eyes(42, 24, 3.6, 9, (1, 0.3))
        out += [path("M37 33 Q42 37 47 33 Z", MOUTH, ink(BAT), 1.4),
                poly([(39, 33.5), (40.5, 36.5), (42, 33.5)], "#FFFFFF"), poly([(43, 33.5), (44.5, 36.5), (46, 33.5)], "#FFFFFF")]
        frames.append(out)
    return frames


def zz(x, y, s, colour="#FFFFFF"):
    return stroke_path([(x, y), (x + s, y), (x, y + s), (x + s, y + s)], colour, 2.2)


def sleeping_bat(e):
    frames = []
    for i in range(e["frames"]):
        out = [stroke_path([(22, 0), (22, 8)], ink(BAT), 2.5), stroke_path([(28, 0), (28, 8)], ink(BAT), 2.5),
               path("M25 8 Q6 14 9 38 Q12 56 25 58 Q38 56 41 38 Q44 14 25 8 Z", shadow(BAT), ink(BAT)),
               path("M25 11 Q10 16 12 37 Q14 52 24 54 Q35 52 37 37 Q39 17 25 11 Z", shade(BAT, 0.05)),
               stroke_path([(15, 22), (25, 50), (35, 22)], ink(BAT), 1.6),
               poly([(19, 55), (21, 60), (24, 56)], BAT, ink(BAT), 2), poly([(26, 56), (29, 60), (31, 55)], BAT, ink(BAT), 2)]
        out += eyes([(20, 40, 3, 3.6), (30, 40, 3, 3.6)], lid=1)
        out += [zz(37 + 2 * i, 18 - 4 * i, 6 + i), zz(44, 8 - 2 * i, 4)]
        frames.append(out)
    return frames


GHOST = "#EEF1FF"


def ghost(faded=False):
    def draw(e):
        frames = []
        op = 0.45 if faded else 1.0
        for i in range(e["frames"]):
            hem = []
            for k in range(5):
                x = 8 + k * 13.5
                hem.append((x, 74 if (k + i) % 2 else 80))
            pts = [(6, 70), (6, 34), (12, 10), (35, 4), (58, 10), (64, 34), (64, 70)] + hem[::-1]
            out = [path(smooth_path(pts), mix(GHOST, "#B9A7F0", 0.35), "#6A5ACD", 3.5, opacity=op),
                   path(smooth_path([(10, 66), (10, 34), (16, 13), (35, 8), (54, 13), (58, 34), (58, 66)]), GHOST,
                        opacity=op),
                   ellipse(20, 20, 6, 3.5, "#FFFFFF", opacity=op, rot=-30),
                   path(smooth_path([(4, 44), (-2 + 4 * i, 52), (8, 54)]), GHOST, "#6A5ACD", 3, opacity=op),
                   path(smooth_path([(66, 42), (74 - 4 * i, 48), (62, 52)]), GHOST, "#6A5ACD", 3, opacity=op)]
            if faded:
                out += [ellipse(33, 32, 4, 6, "#6A5ACD", opacity=op), ellipse(47, 32, 4, 6, "#6A5ACD", opacity=op)]
            else:
                out += pair_of_eyes(40, 32, 5, 14, (1, 0.2))
                out += [ellipse(41, 47 + i, 5, 4 + 2 * i, "#3A2A5A"), ellipse(28, 42, 3.5, 2, "#FF9FC0", opacity=0.6),
                        ellipse(54, 42, 3.5, 2, "#FF9FC0", opacity=0.6)]
            frames.append(out)
        return frames
    return draw


SPIDER = "#3C2E5E"


def spider(e):
    frames = []
    for i in range(e["frames"]):
        out = [ground_shadow(35, 58.5, 26)]
        for k in range(4):
            y = 34 + k * 3
            step = (2 if (k + i) % 2 else -2)
            out += limb([(30, y), (14 - k * 2, y - 12 + k * 2), (6 - k + step, 58)], SPIDER, 3, 2)
            out += limb([(40, y), (56 + k * 2, y - 12 + k * 2), (64 + k - step, 58)], SPIDER, 3, 2)
        out += lit_ellipse(35, 36, 17, 15, SPIDER)
        out += [path("M27 24 Q35 18 43 24", "none", "#F2B632", 2.5)]
        out += pair_of_eyes(39, 36, 4.4, 11, (1, 0.3))
        out += [circle(33, 27, 2, "#FF4F7B"), circle(45, 27, 2, "#FF4F7B")]
        if i == 1:
            out += [path("M33 46 Q39 52 45 46 Z", MOUTH, ink(SPIDER), 1.4),
                    circle(50, 52, 5, "#FFFFFF", "#9AA4AE", 1.5), stroke_path([(46, 52), (54, 52)], "#9AA4AE", 1)]
        else:
            out += [poly([(35, 45), (37, 50), (39, 45)], "#FFFFFF"), poly([(41, 45), (43, 50), (45, 45)], "#FFFFFF")]
        frames.append(out)
    return frames


# ----------------------------------------------------------------------------- water

FISH = "#FF7A2E"
PIRANHA = "#E23A6E"


def fish_body(colour, i, n, mouth_open=False):
    k = [0, 1, 0, -1][i % 4] if n == 4 else (1 if i else -1)
    out = [path("M18 25 L2 %s Q6 25 2 %s Z" % (f(10 + 4 * k), f(40 - 4 * k)), shade(colour, -0.12), ink(colour), 3),
           path("M28 12 Q34 2 46 8 L42 14 Z", shade(colour, -0.12), ink(colour), 2.5)]
    out += lit_ellipse(38, 25, 28, 17, colour)
    out += [stroke_path([(24, 14), (28, 25), (24, 36)], shadow(colour), 2.2),
            path("M34 30 Q40 38 32 40 Z", shade(colour, 0.2), ink(colour), 2)]
    out += eye(52, 20, 5, 6, (1, 0.1))
    if mouth_open:
        out += [path("M56 30 L68 26 L68 38 Z", MOUTH, ink(colour), 2),
                poly([(58, 29), (61, 33), (63, 28)], "#FFFFFF"), poly([(60, 37), (63, 33), (65, 37)], "#FFFFFF")]
    else:
        out.append(stroke_path([(58, 30), (63, 32), (66, 30)], ink(colour), 2))
    return out


def fish(e):
    return [fish_body(FISH, i, e["frames"]) for i in range(e["frames"])]


def piranha(e):
    """The leaping fish, nose up: its jaw snaps open and shut."""
    frames = []
    for i in range(e["frames"]):
        body = fish_body(PIRANHA, i, e["frames"], mouth_open=(i == 0))
        body += brows(52, 12, 4, ink(PIRANHA))[:1]
        frames.append([group(body, "translate(8 70) rotate(-90)")])
    return frames


FROG = "#1FC0A8"


def frog(kind):
    def draw(e):
        frames = []
        for i in range(e["frames"]):
            out = []
            if kind == "leap":
                stretch = 4 * i
                out += limb([(22, 40), (10, 46 + stretch), (2, 54)], shade(FROG, -0.1), 6, 2.8)
                out += lit_ellipse(36, 30 - stretch * 0.5, 24, 16, FROG)
                out += limb([(48, 34), (62, 26 - stretch)], FROG, 5, 2.8)
                belly_y = 36 - stretch * 0.5
                top = 16 - stretch * 0.5
            elif kind == "swim":
                k = 1 if i else -1
                out += limb([(18, 30), (8, 24 + 8 * k), (2, 30 + 10 * k)], shade(FROG, -0.1), 6, 2.8)
                out += limb([(18, 34), (8, 40 - 8 * k), (2, 36 - 10 * k)], shade(FROG, -0.1), 6, 2.8)
                out += lit_ellipse(36, 32, 26, 14, FROG)
                out += limb([(50, 38), (60, 44 + 2 * k)], FROG, 5, 2.8)
                belly_y, top = 38, 20
            else:
                out += [ground_shadow(35, 54.5, 28)]
                out += limb([(16, 44), (8, 36), (6, 52)], shade(FROG, -0.1), 8, 2.8)
                out += lit_ellipse(36, 38, 26, 17, FROG)
                out += limb([(48, 46), (54, 53)], FROG, 5, 2.8)
                belly_y, top = 46, 22
            out += [ellipse(44, belly_y, 14, 6, "#FFF1C8", opacity=0.9)]
            for x in (38, 54):
                out += [circle(x, top, 8, FROG, ink(FROG), 3)] + eye(x, top, 5.2, 5.8, (1, 0.2))
            out.append(stroke_path([(42, top + 13), (50, top + 16), (58, top + 12)], ink(FROG), 2))
            out.append(ellipse(46, top + 16, 3, 1.6, "#FF8FA8", opacity=0.7))
            if kind == "swim":
                out += [circle(64, 8 - 3 * i, 2.4, "#E8F7FF", "#7FC4E8", 1.4), circle(60, 14 + 2 * i, 1.6, "#E8F7FF")]
            frames.append(out)
        return frames
    return draw


ROCK = "#8C7A6B"


def rock(e):
    frames = []
    for i in range(e["frames"]):
        bob = i * 1.5
        pts = [(8, 62), (6, 38), (16, 16 + bob), (36, 8 + bob), (56, 14 + bob), (65, 36), (62, 62)]
        out = [ground_shadow(35, 68, 28), path(smooth_path(pts), shadow(ROCK), ink(ROCK), 3.5),
               path(smooth_path([(12, 58), (10, 38), (18, 19 + bob), (35, 12 + bob), (52, 17 + bob), (58, 36),
                                 (56, 58)]), ROCK),
               ellipse(22, 24 + bob, 7, 3.5, light(ROCK), rot=-30),
               stroke_path([(48, 50), (54, 44), (52, 38)], shadow(ROCK), 2.4),
               circle(18, 50, 3, shade(ROCK, -0.15)), circle(26, 56, 2, shade(ROCK, -0.15))]
        out += pair_of_eyes(42, 34 + bob, 4.6, 13, (1, 0.2))
        out += brows(42, 25 + bob, 13, ink(ROCK))
        out.append(stroke_path([(36, 48 + bob), (43, 45 + bob), (50, 48 + bob)], ink(ROCK), 2.4))
        for x in (20, 48):
            out += [ellipse(x + (3 if i else -3), 66, 8, 4, shade(ROCK, -0.25), ink(ROCK), 3)]
        frames.append(out)
    return frames


ICE_DOUBLE = {"colour": "#7FD3F5", "skin": "#CDEFFF", "hair": "#A9E4FF", "style": "spiky", "trousers": "#5FA8D8",
              "shoes": "#3F86BF"}


def ice_double(e):
    """A character-shaped figure of ice: standing, then throwing the block off its head."""
    stand = characters.Pose(hip=(35, 68), hands=((24, 50), (46, 50)), eyes="half", look=(1, 0), face="smile")
    throw = characters.Pose(hip=(35, 68), lean=8, hands=((20, 56), (60, 40)), face="grin", look=(1, -0.2))
    frames = []
    for k, p in enumerate((stand, throw)):
        body = characters.figure(ICE_DOUBLE, p)
        frames.append([group(body, opacity=0.92),
                       sparkle(14, 30 + 20 * k, 4, "#FFFFFF"), sparkle(56, 66 - 30 * k, 3.2, "#FFFFFF")])
    return frames


def main():
    publish("enemies", "enemies", {
        "spr_Caracol": snail,
        "spr_Caracol_Casco": snail_shell_alone,
        "spr_Rato": rat,
        "spr_Joaninha_1": ladybird,
        "spr_Joaninha1_1": lambda e: ladybird(e, flying=True),
        "spr_Slime_1": slime("#35C76A"),
        "spr_Slime_1_1": slime("#35C76A", squashed=True),
        "spr_Slime_2": slime("#3D8CF2"),
        "spr_Slime_2_1": slime("#3D8CF2", squashed=True),
        "spr_Gosma_Teto": ceiling_goo,
        "spr_Gosma_Rolante": rolling_goo,
        "spr_Criador_Gosma_Rolante": goo_spawner,
        "spr_Poker": poker,
        "spr_Spinner": spinner,
        "spr_Half_Spinner": half_spinner,
        "spr_Barnacle": barnacle("#E0823A", 80),
        "spr_Barnacle_Doce": barnacle("#F25CA8", 60),
        "spr_Fly": fly("#6F8CA8"),
        "spr_Mosca2": fly("#B0703C"),
        "spr_Mosca3": fly("#B640D8"),
        "spr_Abelha": fly("#FFC21F", stripes=True),
        "spr_Morcego": bat,
        "spr_Morcego_Dormindo": sleeping_bat,
        "spr_Fantasma": ghost(),
        "spr_Fantasma_Duble": ghost(faded=True),
        "spr_Aranha": spider,
        "spr_Piranha": piranha,
        "spr_Peixe_1": fish,
        "spr_Sapo_Parado": frog("sit"),
        "spr_Sapo_Nadando": frog("leap"),
        "spr_Sapo_Nadador": frog("swim"),
        "spr_Pedra_Inimiga": rock,
        "spr_Jogador_De_Gelo": ice_double,
    }, "tools/art/enemies.py")


if __name__ == "__main__":
    main()
