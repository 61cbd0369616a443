#!/usr/bin/env python3
"""Draws the bosses and the figures of the story's scenes: the great bat of GreenLands, the
hanging spider of the ice, the wizard of the mushrooms with its summoned rocks, the bosses'
shots and the fourth character while it is held captive.

The bosses are the game's largest creatures and the most outlined (6 px, docs/art.md): angry
brows and fangs, but round bodies, big glinting eyes and a blush, so that they threaten the way
a picture book's villain does. Pieces of one colour share one path of many subpaths, which
keeps each frame cheap for the SVG reader however much detail it holds.

Run from anywhere: tools/art/bosses.py (add --sheet to write docs/art/bosses.png as well).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, stroke_path, group, lit_ellipse, smooth_path,  # noqa: E402
                    sparkle, ink, shade, shadow, light, mix, f, publish)
import characters  # noqa: E402

TOOL = "tools/art/bosses.py"
FOLDER = "bosses"
BOSS_LINE = 6.0   # the bosses' outline, px
PUPIL = "#2B2140"
MOUTH = "#7A1F3A"
BLUSH = "#FF8FB0"
WHITE = "#FFFFFF"


# ----------------------------------------------------------------------------- subpaths

def ell_d(cx, cy, rx, ry, rot=0.0):
    """An ellipse as a closed subpath, so that many of one colour make one path."""
    a = math.radians(rot)
    dx, dy = rx * math.cos(a), rx * math.sin(a)
    return "M%s %s A%s %s %s 1 0 %s %s A%s %s %s 1 0 %s %s Z" % (
        f(cx - dx), f(cy - dy), f(rx), f(ry), f(rot), f(cx + dx), f(cy + dy),
        f(rx), f(ry), f(rot), f(cx - dx), f(cy - dy))


def circ_d(cx, cy, r):
    return ell_d(cx, cy, r, r)


def poly_d(points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"


def line_d(points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)


def star_d(cx, cy, r, points=5, inner=0.45, rot=-90.0):
    pts = []
    for k in range(points * 2):
        rr = r if k % 2 == 0 else r * inner
        a = math.radians(rot + 180.0 * k / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly_d(pts)


def strokes(polylines, colour, width, opacity=1.0):
    """Open lines of one colour and width, as one path."""
    d = " ".join(line_d(p) for p in polylines)
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" ' \
           'stroke-linejoin="round"%s/>' % (d, colour, f(width), ' opacity="%s"' % f(opacity) if opacity != 1 else "")


def limbs(polylines, colour, width, sw):
    """Round limbs of one colour: one outline path under one fill path."""
    return [strokes(polylines, ink(colour), width + 2 * sw), strokes(polylines, colour, width)]


def eyes(specs, look=(1.0, 0.0), lid=0.0, pupil=PUPIL, ring=PUPIL, ring_w=2.2):
    """Big round eyes in two paths whatever their number, whites and pupils, and the subpaths
    of their glints, for the caller to draw with its other white spots. specs: (cx, cy, rx, ry).
    `lid` closes them from the top (1 = shut, drawn as a line)."""
    if lid >= 1:
        return [strokes([[(cx - rx * 0.85, cy), (cx, cy + ry * 0.35), (cx + rx * 0.85, cy)]
                         for cx, cy, rx, ry in specs], ring, ring_w + 0.6)], []
    whites = " ".join(ell_d(cx, cy, rx, ry) for cx, cy, rx, ry in specs)
    pupils, glints = [], []
    for cx, cy, rx, ry in specs:
        px, py = cx + look[0] * rx * 0.35, cy + look[1] * ry * 0.3
        pupils.append(ell_d(px, py + ry * 0.08, rx * 0.58, ry * 0.6))
        glints.append(circ_d(px + rx * 0.22, py - ry * 0.22, rx * 0.25))
    out = [path(whites, WHITE, ring, ring_w), path(" ".join(pupils), pupil)]
    if lid > 0:
        out.append(path(" ".join("M%s %s A%s %s 0 0 1 %s %s Z" % (
            f(cx - rx), f(cy - ry + 2 * ry * lid), f(rx), f(ry * lid), f(cx + rx), f(cy - ry + 2 * ry * lid))
            for cx, cy, rx, ry in specs), pupil))
    return out, glints


def lit_blob(points, colour, sw, inset=0.86, nudge=(-1.5, -1.5), highlight=None):
    """A rounded outline through `points` as its shadow, with the base inset towards the top
    left over it and, if given, one highlight subpath."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    inner = [(cx + (x - cx) * inset + nudge[0], cy + (y - cy) * inset + nudge[1]) for x, y in points]
    out = [path(smooth_path(points), shadow(colour), ink(colour), sw), path(smooth_path(inner), colour)]
    if highlight:
        out.append(path(highlight, light(colour)))
    return out


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


