"""Shared drawing helpers of the game's art: colours, outlined shapes lit from the top left,
limbs, and the writing of a sprite's frame strip and its manifest entry.

Every family module under tools/art/ draws its frames with these, so that the whole game
shares one outline weight, one light and one way of shading (docs/art.md). SDL2_image draws
the SVG through nanosvg: only plain shapes, paths, group transforms and linear gradients
written in percentages are used here.
"""

import colorsys
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
SPRITES = os.path.join(ASSETS, "sprites")

OUTLINE = 3.5  # px, every sprite that moves or can be touched


# ----------------------------------------------------------------------------- colours

def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in (r, g, b))


def shade(colour, amount):
    """Lighter for amount > 0, darker for amount < 0 (-1..1)."""
    h, l, s = colorsys.rgb_to_hls(*rgb(colour))
    l = l + (1 - l) * amount if amount > 0 else l * (1 + amount)
    return hexc(*colorsys.hls_to_rgb(h, l, s))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shadow(colour):
    """The one shadow tone: 20% darker and a little bluer."""
    return mix(shade(colour, -0.2), "#3A3F8F", 0.12)


def light(colour):
    """The one highlight: 30% lighter and a little warmer."""
    return mix(shade(colour, 0.3), "#FFF6D8", 0.25)


def ink(colour):
    """The outline: the darkest shade of the part's own colour, never black."""
    return mix(shade(colour, -0.62), "#2A1A3A", 0.25)


# ----------------------------------------------------------------------------- elements

def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".") if abs(v) >= 0.05 else "0"


def _paint(fill, stroke, sw, opacity, extra=""):
    s = ' fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    if opacity != 1.0:
        s += ' opacity="%s"' % f(opacity)
    return s + extra


def circle(cx, cy, r, fill, stroke=None, sw=OUTLINE, opacity=1.0):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, sw, opacity))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=OUTLINE, opacity=1.0, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, stroke, sw, opacity, t))


def rect(x, y, w, h, fill, stroke=None, sw=OUTLINE, rx=0, opacity=1.0):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
        f(x), f(y), f(w), f(h), r, _paint(fill, stroke, sw, opacity))


def path(d, fill, stroke=None, sw=OUTLINE, opacity=1.0):
    return '<path d="%s"%s/>' % (d, _paint(fill, stroke, sw, opacity))


def poly(points, fill, stroke=None, sw=OUTLINE, opacity=1.0):
    return '<polygon points="%s"%s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in points),
                                         _paint(fill, stroke, sw, opacity))


def stroke_path(points, colour, sw, opacity=1.0):
    """An open line through the points with round ends and joins."""
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" ' \
           'stroke-linejoin="round"%s/>' % (d, colour, f(sw), ' opacity="%s"' % f(opacity) if opacity != 1 else "")


def smooth_path(points, closed=True):
    """A rounded closed outline through the points (quadratic curves between midpoints)."""
    n = len(points)
    mids = [((points[k][0] + points[(k + 1) % n][0]) / 2, (points[k][1] + points[(k + 1) % n][1]) / 2)
            for k in range(n)]
    d = "M%s %s" % (f(mids[-1][0]), f(mids[-1][1]))
    for k in range(n):
        d += " Q%s %s %s %s" % (f(points[k][0]), f(points[k][1]), f(mids[k][0]), f(mids[k][1]))
    return d + (" Z" if closed else "")


def group(elements, transform=None, opacity=1.0):
    attrs = ' transform="%s"' % transform if transform else ""
    if opacity != 1.0:
        attrs += ' opacity="%s"' % f(opacity)
    return "<g%s>%s</g>" % (attrs, "".join(elements))


def linear_gradient(gid, stops, vertical=True):
    """A gradient in percentages (nanosvg draws fractions flat); stops: (percent, colour)."""
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    s = "".join('<stop offset="%d%%" stop-color="%s"/>' % (p, c) for p, c in stops)
    return '<defs><linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient></defs>' % (
        gid, x2, y2, s)


# ----------------------------------------------------------------------------- lit shapes

def lit_ellipse(cx, cy, rx, ry, colour, sw=OUTLINE, glint=True):
    """An outlined ellipse with its shadow on the bottom right and one highlight top left."""
    out = [ellipse(cx, cy, rx, ry, shadow(colour), ink(colour), sw),
           ellipse(cx - rx * 0.1, cy - ry * 0.1, rx * 0.84, ry * 0.84, colour)]
    if glint:
        out.append(ellipse(cx - rx * 0.42, cy - ry * 0.48, rx * 0.26, ry * 0.16, light(colour), rot=-30))
    return out


def lit_rect(x, y, w, h, r, colour, sw=OUTLINE, glint=True):
    out = [rect(x, y, w, h, shadow(colour), ink(colour), sw, rx=r),
           rect(x + 0.5, y + 0.5, w * 0.86, h * 0.82, colour, rx=max(0, r - 1))]
    if glint:
        out.append(rect(x + w * 0.14, y + h * 0.12, w * 0.3, min(4, h * 0.16), light(colour), rx=2))
    return out


def lit_path(d, inner_d, colour, sw=OUTLINE, highlight_d=None):
    out = [path(d, shadow(colour), ink(colour), sw), path(inner_d, colour)]
    if highlight_d:
        out.append(path(highlight_d, light(colour)))
    return out


