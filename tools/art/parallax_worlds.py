#!/usr/bin/env python3
"""Draws each world's pair of parallax layers in front of its sky: far hills (1920 x 540) and
near shrubs (1920 x 360), both transparent above their shapes, their feet hidden behind the
level's floor. GreenLands keeps the pair of tools/art/backgrounds.py (spr_Fundo_Colinas,
spr_Fundo_Arbustos); the other worlds get spr_Fundo_Colinas_<world> and
spr_Fundo_Arbustos_<world>.

Like the backgrounds they have no outline, and every shape repeats with the picture: waves have
a whole number of periods across the width and a piece that crosses an edge is drawn again on
the other side. Each kind of piece of one colour is one path, so a layer costs a handful of
shapes. Run from anywhere: tools/art/parallax_worlds.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from backgrounds import box, crest, disc, wave  # noqa: E402
from svgkit import f, mix, path, publish, shade  # noqa: E402

FAR_H, NEAR_H = 540, 360


def around(x, half, width):
    """The places a piece centred at x, `half` wide each side, is drawn so the layer tiles."""
    out = [x]
    if x - half < 0:
        out.append(x + width)
    if x + half > width:
        out.append(x - width)
    return out


def dome(x, y, rx, ry):
    """A cap or a gumdrop: half an ellipse standing on y."""
    return "M%s %s A%s %s 0 0 1 %s %s Z" % (f(x - rx), f(y), f(rx), f(ry), f(x + rx), f(y))


def spruce(x, foot, height, half):
    """A pine of three tiers, as subpaths, and the snow lying on each tier's top."""
    tree, snow = box(x - half * 0.12, foot - height * 0.2, half * 0.24, height * 0.2), ""
    for k in range(3):
        top = foot - height + k * height * 0.26
        bottom = top + height * 0.42
        w = half * (0.55 + 0.22 * k)
        tree += "M%s %s L%s %s L%s %s Z" % (f(x), f(top), f(x + w), f(bottom), f(x - w), f(bottom))
        snow += "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(x), f(top), f(x + w * 0.45), f(top + height * 0.19), f(x + w * 0.1), f(top + height * 0.15),
            f(x), f(top + height * 0.2), f(x - w * 0.2), f(top + height * 0.14), f(x - w * 0.45), f(top + height * 0.19))
    return tree, snow


# ----------------------------------------------------------------------------- Ice

def ice_hills(e):
    w, h = e["size"]
    back, front = (h * 0.40, h * 0.11, 3, 0.6), (h * 0.62, h * 0.07, 5, 2.3)
    pines = ""
    for k in range(9):
        x = (k + 0.5) * w / 9
        top = crest(x, *front, width=w)
        for cx in around(x, 20, w):
            pines += spruce(cx, top + 14, 70, 22)[0]
    return [[path(wave(*back, bottom=front[0] + front[1] * 1.4, width=w), "#E2F2FB"),
             path(wave(back[0] + 46, back[1], back[2], back[3], bottom=front[0] + front[1] * 1.4, width=w), "#C5E3F3"),
             path(pines, "#8DB7D0"),
             path(wave(*front, bottom=h, width=w), "#F4FBFF"),
             path(wave(front[0] + 34, front[1], front[2], front[3], bottom=h, width=w), "#D8EEF9")]]


def ice_bushes(e):
    w, h = e["size"]
    trees, snow, banks = "", "", ""
    n = 12
    for k in range(n):
        x = (k + 0.5) * w / n + ((k * 5) % 3 - 1) * 18
        height = h * (0.52 + 0.1 * (k % 3))
        for cx in around(x, 60, w):
            t, s = spruce(cx, h * 0.74, height, 62)
            trees += t
            snow += s
        bx = k * w / n
        for cx in around(bx, 90, w):
            banks += disc(cx, h * 0.74, 90, 34)
    return [[path(trees, "#3D7488"), path(snow, "#F4FBFF"), path(banks, "#E8F7FF"),
             path(wave(h * 0.76, 8, 8, 0.4, bottom=h, width=w), "#CFE9F7")]]