# ----------------------------------------------------------------------------- the great bat

BAT_BODY = "#7B2D6B"
BAT_WING = "#C9508C"
BAT_BELLY = "#F4D9B0"
EAR_PINK = "#FF9FC0"
GOLD = "#FFC93C"
RUBY = "#E8382F"


def bat_wing(s, dy, cx=55.0):
    """One wing, s = -1 the left, +1 the right, its tip `dy` below its rest height: the outer
    membrane, the inner membrane, the fingers' bones and the arm along the leading edge."""
    shoulder = (cx + s * 13, 40)
    wrist = (cx + s * 33, 28 + dy * 0.6)
    tip = (cx + s * 53, 36 + dy)
    f1 = (cx + s * 44, 58 + dy * 0.6)
    f2 = (cx + s * 30, 64 + dy * 0.3)
    base = (cx + s * 14, 62)
    lead = (cx + s * 22, 22 + dy * 0.3)

    def scallop(a, b):
        m = lerp(a, b, 0.5)
        return lerp(m, wrist, 0.32)

    def outline(pts):
        sh, ld, wr, tp, a, b, bs = pts
        return "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(sh[0]), f(sh[1]), f(ld[0]), f(ld[1]), f(wr[0]), f(wr[1]), f(tp[0]), f(tp[1]),
            f(scallop(tp, a)[0]), f(scallop(tp, a)[1]), f(a[0]), f(a[1]),
            f(scallop(a, b)[0]), f(scallop(a, b)[1]), f(b[0]), f(b[1]),
            f(scallop(b, bs)[0]), f(scallop(b, bs)[1]), f(bs[0]), f(bs[1]))

    pts = [shoulder, lead, wrist, tip, f1, f2, base]
    inner = [lerp(p, wrist, 0.16) for p in pts]
    inner = [(x - 1.2 * s if s < 0 else x - 1.5, y - 1.5) for x, y in inner]
    arm = [lerp(lerp(shoulder, lead, t / 6), lerp(lead, wrist, t / 6), t / 6) for t in range(7)]
    return {"outer": outline(pts), "inner": outline(inner),
            "bones": [[wrist, tip], [wrist, f1], [wrist, f2]], "arm": arm}


