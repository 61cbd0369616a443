#!/usr/bin/env python3
"""Draws the four player characters: every animation frame of spr_Jogador1..4 (standing,
walking, jumping, falling, crouching, sliding, swimming, climbing, hurt, facing the viewer),
the main menu's springing figure, the map walkers and the pilots' heads.

The four share one body and one face; they differ in their colour (cap and shirt), skin and
hair. A frame is a Pose: where the hip, hands and feet are and how the body leans; the same
drawing code turns every pose into outlined, lit shapes. Frames face right (the game mirrors
them). Run from anywhere: tools/art/characters.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (circle, ellipse, path, poly, stroke_path, group, lit_ellipse, limb, bend, eyes,  # noqa: E402
                    sparkle, ink, shade, shadow, light, f, publish)

CHARACTERS = [
    {"colour": "#E8382F", "skin": "#F6C7A0", "hair": "#7A4524", "style": "tuft"},
    {"colour": "#2F64E8", "skin": "#D6976A", "hair": "#2A2233", "style": "spiky"},
    {"colour": "#2E9E45", "skin": "#FAD6B6", "hair": "#D8662A", "style": "curls"},
    {"colour": "#FFCB1F", "skin": "#B87850", "hair": "#4A2A1C", "style": "ponytail"},
]
TROUSERS = "#4C4670"
SHOES = "#5B3A2C"
MOUTH = "#8A2B3A"
HEAD_R = 18
TORSO = 20     # hip to neck
THIGH = 10.5   # each leg segment
UPPER_ARM = 8.5


class Pose:
    def __init__(self, hip=(35, 68), lean=0, feet=((30, 87), (41, 87)), hands=((28, 64), (44, 63)),
                 tilt=0, face="smile", eyes="open", look=(1, 0.1), view="side", extras=()):
        self.hip, self.lean, self.feet, self.hands = hip, lean, feet, hands
        self.tilt, self.face, self.eyes, self.look, self.view = tilt, face, eyes, look, view
        self.extras = extras


def along(origin, dist, angle_deg):
    """The point `dist` up from origin when the body leans `angle_deg` to the front."""
    a = math.radians(angle_deg)
    return (origin[0] + dist * math.sin(a), origin[1] - dist * math.cos(a))


# ----------------------------------------------------------------------------- hair

def hair_back(ch, cx, cy, view):
    col, style = ch["hair"], ch["style"]
    d = ink(col)
    if view == "front":
        if style == "ponytail":
            return [ellipse(cx + 19, cy + 4, 5, 9, col, d, 3, rot=-20)]
        return []
    bx = cx - 12 if view == "side" else cx
    if style == "tuft":
        return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(bx - 6), f(cy - 6), f(bx - 11), f(cy + 6), f(bx - 1), f(cy + 11),
            f(bx + 8), f(cy + 4), f(bx + 6), f(cy - 6)), col, d, 3)]
    if style == "spiky":
        pts = [(bx + 6, cy - 8), (bx - 12, cy - 6), (bx - 4, cy - 1), (bx - 13, cy + 4), (bx - 3, cy + 6),
               (bx - 8, cy + 12), (bx + 6, cy + 8)]
        return [poly(pts, col, d, 3)]
    if style == "curls":
        return [circle(bx - 5, cy - 3, 5.5, col, d, 3), circle(bx - 6, cy + 5, 5, col, d, 3),
                circle(bx + 1, cy + 9, 4.5, col, d, 3)]
    tail = (bx - 12, cy + 6) if view == "side" else (cx, cy + 20)
    return [ellipse(tail[0], tail[1], 6, 11, col, d, 3, rot=35 if view == "side" else 0),
            circle(bx - 4 if view == "side" else cx, cy + (1 if view == "side" else 12), 3.2, ch["colour"],
                   ink(ch["colour"]), 2)]


def hair_front(ch, cx, cy, view):
    col, style = ch["hair"], ch["style"]
    d = ink(col)
    if view == "back":
        return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - 17), f(cy - 5), f(cx - 18), f(cy + 12), f(cx), f(cy + 13), f(cx + 18), f(cy + 12),
            f(cx + 17), f(cy - 5)), col, d, 2.5),
            path("M%s %s Q%s %s %s %s" % (f(cx - 9), f(cy - 2), f(cx - 11), f(cy + 6), f(cx - 6), f(cy + 10)),
                 "none", light(col), 2.2)] + ([
            ellipse(cx, cy + 12, 5, 8, col, d, 2.5), circle(cx, cy + 4, 3, ch["colour"], ink(ch["colour"]), 2)]
            if style == "ponytail" else [])
    fx = cx + 9 if view == "side" else cx
    cy -= 2.5
    if style == "curls":
        return [circle(fx - 3, cy - 1, 3.6, col, d, 2.2), circle(fx + 3, cy - 1.5, 3.4, col, d, 2.2)]
    if style == "spiky":
        return [poly([(fx - 6, cy - 3), (fx - 1, cy + 4), (fx + 2, cy - 3), (fx + 6, cy + 3), (fx + 8, cy - 3)],
                     col, d, 2.2)]
    if style == "tuft":
        return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(fx - 6), f(cy - 3), f(fx - 3), f(cy + 5), f(fx + 1), f(cy + 1),
            f(fx + 4), f(cy + 4), f(fx + 6), f(cy - 3)), col, d, 2.2)]
    return [path("M%s %s Q%s %s %s %s Z" % (f(fx - 7), f(cy - 3), f(fx - 4), f(cy + 5), f(fx + 7), f(cy - 3)),
                 col, d, 2.2)]


# ----------------------------------------------------------------------------- head

def cap(ch, cx, cy, view):
    col = ch["colour"]
    dome = "M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Z" % (
        f(cx - 18.5), f(cy), f(18.5), f(15), f(cx + 18.5), f(cy), f(cx), f(cy + 3), f(cx - 18.5), f(cy))
    out = [path(dome, col, ink(col), 3.2),
           ellipse(cx - 7, cy - 9, 5, 2.6, light(col), rot=-30)]
    if view == "side":
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx + 10), f(cy - 1), f(cx + 22), f(cy - 3), f(cx + 26), f(cy + 1.5),
            f(cx + 19), f(cy + 3.5), f(cx + 10), f(cy + 2.5)), shade(col, -0.18), ink(col), 3))
        out.append(circle(cx + 4, cy - 6, 3.8, "#FFFFFF", ink(col), 1.6))
    elif view == "front":
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx - 17), f(cy + 1), f(cx), f(cy - 3), f(cx + 17), f(cy + 1),
            f(cx), f(cy + 7), f(cx - 17), f(cy + 1)), shade(col, -0.18), ink(col), 3))
        out.append(circle(cx, cy - 7, 3.8, "#FFFFFF", ink(col), 1.6))
    else:
        out.append(path("M%s %s Q%s %s %s %s" % (f(cx - 5), f(cy + 1.5), f(cx), f(cy - 3), f(cx + 5), f(cy + 1.5)),
                        "none", ink(col), 2))
    return out


def face(ch, cx, cy, pose):
    skin = ch["skin"]
    out = []
    if pose.view == "front":
        out += [circle(cx - 17, cy + 4, 4, skin, ink(skin), 2.5), circle(cx + 17, cy + 4, 4, skin, ink(skin), 2.5)]
    elif pose.view == "side":
        out.append(circle(cx - 4, cy + 4, 4.3, skin, ink(skin), 2.5))
    out += lit_ellipse(cx, cy, HEAD_R, HEAD_R, skin, 3.2, glint=False)
    if pose.view == "back":
        return out
    if pose.view == "front":
        eyes_at, nose, mouth_x, cheeks = [(cx - 6.5, 4, 5.6), (cx + 6.5, 4, 5.6)], (cx, cy + 8), cx, [cx - 10, cx + 10]
    else:
        eyes_at, nose, mouth_x, cheeks = [(cx + 5, 4, 5.6), (cx + 13.2, 3.3, 5.2)], (cx + 17, cy + 6), cx + 10.5, [cx + 4]
    for x in cheeks:
        out.append(ellipse(x, cy + 10, 3.4, 2.1, "#FF7F7F", opacity=0.55))
    if ch["style"] == "curls":
        for k, x in enumerate(cheeks):
            out += [circle(x - 1.5 + k, cy + 8.5, 0.8, shade(skin, -0.35)), circle(x + 1.2, cy + 9.8, 0.8, shade(skin, -0.35))]
    lid = {"open": 0, "blink": 1, "wide": 0, "half": 0.35}.get(pose.eyes, 0)
    if pose.eyes == "squeeze":
        out.append(path("".join("M%s %s L%s %s L%s %s " % (f(x - rx), f(cy), f(x + rx * 0.6), f(cy + 3), f(x - rx), f(cy + 6))
                                for x, rx, ry in eyes_at), "none", "#2B2140", 2.2))
    else:
        grow = 1.12 if pose.eyes == "wide" else 1.0
        out += eyes([(x, cy + 3.5, rx * grow, ry * grow) for x, rx, ry in eyes_at], pose.look, lid=lid)
    out.append(ellipse(nose[0], nose[1], 2.6, 2.2, shadow(skin)))
    m = pose.face
    if m == "smile":
        out.append(stroke_path([(mouth_x - 4, cy + 11), (mouth_x, cy + 14), (mouth_x + 4, cy + 10.5)], ink(skin), 1.8))
    elif m == "grin":
        out.append(path("M%s %s Q%s %s %s %s Z" % (f(mouth_x - 4.5), f(cy + 10.5), f(mouth_x), f(cy + 18),
                                                   f(mouth_x + 4.5), f(cy + 10)), MOUTH, ink(skin), 1.6))
    elif m == "o":
        out.append(ellipse(mouth_x, cy + 12.5, 2.4, 3, MOUTH, ink(skin), 1.4))
    elif m == "ouch":
        out.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(mouth_x - 4), f(cy + 13), f(mouth_x - 1), f(cy + 10.5),
                                                          f(mouth_x + 2), f(cy + 13), f(mouth_x + 4.5), f(cy + 11)),
                        MOUTH, ink(skin), 1.6))
    elif m == "puff":
        out.append(ellipse(mouth_x, cy + 12, 3.2, 2.2, shade(skin, -0.1), ink(skin), 1.4))
    return out


def head(ch, cx, cy, pose):
    out = hair_back(ch, cx, cy, pose.view) + face(ch, cx, cy, pose) + hair_front(ch, cx, cy, pose.view)
    out += cap(ch, cx, cy - 6, pose.view)
    if pose.tilt:
        return [group(out, "rotate(%s %s %s)" % (f(pose.tilt), f(cx), f(cy + 10)))]
    return out


# ----------------------------------------------------------------------------- body

def torso(ch, hip, lean, view):
    col = ch["colour"]
    trousers = ch.get("trousers", TROUSERS)
    x, y = hip
    out = [path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(x - 10), f(y - 2), f(x - 10), f(y - 12), f(x - 10), f(y - 22), f(x), f(y - 22),
        f(x + 10), f(y - 22), f(x + 10), f(y - 12), f(x + 10), f(y - 2)), shadow(col), ink(col)),
        path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
            f(x - 8.5), f(y - 4), f(x - 8.5), f(y - 12), f(x - 8.5), f(y - 20.5), f(x - 1), f(y - 20.5),
            f(x + 7), f(y - 20.5), f(x + 7), f(y - 12), f(x + 7), f(y - 4)), col),
        path("M%s %s Q%s %s %s %s" % (f(x - 6), f(y - 17), f(x - 6), f(y - 19), f(x - 2), f(y - 19.5)),
             "none", light(col), 2.6)]
    out += [path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        f(x - 10.5), f(y - 7), f(x + 10.5), f(y - 7), f(x + 10.5), f(y + 1), f(x), f(y + 5),
        f(x - 10.5), f(y + 1)), trousers, ink(trousers))]
    if view == "front":
        out += [stroke_path([(x - 6, y - 7), (x - 6, y - 20)], trousers, 3),
                stroke_path([(x + 6, y - 7), (x + 6, y - 20)], trousers, 3)]
    elif view == "side":
        out.append(stroke_path([(x + 4, y - 7), (x + 4, y - 20)], trousers, 3))
    else:
        out += [stroke_path([(x - 6, y - 7), (x + 6, y - 20)], trousers, 3),
                stroke_path([(x + 6, y - 7), (x - 6, y - 20)], trousers, 3)]
    if lean:
        return [group(out, "rotate(%s %s %s)" % (f(lean), f(x), f(y)))]
    return out


def leg(ch, hip_joint, foot, front, bend_side=1):
    trousers, shoes = ch.get("trousers", TROUSERS), ch.get("shoes", SHOES)
    col = trousers if front else shade(trousers, -0.15)
    knee = bend(hip_joint, foot, THIGH, bend_side)
    dx = foot[0] - knee[0]
    toe = 1 if dx >= -2 else -1
    angle = max(-35, min(35, math.degrees(math.atan2(foot[1] - knee[1], abs(dx) + 0.01)) - 90)) * toe
    shoe = shoes if front else shade(shoes, -0.15)
    return limb([hip_joint, knee, foot], col, 7, 3) + [
        ellipse(foot[0] + 2.5 * toe, foot[1] - 0.5, 6.4, 3.8, shoe, ink(shoes), 3, rot=angle * 0.3)]


def arm(ch, shoulder, hand, front, bend_side=-1):
    skin = ch["skin"] if front else shade(ch["skin"], -0.12)
    sleeve = ch["colour"] if front else shade(ch["colour"], -0.15)
    elbow = bend(shoulder, hand, UPPER_ARM, bend_side)
    mid = ((shoulder[0] + elbow[0]) / 2, (shoulder[1] + elbow[1]) / 2)
    return limb([shoulder, elbow, hand], skin, 5, 2.8) + [stroke_path([shoulder, mid], sleeve, 7.5),
                                                          circle(hand[0], hand[1], 3.5, skin, ink(ch["skin"]), 2.4)]


def figure(ch, p):
    """One frame of a character in pose p."""
    hip = p.hip
    neck = along(hip, TORSO, p.lean)
    shoulder = along(hip, TORSO - 4, p.lean)
    if p.view == "side":
        hc = along(neck, HEAD_R - 3, p.lean * 0.5)
        hc = (hc[0] + 2, hc[1])
    else:
        hc = along(neck, HEAD_R - 3, 0)
    joints = [(hip[0] - 4, hip[1]), (hip[0] + 4, hip[1])]
    back_sh = (shoulder[0] - (7 if p.view != "side" else 2), shoulder[1])
    front_sh = (shoulder[0] + (7 if p.view != "side" else 1), shoulder[1])
    out = [ellipse(35, 88.5, 15, 2.2, "#1B1230", opacity=0.18)] if p.feet[0][1] > 84 and p.feet[1][1] > 84 else []
    out += list(p.extras[:1]) if p.extras else []
    if p.view == "side":
        out += arm(ch, back_sh, p.hands[0], False)
        out += leg(ch, joints[0], p.feet[0], False)
        out += leg(ch, joints[1], p.feet[1], True)
        out += torso(ch, hip, p.lean, p.view)
        out += head(ch, hc[0], hc[1], p)
        out += arm(ch, front_sh, p.hands[1], True)
    else:
        out += leg(ch, joints[0], p.feet[0], True, -1 if p.view == "front" else 1)
        out += leg(ch, joints[1], p.feet[1], True, 1 if p.view == "front" else -1)
        if p.view == "back":
            out += head(ch, hc[0], hc[1], p)
        out += torso(ch, hip, p.lean, p.view)
        out += arm(ch, back_sh, p.hands[0], True, 1)
        out += arm(ch, front_sh, p.hands[1], True, -1)
        if p.view == "front":
            out += head(ch, hc[0], hc[1], p)
    out += list(p.extras[1:])
    return out


# ----------------------------------------------------------------------------- animations

def standing(n):
    poses = []
    for i in range(n):
        b = [0, 0.8, 1.5, 0.8][i % 4]
        poses.append(Pose(hip=(35, 68 + b * 0.3), hands=((30, 67 + b * 0.4), (43, 67 + b * 0.4)),
                          feet=((30, 87), (41, 87)), eyes="blink" if i == 3 else "open"))
    # Breathing: the torso sinks a little as the chest falls.
    for i, p in enumerate(poses):
        p.lean = [0, 0.5, 1, 0.5][i % 4]
    return poses


def walking(n):
    poses = []
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        hy = 67.5 - 1.8 * abs(s)
        front = (36 + 10 * c, 87 - 5 * max(0.0, s))
        back = (34 - 10 * c, 87 - 5 * max(0.0, -s))
        shoulder_y = hy - 16
        poses.append(Pose(hip=(35, hy), lean=6, feet=(back, front),
                          hands=((38 + 9 * c, shoulder_y + 14), (38 - 9 * c, shoulder_y + 14)),
                          look=(1, 0)))
    return poses


def jumping(n):
    return [Pose(hip=(35, 64 - k), lean=4, feet=((27, 84), (44, 76 - k)),
                 hands=((16, 52 - 3 * k), (59, 34 - 3 * k)), face="grin", look=(1, -0.6)) for k in range(n)]


def falling(n):
    return [Pose(hip=(35, 66), lean=-2, feet=((27 + k, 85), (45 - k, 84 + k)),
                 hands=((14 + 2 * k, 36 + 4 * k), (58, 44 - 5 * k)), face="o", eyes="wide",
                 look=(0.4, 0.8)) for k in range(n)]


def crouching(n):
    return [Pose(hip=(31, 80 + 0.6 * k), lean=16, feet=((28, 87), (42, 87)),
                 hands=((42, 80), (46, 79 + 0.6 * k)), look=(1, 0.2)) for k in range(n)]


def sliding(n):
    out = []
    for k in range(n):
        dust = [circle(12 - 4 * k, 84 - 2 * k, 5 + k, "#FFFFFF", "#C9C2B8", 1.6, opacity=0.85),
                circle(5 + 2 * k, 80 + k, 3.5 - k, "#FFFFFF", "#C9C2B8", 1.6, opacity=0.7)]
        out.append(Pose(hip=(33, 78 + 0.5 * k), lean=-14, feet=((43, 88), (57, 85 - k)),
                        hands=((17, 70), (53, 56 - 2 * k)), face="grin", look=(1, 0.3), extras=[""] + dust))
    return out


def swimming(n):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        bubbles = [circle(64, 30 - 4 * i % 12, 2.4, "#E8F7FF", "#7FC4E8", 1.4)] if i % 2 == 0 else []
        out.append(Pose(hip=(17, 64), lean=60, feet=((7, 72 + 5 * s), (10, 80 - 5 * s)),
                        hands=((42 + 10 * c, 66 - 2 * s), (50 + 9 * c, 62 + 4 * s)), face="puff",
                        look=(1, -0.2), extras=[""] + bubbles))
    return out


def climbing(n):
    out = []
    for i in range(n):
        up = [1, 0, -1, 0][i % 4]
        out.append(Pose(hip=(35, 68 + abs(up)), view="back",
                        hands=((25, 24 + 8 * (1 + up) / 2 + 4 * (up == 0)), (45, 24 + 8 * (1 - up) / 2 + 4 * (up == 0))),
                        feet=((29, 86 - 4 * max(0, -up)), (41, 86 - 4 * max(0, up)))))
    return out


def hurt(n):
    out = []
    for k in range(n):
        stars = [sparkle(14 + 6 * k, 18 - 4 * k, 4.5, "#FFE35A", 1.4), sparkle(58 - 6 * k, 10 + 5 * k, 3.6, "#FFE35A", 1.4)]
        out.append(Pose(hip=(37, 69), lean=-12, tilt=-14 + 6 * k, feet=((28, 86), (47, 83 + k)),
                        hands=((19 + 2 * k, 46 - 4 * k), (56 - 2 * k, 40 + 5 * k)), face="ouch", eyes="squeeze",
                        extras=[""] + stars))
    return out


def facing(n):
    out = []
    for k in range(n):
        hands = ((21, 66), (49, 66)) if k == 0 else ((21, 66), (55, 40))
        out.append(Pose(hip=(35, 68), view="front", feet=((30, 87), (40, 87)), hands=hands,
                        face="smile" if k == 0 else "grin", look=(0, 0.15)))
    return out


def springing(n):
    return [Pose(hip=(34, 77), lean=20, feet=((29, 87), (43, 87)), hands=((24, 70), (46, 74)), face="grin",
                 look=(1, -0.4)),
            Pose(hip=(35, 62), lean=0, feet=((31, 82), (40, 84)), hands=((14, 40), (60, 36)), face="grin",
                 eyes="blink")][:n]


ANIMATIONS = {"Parado": standing, "Andando": walking, "Pulando": jumping, "Caindo": falling,
              "Abaixado": crouching, "Escorregando": sliding, "Nadando": swimming, "Escalando": climbing,
              "Atingido": hurt, "Frente": facing}


def animation(ch, make):
    return lambda e: [figure(ch, p) for p in make(e["frames"])]


def map_walker(ch):
    """The map's walker: the character at a little over half size walking over its shadow."""
    def draw(e):
        frames = []
        for p in walking(e["frames"]):
            body = figure(ch, p)[1:]
            frames.append([ellipse(24, 50, 13, 3.5, "#1B1230", opacity=0.25),
                           group(body, "translate(%s %s) scale(0.58)" % (f(24 - 35 * 0.58), f(51 - 89 * 0.58)))])
        return frames
    return draw


def pilot_heads(e):
    """The pilots' heads, one frame per character, over the airplane's seat."""
    frames = []
    for k in range(e["frames"]):
        ch = CHARACTERS[k % 4]
        frames.append([group(head(ch, 0, 0, Pose(look=(1, 0))), "translate(21 29) scale(0.85)")])
    return frames


def main():
    drawings = {}
    for k, ch in enumerate(CHARACTERS):
        for anim, make in ANIMATIONS.items():
            drawings["spr_Jogador%d_%s" % (k + 1, anim)] = animation(ch, make)
        drawings["spr_Mapa_Jogador%d" % (k + 1)] = map_walker(ch)
    drawings["spr_Jogador3_Spring"] = animation(CHARACTERS[2], springing)
    drawings["spr_Cabecas_Aviao"] = pilot_heads
    publish("players", "characters", drawings, "tools/art/characters.py")


if __name__ == "__main__":
    main()