# ----------------------------------------------------------------------------- Mushroom

def mushroom_hills(e):
    w, h = e["size"]
    back, front = (h * 0.42, h * 0.12, 3, 1.1), (h * 0.63, h * 0.07, 5, 0.2)
    stems, caps, glow = "", "", ""
    for k in range(7):
        x = (k + 0.5) * w / 7
        top = crest(x, *back, width=w) + 10
        s = 0.6 + 0.2 * (k % 3)
        for cx in around(x, 50 * s, w):
            stems += box(cx - 7 * s, top - 60 * s, 14 * s, 64 * s)
            caps += dome(cx, top - 56 * s, 46 * s, 34 * s)
    for k in range(22):
        x = (k * 263) % w
        y = crest(x, *front, width=w) + 30 + (k * 37) % 110
        glow += disc(x, y, 4 + k % 3)
    return [[path(wave(*back, bottom=front[0] + front[1] * 1.4, width=w), "#3D2A62"),
             path(stems, "#6E5A8E"), path(caps, "#7A4C9A"),
             path(wave(*front, bottom=h, width=w), "#281B44"),
             path(glow, "#8BE38B", opacity=0.55)]]


def mushroom_bushes(e):
    w, h = e["size"]
    stems, halos, spots = "", "", ""
    caps = {"#D7263D": "", "#8BE38B": ""}
    n = 10
    for k in range(n):
        x = (k + 0.5) * w / n + ((k * 7) % 3 - 1) * 24
        s = 0.75 + 0.2 * ((k * 2) % 3)
        colour = "#8BE38B" if k % 2 else "#D7263D"
        foot, top = h * 0.76, h * 0.76 - 120 * s
        for cx in around(x, 80 * s, w):
            stems += "M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - 16 * s), f(foot), f(cx - 11 * s), f(top),
                                                       f(cx + 11 * s), f(top), f(cx + 16 * s), f(foot))
            caps[colour] += dome(cx, top + 6 * s, 70 * s, 58 * s)
            if colour == "#8BE38B":
                halos += disc(cx, top - 10 * s, 86 * s, 66 * s)
            spots += disc(cx - 30 * s, top - 20 * s, 9 * s) + disc(cx + 16 * s, top - 38 * s, 7 * s) + \
                disc(cx + 38 * s, top - 8 * s, 6 * s)
    moss = wave(h * 0.74, 14, 9, 1.0, bottom=h, width=w)
    return [[path(halos, "#8BE38B", opacity=0.3), path(stems, "#E8D9C0"),
             path(stems, "#6A4C93", opacity=0.35)]
            + [path(d, c) for c, d in caps.items()]
            + [path(spots, "#F5E6CA"), path(moss, "#2A1D45"),
               path(wave(h * 0.80, 10, 6, 2.4, bottom=h, width=w), "#1B1230")]]


# ----------------------------------------------------------------------------- Candy