def great_bat(e):
    """Four beats of the wings (up, level, down, level) round a body that rises as they fall."""
    frames = []
    for i in range(e["frames"]):
        dy = [-26, -8, 16, -8][i % 4]
        bob = [2, 1, -1, 1][i % 4]
        wings = [bat_wing(-1, dy), bat_wing(1, dy)]
        out = []
        for w in wings:
            out += [path(w["outer"], shadow(BAT_WING), ink(BAT_BODY), 3.5), path(w["inner"], BAT_WING)]
        out.append(strokes([b for w in wings for b in w["bones"]], ink(BAT_BODY), 2.2))
        out += limbs([w["arm"] for w in wings], BAT_BODY, 4.5, 2.5)
        # Legs and claws below the body, where the carried character hangs.
        legs = [[(49, 72 + bob), (46, 84)], [(61, 72 + bob), (64, 84)]]
        out += limbs(legs, BAT_BODY, 5, 2.5)
        out.append(strokes([[(42, 88), (44, 85), (46, 88)], [(46, 85), (49, 88)],
                            [(61, 88), (64, 85), (66, 88)], [(64, 85), (68, 88)]], ink(BAT_BODY), 2.4))
        # Body and belly fur.
        out += lit_ellipse(55, 58 + bob, 21, 20, BAT_BODY, BOSS_LINE)
        out.append(ellipse(58, 62 + bob, 12, 12.5, BAT_BELLY, ink(BAT_BELLY), 2))
        out.append(strokes([[(53, 58 + bob), (56, 61 + bob), (59, 58 + bob)],
                            [(55, 65 + bob), (58, 68 + bob), (61, 65 + bob)]], shade(BAT_BELLY, -0.3), 1.8))
        # Ears under the head, their pink insides, the crown between them.
        hy = 34 + bob
        ears = [[(44, hy - 8), (39, hy - 30), (57, hy - 16)], [(64, hy - 16), (76, hy - 31), (78, hy - 9)]]
        out.append(path(" ".join(poly_d(p) for p in ears), BAT_BODY, ink(BAT_BODY), 4))
        out.append(path(poly_d([(47, hy - 12), (42, hy - 26), (53, hy - 17)]) + " " +
                        poly_d([(67, hy - 17), (75, hy - 27), (75, hy - 12)]), EAR_PINK))
        out += lit_ellipse(62, hy, 20, 17, BAT_BODY, BOSS_LINE)
        crown = [(51, hy - 13), (50, hy - 25), (55, hy - 20), (59, hy - 28), (63, hy - 20), (68, hy - 24),
                 (67, hy - 13)]
        out.append(group([poly(crown, GOLD, ink(GOLD), 2.6), circle(59, hy - 17, 2.2, RUBY, ink(RUBY), 1.2)],
                         "rotate(-8 59 %s)" % f(hy - 17)))
        # The face: blush, eyes looking ahead and down at its prey, brows, a fanged grin.
        out.append(ellipse(54, hy + 8, 4.5, 2.6, BLUSH, opacity=0.6))
        whites, glints = eyes([(64, hy - 1, 6.2, 7.2), (76, hy - 2, 5, 6.5)], look=(1, 0.45))
        out += whites
        out.append(path(" ".join(glints), WHITE))
        out.append(strokes([[(56, hy - 11), (68, hy - 6)], [(72, hy - 7), (81, hy - 12)]], ink(BAT_BODY), 3.4))
        out.append(path("M63 %s Q72 %s 81 %s Q72 %s 63 %s Z" % (f(hy + 8), f(hy + 17), f(hy + 7), f(hy + 10),
                                                              f(hy + 8)), MOUTH, ink(BAT_BODY), 2))
        out.append(path(poly_d([(66, hy + 9), (68, hy + 14), (70, hy + 9.6)]) + " " +
                        poly_d([(74, hy + 9.4), (76, hy + 13.5), (78, hy + 8.6)]), WHITE))
        frames.append(out)
    return frames


# ----------------------------------------------------------------------------- the spider

SPIDER = "#5B2C9E"
SPIDER_MARK = "#C4A8FF"
FANG = "#FFF1D6"


def spider_legs(i):
    """Eight legs, four a side, from under the body up over the knees and down to the frame's
    bottom, from the hindmost pair to the foremost. Frame 0 stands square (it hangs and stands
    so); the others step the pairs in turn."""
    rest = [((12, 44), (40, 14), (48, 50), (47, 97)), ((14, 50), (36, 26), (45, 62), (40, 99)),
            ((14, 56), (31, 38), (38, 72), (31, 99)), ((12, 62), (25, 52), (27, 80), (19, 99))]
    pairs = []
    for k, joints in enumerate(rest):
        pair = []
        for s in (-1, 1):
            step = 0.0 if i == 0 else 3.5 * math.sin(math.pi * i / 2 + (k + (s > 0)) * math.pi / 2)
            lift = max(0.0, step)
            pts = [(50 + s * 0.92 * x + (s * step if n >= 2 else 0), y - (lift * 1.4 if n >= 1 else 0))
                   for n, (x, y) in enumerate(joints)]
            pair.append(pts)
        pairs.append(pair)
    return pairs