def limb(points, colour, width, sw=OUTLINE):
    """A round arm or leg: an outline stroke under a fill stroke along the same joints."""
    return [stroke_path(points, ink(colour), width + 2 * sw), stroke_path(points, colour, width)]


def bend(a, b, length, side=1):
    """The middle joint of a two-segment limb from a to b, each segment `length` long, bent to
    `side` (+1: to the right of the a->b direction)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    if d >= 2 * length or d == 0:
        return (mx, my)
    h = math.sqrt(length * length - (d / 2) ** 2)
    return (mx - dy / d * h * side, my + dx / d * h * side)


def sparkle(cx, cy, r, colour="#FFFFFF", sw=0):
    """A four-pointed twinkle."""
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
           (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    return poly(pts, colour, ink(colour) if sw else None, sw)


def oval(cx, cy, rx, ry=None):
    """An upright ellipse as a subpath, so that several of one paint make one shape: the SVG
    reader's cost is mostly per shape."""
    ry = rx if ry is None else ry
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry),
                                                           f(-2 * rx))


def eyes(specs, look=(1, 0), pupil="#2B2140", lid=0.0):
    """Big round eyes, each (cx, cy, rx, ry): whites, dark pupils looking along `look`, and
    glints, each kind one shape. `lid` closes them from the top (1 = shut, drawn as lines)."""
    if lid >= 1:
        d = "".join("M%s %s Q%s %s %s %s " % (f(cx - rx * 0.8), f(cy), f(cx), f(cy + ry * 0.6), f(cx + rx * 0.8), f(cy))
                    for cx, cy, rx, ry in specs)
        return [path(d, "none", pupil, 2.2)]
    whites, pupils, glints, lids = "", "", "", ""
    for cx, cy, rx, ry in specs:
        px, py = cx + look[0] * rx * 0.35, cy + look[1] * ry * 0.3
        whites += oval(cx, cy, rx, ry)
        pupils += oval(px, py + ry * 0.08, rx * 0.6, ry * 0.62)
        glints += oval(px + rx * 0.22, py - ry * 0.22, rx * 0.26)
        if lid > 0:
            lids += "M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx - rx), f(cy - ry + 2 * ry * lid), f(rx), f(ry * lid),
                                                   f(cx + rx), f(cy - ry + 2 * ry * lid))
    out = [path(whites, "#FFFFFF", "#2B2140", 1.6), path(pupils, pupil), path(glints, "#FFFFFF")]
    if lids:
        out.append(path(lids, "#2B2140"))
    return out


def eye(cx, cy, rx, ry, look=(1, 0), pupil="#2B2140", lid=0.0):
    return eyes([(cx, cy, rx, ry)], look, pupil, lid)


# ----------------------------------------------------------------------------- output

def frame_svg(name, w, h, elements, note, frame=None, frames=1):
    """One frame of a sprite as its own picture: a frame can be looked at, compared and
    redrawn alone, and decodes as fast as its share of a strip would."""
    which = "" if frame is None else " frame %d of %d," % (frame, frames)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<!-- %s,%s %dx%d, drawn by %s -->\n<g transform="translate(0 0)">%s</g>\n</svg>\n'
            % (w, h, w, h, name, which, w, h, note, "".join(elements)))


def load_manifest(family):
    with open(os.path.join(SPRITES, family + ".json")) as fp:
        return json.load(fp)


def save_manifest(family, data):
    text = '{\n  "family": %s,\n  "sprites": [\n%s\n  ]\n}\n' % (
        json.dumps(data["family"]), ",\n".join("    " + json.dumps(e) for e in data["sprites"]))
    with open(os.path.join(SPRITES, family + ".json"), "w") as fp:
        fp.write(text)


def publish(manifest, folder, drawings, tool):
    """Writes each drawn sprite to assets/sprites/art/<folder>/ (NAME.svg, or NAME/0.svg,
    NAME/1.svg... one a frame) and points its manifest entry there, dropping the stand-in and
    any older picture. `drawings` maps a sprite name to a function(entry) returning one
    element list per frame. The entry's size, origin, frame count and box are the art's
    contract and stay as they are."""
    data = load_manifest(manifest)
    entries = {e["name"]: e for e in data["sprites"]}
    out_dir = os.path.join(SPRITES, "art", folder)
    os.makedirs(out_dir, exist_ok=True)
    for name, draw in drawings.items():
        e = entries[name]
        w, h = e["size"]
        n = e.get("frames", 1)
        frames = draw(e)
        if len(frames) != n:
            raise SystemExit("%s: drew %d frames, the manifest has %d" % (name, len(frames), n))
        if n == 1:
            files = {"sprites/art/%s/%s.svg" % (folder, name): frame_svg(name, w, h, frames[0], tool)}
        else:
            files = {"sprites/art/%s/%s/%d.svg" % (folder, name, k): frame_svg(name, w, h, els, tool, k, n)
                     for k, els in enumerate(frames)}
            os.makedirs(os.path.join(out_dir, name), exist_ok=True)
        for rel, text in files.items():
            with open(os.path.join(ASSETS, rel), "w") as fp:
                fp.write(text)
        for old in e["files"]:
            if old not in files and os.path.exists(os.path.join(ASSETS, old)):
                os.remove(os.path.join(ASSETS, old))
        e["files"] = list(files)
        e.pop("standin", None)
    save_manifest(manifest, data)
    print("%s: drew %d sprites into sprites/art/%s" % (tool, len(drawings), folder))