def iced(ridge, body, icing, w, h, bottom, drip_every=64):
    """A hill of `body` colour under a white icing that runs down in drips."""
    y, amp, periods, phase = ridge
    drips = ""
    for k in range(int(w // drip_every)):
        x = (k + 0.5) * drip_every
        edge = crest(x, y + 22, amp, periods, phase, width=w)
        long = 10 + (k * 11) % 18
        drips += disc(x, edge + long * 0.5, 9, long * 0.5 + 6)
    return [path(wave(y, amp, periods, phase, bottom=bottom, width=w), icing),
            path(wave(y + 22, amp, periods, phase, bottom=bottom, width=w), body), path(drips, icing)]


def candy_hills(e):
    w, h = e["size"]
    back, front = (h * 0.42, h * 0.11, 3, 2.0), (h * 0.63, h * 0.07, 5, 0.7)
    sprinkles = ""
    for k in range(40):
        x = (k * 197) % w
        y = crest(x, front[0] + 22, *front[1:], width=w) + 40 + (k * 53) % 100
        sprinkles += "M%s %s l10 -6 l2 4 l-10 6 Z" % (f(x), f(y))
    return [iced(back, "#F7A8C8", "#FFF3F8", w, h, front[0] + front[1] * 1.4)
            + iced(front, "#A8E6D4", "#FFF8FB", w, h, h) + [path(sprinkles, "#F28DB2")]]


def candy_bushes(e):
    w, h = e["size"]
    colours = ["#F28DB2", "#7FD8BE", "#FFD66B"]
    drops = ["" for _ in colours]
    heads = ["" for _ in colours]
    sugar, sticks, swirls, glints = "", "", "", ""
    n = 12
    foot = h * 0.74
    for k in range(n):
        x = (k + 0.5) * w / n
        c = k % len(colours)
        if k % 3 == 1:
            r = 44
            for cx in around(x, r, w):
                sticks += box(cx - 6, foot - 150, 12, 150)
                heads[(c + 1) % len(colours)] += disc(cx, foot - 170, r)
                swirls += "M%s %s a%s %s 0 1 1 %s 0 a%s %s 0 1 1 %s 0" % (
                    f(cx - 26), f(foot - 170), f(26), f(26), f(44), f(15), f(15), f(-24))
                glints += disc(cx - 18, foot - 190, 9, 6)
        rx = 70 + 12 * (k % 2)
        for cx in around(x + 40, rx, w):
            drops[c] += dome(cx, foot + 4, rx, 86 + 14 * (k % 2))
            sugar += "".join(disc(cx + dx, foot - dy, 3.5) for dx, dy in ((-34, 40), (-8, 68), (22, 34), (40, 60),
                                                                         (-50, 16), (10, 14)))
            glints += disc(cx - rx * 0.45, foot - 60, 12, 8)
    return [[path(sticks, "#FFF3F8")] + [path(d, c) for d, c in zip(heads, colours) if d]
            + [path(swirls, "none", "#FFF3F8", 9, opacity=0.8)]
            + [path(d, c) for d, c in zip(drops, colours) if d]
            + [path(sugar, "#FFFFFF", opacity=0.6), path(glints, "#FFFFFF", opacity=0.45),
               path(wave(h * 0.72, 8, 8, 0.9, bottom=h, width=w), "#FFF3F8"),
               path(wave(h * 0.72 + 14, 8, 8, 0.9, bottom=h, width=w), "#E98DB5")]]


# ----------------------------------------------------------------------------- Kids

SNOW = "#FFFFFF"


def pale(colour, snowy):
    """A snowy level's toys: the same paints, paler and lower in contrast under the snow."""
    return mix(colour, "#EEF3F7", 0.4) if snowy else colour


def snow_on(x, top, bw):
    """Snow lying on a block's top over its studs, with a few lumps hanging over the edge."""
    return box(x - bw / 2 - 3, top - 12, bw + 6, 16) + disc(x - bw * 0.3, top + 4, 7, 6) + disc(x + bw * 0.2, top + 5, 6, 7)


def stepped(cx, base, widths, step, width):
    """A hill of blocks stacked in steps, each row narrower, with a stud on every block; the
    rows alternate two paints so each reads as its own block."""
    blocks, studs, snow = ["", ""], "", ""
    for j, bw in enumerate(widths):
        top = base - step * (j + 1)
        for x in around(cx, bw / 2, width):
            blocks[j % 2] += box(x - bw / 2, top, bw, step + 1)
            snow += snow_on(x, top, bw)
            n = max(1, int(bw // 80))
            for s in range(n):
                sx = x - bw / 2 + bw * (s + 0.5) / n
                studs += box(sx - 14, top - 10, 28, 11)
    return blocks, studs, snow


def kids_hills(e, snowy=False):
    """Two rows of stepped block hills: pale blue far off, pale green nearer on a green band;
    in a snowy level snow lies on every step."""
    w, h = e["size"]
    out = []
    for colour, n, base, widths, step, shift in (("#A8DDF2", 4, h * 0.76, (460, 320, 180), 62, 0.25),
                                                 ("#C9E6A8", 5, h * 0.88, (400, 290, 180, 90), 48, 0.75)):
        colour = pale(colour, snowy)
        blocks, studs, snow = ["", ""], "", ""
        for k in range(n):
            b, s, c = stepped((k + shift) * w / n, base, widths, step, w)
            blocks = [blocks[0] + b[0], blocks[1] + b[1]]
            studs += s
            snow += c
        out += [path(studs, shade(colour, -0.1)), path(blocks[0], colour), path(blocks[1], mix(colour, "#FFFFFF", 0.3))]
        if snowy:
            out.append(path(snow, SNOW))
    out.append(path(box(0, h * 0.88 - 1, w, h * 0.12 + 1), pale("#C9E6A8", snowy)))
    if snowy:
        out.append(path(wave(h * 0.88 + 6, 5, 8, 0.3, bottom=h, width=w), SNOW))
    return [out]


def kids_bushes(e, snowy=False):
    """Stacks of building blocks in the four toy colours on a base plate; in a snowy level snow
    caps every block and covers the plate."""
    w, h = e["size"]
    colours = [pale(c, snowy) for c in ("#4FC1E9", "#A0D468", "#FC6E51", "#FFCE54")]
    blocks = ["" for _ in colours]
    shadows, lights, snow = "", "", ""
    foot = h * 0.74
    n = 10
    for k in range(n):
        x = (k + 0.5) * w / n + ((k * 3) % 3 - 1) * 20
        stack = [(150, 70), (110, 60)] + ([(70, 50)] if k % 3 == 0 else [])
        y = foot
        for j, (bw, bh) in enumerate(stack):
            c = (k + j) % len(colours)
            for cx in around(x, bw / 2, w):
                blocks[c] += box(cx - bw / 2, y - bh, bw, bh)
                for s in range(max(1, bw // 50)):
                    sx = cx - bw / 2 + bw * (s + 0.5) / max(1, bw // 50)
                    blocks[c] += box(sx - 12, y - bh - 10, 24, 11)
                shadows += box(cx + bw / 2 - 14, y - bh, 14, bh) + box(cx - bw / 2, y - 10, bw - 14, 10)
                lights += box(cx - bw / 2 + 10, y - bh + 10, bw * 0.35, 7)
                snow += snow_on(cx, y - bh, bw)
            y -= bh
    plate_colour = pale(mix("#A0D468", "#5D7A94", 0.35), snowy)
    plate = box(0, foot, w, h - foot)
    plate_studs = "".join(box(k * 48 + 10, foot - 10, 28, 11) for k in range(40))
    out = [path(d, c) for d, c in zip(blocks, colours) if d] + [
        path(shadows, "#2B3A67", opacity=0.12 if snowy else 0.18), path(lights, "#FFFFFF", opacity=0.45),
        path(plate_studs, plate_colour), path(plate, plate_colour)]
    if snowy:
        out += [path(snow, SNOW), path(wave(foot - 4, 6, 10, 1.1, bottom=h, width=w), SNOW)]
    return [out]


PAIRS = {"Ice": (ice_hills, ice_bushes), "Mushroom": (mushroom_hills, mushroom_bushes),
         "Candy": (candy_hills, candy_bushes), "Kids": (kids_hills, kids_bushes),
         # The toy world's snowy level (it plays the snow track) wears snow on its toys.
         "Kids_Snow": (lambda e: kids_hills(e, snowy=True), lambda e: kids_bushes(e, snowy=True))}


def main():
    drawings = {}
    for world, (far, near) in PAIRS.items():
        drawings["spr_Fundo_Colinas_" + world] = far
        drawings["spr_Fundo_Arbustos_" + world] = near
    publish("worlds_parallax", "backgrounds", drawings, "tools/art/parallax_worlds.py")


if __name__ == "__main__":
    main()