def spider(e):
    frames = []
    for i in range(e["frames"]):
        bob = [0, 1, 0, 1][i % 4]
        out = []
        pairs = spider_legs(i)
        for k, pair in enumerate(pairs):
            colour = shade(SPIDER, -0.24 + 0.08 * k)
            out += limbs(pair, colour, 4.6, 2.6)
            out.append(strokes([[lerp(leg[1], leg[2], 0.2), lerp(leg[1], leg[2], 0.65)] for leg in pair],
                               light(colour), 1.6))
        out.append(path(" ".join(circ_d(leg[1][0], leg[1][1], 3) for pair in pairs for leg in pair),
                        SPIDER_MARK, ink(SPIDER), 1.8))
        # The abdomen behind, its tuft and its stripes, the head in front of it.
        out.append(poly([(41, 11 + bob), (44, 1 + bob), (47.5, 8 + bob), (51, 0 + bob), (54, 8 + bob),
                         (58, 2 + bob), (60, 12 + bob)], SPIDER, ink(SPIDER), 3))
        out += lit_ellipse(50, 30 + bob, 27, 22, SPIDER, BOSS_LINE)
        out.append(strokes([[(36, 20 + bob), (50, 14 + bob), (64, 20 + bob)],
                            [(33, 30 + bob), (50, 23 + bob), (67, 30 + bob)]], SPIDER_MARK, 3.4))
        out += lit_ellipse(50, 63 + bob, 22, 17, SPIDER, BOSS_LINE, glint=False)
        # Blush, six eyes (two big, four beady), brows, a grin with two fangs.
        out.append(path(ell_d(35, 71 + bob, 4, 2.3) + " " + ell_d(65, 71 + bob, 4, 2.3), BLUSH, opacity=0.55))
        whites, glints = eyes([(42, 62 + bob, 6.8, 8), (58, 62 + bob, 6.8, 8)], look=(-0.35, 0.5))
        beady = [(35, 52 + bob, 2.4), (43, 50 + bob, 2.1), (57, 50 + bob, 2.1), (65, 52 + bob, 2.4)]
        out += whites
        out.append(path(" ".join(circ_d(x, y, r) for x, y, r in beady), PUPIL))
        out.append(path(" ".join(glints + [circ_d(x + 0.8, y - 0.8, r * 0.35) for x, y, r in beady]), WHITE))
        out.append(strokes([[(34, 54 + bob), (47, 57.5 + bob)], [(53, 57.5 + bob), (66, 54 + bob)]], ink(SPIDER), 3.2))
        grin = 2 if i % 2 else 0
        out.append(stroke_path([(43, 74 + bob), (50, 77 + bob + grin), (57, 74 + bob)], ink(SPIDER), 2.4))
        out.append(path("M44.5 %s Q43.5 %s 47 %s Q47 %s 48 %s Z M55.5 %s Q56.5 %s 53 %s Q53 %s 52 %s Z" % (
            f(75 + bob), f(80 + bob), f(84 + bob), f(80 + bob), f(76 + bob),
            f(75 + bob), f(80 + bob), f(84 + bob), f(80 + bob), f(76 + bob)), FANG, ink(FANG), 1.8))
        frames.append(out)
    return frames


# ----------------------------------------------------------------------------- the wizard

ROBE = "#1FA596"
WIZ_SKIN = "#F2C4A0"
BEARD = "#F3F3F6"
SHOE = "#5A3A6E"
STAFF = "#8A5A34"
ORB = "#8BE38B"


class Stance:
    """Where the wizard's parts are in a frame: how high it stands, its feet, its hands, the
    sway of its hem and the tilt of its staff."""
    def __init__(self, bob=0.0, feet=((34, 126), (57, 126)), back_hand=(24, 94), grip=84.0,
                 sway=0.0, hem=122.0, staff_tilt=0.0, glow=1.0, lid=0.0, legs=False,
                 sparks=0.0, hat_lift=0.0):
        self.bob, self.feet, self.back_hand, self.grip = bob, feet, back_hand, grip
        self.sway, self.hem, self.staff_tilt, self.glow, self.lid = sway, hem, staff_tilt, glow, lid
        self.legs, self.hat_lift, self.sparks = legs, hat_lift, sparks


def wizard(st):
    b = st.bob
    out = []
    if st.feet[0][1] > 122 and st.feet[1][1] > 122:
        out.append(ellipse(45, 128, 27, 2.5, "#1B1230", opacity=0.25))
    # The orb's glow first: it lights what stands in front of it.
    top = (76 + st.staff_tilt, 30 + b)
    out.append(circle(top[0], top[1], 13 + 2.5 * st.glow, ORB, opacity=0.22 + 0.1 * st.glow))
    # Back sleeve and hand.
    back_sh = (36, 73 + b)
    out += limbs([[back_sh, lerp(back_sh, st.back_hand, 0.55), st.back_hand]], shade(ROBE, -0.12), 11, 3)
    out.append(circle(st.back_hand[0], st.back_hand[1], 4.6, shade(WIZ_SKIN, -0.1), ink(WIZ_SKIN), 2.6))
    # Legs (only when the robe flies up) and the curled shoes.
    if st.legs:
        out += limbs([[(38, 108 + b), st.feet[0]], [(52, 108 + b), st.feet[1]]], "#3C3460", 6, 2.6)
    out.append(path(" ".join(ell_d(x + 2.5, y - 3, 9, 4.6) + " " + circ_d(x + 11, y - 6, 2.6) for x, y in st.feet),
                    SHOE, ink(SHOE), 3))
    # The robe: shadow, base, hem trim and a belt of gold, stars.
    s, h = st.sway, st.hem
    robe = [(37, 64 + b), (55, 64 + b), (62, 78 + b), (70 + s * 0.4, 100 + b * 0.5), (77 + s, h),
            (61 + s, h + 3), (45 + s, h - 1), (29 + s, h + 3), (13 + s, h), (20 + s * 0.4, 100 + b * 0.5),
            (28, 78 + b)]
    out += lit_blob(robe, ROBE, BOSS_LINE, inset=0.9, nudge=(-1.8, -1.2))
    gold_lines = [[(15 + s, h - 3), (29 + s, h), (45 + s, h - 4), (61 + s, h), (74 + s, h - 3)],
                  [(27, 88 + b), (45, 91 + b), (63, 88 + b)]]
    stars = [star_d(30 + s * 0.5, 108 + b * 0.5, 4.2), star_d(64 + s * 0.6, 112 + b * 0.5, 3.4)]
    highlights = [ell_d(27, 90 + b, 2.6, 9, 12)]
    # The head: ear, face, nose; the beard over the robe; moustache and mouth.
    hx, hy = 50, 52 + b
    out.append(circle(hx - 13, hy + 2, 4.2, WIZ_SKIN, ink(WIZ_SKIN), 2.6))
    out += lit_ellipse(hx, hy, 15.5, 15.5, WIZ_SKIN, 4, glint=False)
    beard = [(38, 56 + b), (50, 62 + b), (66, 56 + b), (68, 70 + b), (62 + s * 0.3, 86 + b), (55 + s * 0.5, 100 + b),
             (47 + s * 0.3, 88 + b), (40, 72 + b)]
    out += lit_blob(beard, BEARD, 3.5, inset=0.88)
    out.append(strokes([[(48, 70 + b), (51, 82 + b), (54 + s * 0.4, 92 + b)], [(58, 68 + b), (59, 78 + b)]],
                       shade(BEARD, -0.22), 1.8))
    ws, glints = eyes([(53, 50 + b, 4.6, 5.6), (61.5, 49.5 + b, 4, 5.2)], look=(1, 0.2), lid=st.lid,
                      ring="#3A2A4A")
    out += ws
    out.append(circle(67.5, 57.5 + b, 6.2, shade(WIZ_SKIN, -0.08), ink(WIZ_SKIN), 2.6))
    glints = list(glints) + [ell_d(65.8, 55.2 + b, 2, 1.3, -30)]
    out.append(path(ell_d(58, 63.5 + b, 7.5, 3.6, -8) + " " + ell_d(68.5, 63.5 + b, 6, 3.2, 14), BEARD,
                    ink(BEARD), 2.4))
    out.append(path("M58 %s Q63 %s 68 %s Z" % (f(67 + b), f(71 + b), f(66.5 + b)), MOUTH, ink(WIZ_SKIN), 1.6))
    out.append(path(" ".join(glints), WHITE))
    # The hat: a tall crooked cone with a drooping tip, its gold band, its brim low over the brow;
    # it lifts off the head when the wizard hops.
    t = b - st.hat_lift
    cone = "M25 %s Q33 %s 33 %s Q31 %s 16 %s Q20 %s 28 %s Q38 %s 46 %s Q60 %s 71 %s Z" % (
        f(37 + t), f(24 + t), f(13 + t), f(3 + t), f(9 + t), f(4 + t), f(1 + t), f(0 + t), f(14 + t), f(28 + t),
        f(37 + t))
    inner = "M29 %s Q36 %s 36 %s Q35 %s 24 %s Q31 %s 38 %s Q46 %s 50 %s Q60 %s 66 %s Z" % (
        f(35 + t), f(24 + t), f(14 + t), f(7 + t), f(7.5 + t), f(3.5 + t), f(4 + t), f(6 + t), f(16 + t),
        f(27 + t), f(35 + t))
    out += [path(cone, shadow(ROBE), ink(ROBE), BOSS_LINE * 0.75), path(inner, ROBE)]
    gold_lines.append([(26, 33 + t), (48, 30 + t), (70, 33.5 + t)])
    stars += [star_d(17, 9 + t, 4.6), "M48 %s A7 7 0 1 0 54 %s A5.5 5.5 0 1 1 48 %s Z" % (
        f(14 + t), f(25 + t), f(14 + t))]
    highlights.append(ell_d(34, 22 + t, 2, 6, 18))
    out.append(ellipse(48, 37.5 + t, 29, 5.2, shadow(ROBE), ink(ROBE), 4))
    # Bushy brows under the brim, frowning down towards the nose.
    out.append(path("M44 %s Q51 %s 58 %s Q51 %s 44 %s Z M60 %s Q65 %s 70 %s Q64 %s 60 %s Z" % (
        f(42 + b), f(41 + b), f(47.5 + b), f(45.5 + b), f(42 + b),
        f(46.5 + b), f(41.5 + b), f(42.5 + b), f(45 + b), f(46.5 + b)), BEARD, ink(BEARD), 2))
    out.append(strokes(gold_lines, GOLD, 3.6))
    out.append(path(" ".join(stars), GOLD, ink(GOLD), 1.4))
    out.append(path(" ".join(highlights), light(ROBE)))
    # The staff, its orb and sparks, the front sleeve and hand holding it.
    foot = (76 - st.staff_tilt * 0.4, 128)
    out += limbs([[foot, (top[0], top[1] + 12), (top[0] - 5, top[1] + 5), (top[0] - 4, top[1] - 2)]], STAFF, 4.5, 2.5)
    out += lit_ellipse(top[0], top[1], 7.5, 7.5, ORB, 2.8)
    spark_pts = []
    for k in range(3):
        a = math.radians(120 * k + 40 * st.sparks)
        r = 13 + 2 * math.sin(st.sparks + k)
        spark_pts.append((top[0] + r * math.cos(a), top[1] + r * math.sin(a), 3.2 - 0.6 * k))
    out.append(path(" ".join(poly_d([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3),
                                     (x, y + r), (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)])
                             for x, y, r in spark_pts), WHITE))
    front_sh = (56, 73 + b)
    neck = (top[0], top[1] + 12)
    hand = lerp(foot, neck, (128 - st.grip - b) / (128 - neck[1]))
    out += limbs([[front_sh, lerp(front_sh, hand, 0.55), hand]], ROBE, 11, 3)
    out.append(circle(hand[0], hand[1], 4.8, WIZ_SKIN, ink(WIZ_SKIN), 2.6))
    return out


def wizard_fighting(e):
    """At its spot: the orb pulses and the sparks circle it."""
    return [wizard(Stance(bob=[0, 0.6, 1.2, 0.6][i % 4], sway=[0, 1, 0, -1][i % 4], glow=[0.4, 0.8, 1.2, 0.8][i % 4],
                          sparks=i * math.pi / 2, back_hand=(22, 88 - 2 * (i % 2))))
            for i in range(e["frames"])]


def wizard_standing(e):
    """Watching: frame 0 with its eyes on the heroes, frame 1 a smug blink."""
    return [wizard(Stance(lid=[0.0, 1.0][i % 2], glow=0.6, sparks=1.0 + i)) for i in range(e["frames"])]


def wizard_walking(e):
    frames = []
    for i in range(e["frames"]):
        t = 2 * math.pi * i / e["frames"]
        c, s = math.cos(t), math.sin(t)
        front = (50 + 9 * c, 126 - 3 * max(0.0, s))
        back = (40 - 9 * c, 126 - 3 * max(0.0, -s))
        frames.append(wizard(Stance(bob=-1.2 * abs(s), feet=(back, front), sway=-3 * c, staff_tilt=4 * c,
                                    back_hand=(26 - 5 * c, 92), glow=0.7, sparks=i)))
    return frames


def wizard_jumping(e):
    """Frame 0 springing up, arms thrown up; frame 1 coming down, the hem flying."""
    return [wizard(Stance(bob=0, feet=((36, 118), (56, 116)), hem=112, sway=-2, back_hand=(18, 62), legs=True,
                          glow=1.2, hat_lift=2, sparks=0.5)),
            wizard(Stance(bob=-1, feet=((34, 124), (58, 123)), hem=110, sway=3, back_hand=(16, 76), legs=True,
                          glow=1.0, hat_lift=1, sparks=2.0))][:e["frames"]]


# ----------------------------------------------------------------------------- rocks and shots

ROCK = "#7E6A60"
EMBER = "#FF6A1F"
FLAME = "#FFB627"


def summoned_rock(e):
    """The rock the wizard calls down: a jagged lump glowing through its cracks, its flames
    trailing upwards as it falls."""
    flames = [(12, 40), (8, 22), (18, 28), (22, 6), (30, 22), (36, 0), (42, 20), (50, 5), (54, 24), (62, 16),
              (60, 40)]
    core = [(18, 40), (17, 28), (24, 32), (28, 16), (34, 28), (38, 10), (43, 28), (49, 15), (51, 30), (55, 26),
            (54, 40)]
    rock = [(9, 42), (16, 26), (30, 19), (46, 20), (60, 30), (64, 48), (56, 64), (36, 69), (16, 63)]
    inner = [(13, 42), (19, 29), (31, 23), (45, 24), (56, 32), (59, 47), (52, 60), (35, 64), (18, 59)]
    return [[poly(flames, EMBER, ink(EMBER), 2.5, opacity=0.95), poly(core, FLAME),
             poly(rock, shadow(ROCK), ink(ROCK), 3.5), poly(inner, ROCK),
             stroke_path([(17, 40), (21, 30), (31, 25), (42, 25)], light(ROCK), 3),
             strokes([[(28, 36), (35, 44), (33, 54)], [(35, 44), (46, 42), (52, 50)], [(44, 58), (50, 56)]],
                     EMBER, 3.2),
             strokes([[(28, 36), (35, 44), (33, 54)], [(35, 44), (46, 42), (52, 50)]], "#FFE37A", 1.2),
             path(circ_d(22, 50, 2.2) + " " + circ_d(48, 34, 1.8) + " " + circ_d(27, 60, 1.5), shade(ROCK, -0.25))]]


WEB_SHOT = "#3A2456"


def spider_shot(e):
    """A bristling ball of dark silk."""
    w, h = e["size"]
    cx, cy = w / 2, h / 2
    spikes = []
    for k in range(20):
        r = 14 if k % 2 == 0 else 9.5
        a = math.radians(k * 18 + 9)
        spikes.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [[poly(spikes, WEB_SHOT, ink(WEB_SHOT), 1.8),
             circle(cx, cy, 8, mix(WEB_SHOT, SPIDER, 0.6)),
             strokes([[(cx + 6.5 * (1 - k / 14) * math.cos(k * 0.9), cy + 6.5 * (1 - k / 14) * math.sin(k * 0.9))
                       for k in range(14)]], SPIDER_MARK, 1.3, opacity=0.85),
             ellipse(cx - 3.5, cy - 4, 3, 1.8, WHITE, rot=-30, opacity=0.85)]]


FIRE = "#E8381F"


def fire_shot(e):
    """A ball of fire with a crown of flames and a white-hot heart."""
    w, h = e["size"]
    cx, cy = w / 2, h / 2
    tongues, mid = [], []
    for k in range(16):
        r = (18.5 if k % 4 == 0 else 14.5) if k % 2 == 0 else 11
        a = math.radians(k * 22.5 - 90)
        tongues.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        rm = (13 if k % 4 == 0 else 11) if k % 2 == 0 else 8.5
        mid.append((cx + rm * math.cos(a + 0.2), cy + rm * math.sin(a + 0.2)))
    return [[poly(tongues, FIRE, ink(FIRE), 2), poly(mid, EMBER), circle(cx, cy, 7, FLAME),
             circle(cx - 1, cy - 1, 3.6, "#FFF6C8"), sparkle(cx - 8, cy - 9, 3, WHITE)]]


# ----------------------------------------------------------------------------- the captured character

CAPTIVE = characters.CHARACTERS[3]


def captive_standing(e):
    """Waiting, as the fourth hero does, but with a wary look to the side."""
    poses = characters.standing(e["frames"])
    for k, p in enumerate(poses):
        p.look = (1, 0.1) if k % 2 == 0 else (0.6, -0.1)
    return [characters.figure(CAPTIVE, p) for p in poses]


def captive_walking(e):
    """Running away, eyes wide."""
    poses = characters.walking(e["frames"])
    for p in poses:
        p.eyes, p.face = "wide", "o"
    return [characters.figure(CAPTIVE, p) for p in poses]


def captive_held(e):
    """Carried off: one arm thrown up, the other reaching out, legs kicking, a drop of fright by
    the cap."""
    frames = []
    for k in range(e["frames"]):
        drop = path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(58 - k), f(14 + 2 * k), f(62 - k), f(21 + 2 * k), f(58 - k), f(23 + 2 * k),
            f(54 - k), f(21 + 2 * k), f(58 - k), f(14 + 2 * k)), "#BFE9FB", "#4A7FA8", 1.6)
        p = characters.Pose(hip=(35, 67), lean=-4, feet=((27 + 4 * k, 86 - 3 * k), (45 - 3 * k, 83 + 3 * k)),
                            hands=((12 + 3 * k, 30 - 4 * k), (58 - k, 56 + 4 * k)), face="o", eyes="wide",
                            look=(0.2, -0.7), tilt=-4 + 8 * k, extras=["", drop])
        frames.append(characters.figure(CAPTIVE, p))
    return frames


DRAWINGS = {
    "enemies": {
        "spr_Chefao_1": great_bat,
        "spr_Chefao_2": spider,
        "spr_Chefe_3": wizard_fighting,
        "spr_Chefe3_Parado": wizard_standing,
        "spr_Chefe3_Andando": wizard_walking,
        "spr_Chefe3_Pulando": wizard_jumping,
        "spr_Pedra_Chefe_3": summoned_rock,
    },
    "hazards": {
        "spr_Projetil_Chefao_2": spider_shot,
        "spr_Projetil_Chefao_4": fire_shot,
    },
    "players": {
        "spr_Jogador_Levado_Parado": captive_standing,
        "spr_Jogador_Levado_Andando": captive_walking,
        "spr_Jogador_Levado_Atingido": captive_held,
    },
}


def contact_sheet():
    """docs/art/bosses.png: this family's sprites, from the three manifests they live in."""
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import make_contact_sheets as sheets
    _, sprites = sheets.manifests()
    sheets.sheet(FOLDER, [sprites[name] for drawn in DRAWINGS.values() for name in drawn], sprites)


def main():
    for manifest, drawings in DRAWINGS.items():
        publish(manifest, FOLDER, drawings, TOOL)
    if "--sheet" in sys.argv[1:]:
        contact_sheet()


if __name__ == "__main__":
    main()
