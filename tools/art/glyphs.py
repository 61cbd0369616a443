"""The outlines of font0's letters (DejaVu Sans Bold, from Debian's fonts-dejavu-core) as SVG
paths, so that the digits and letters drawn into sprites are the very shapes the game's own
text uses. SDL2_image draws no <text>; a path it draws.

Reads the TrueType file's cmap (format 4), loca and glyf tables: enough for the simple glyphs
of digits, letters and signs.
"""

import struct

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


class Font:
    def __init__(self, path=FONT):
        with open(path, "rb") as fp:
            self.data = data = fp.read()
        count = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for k in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * k:28 + 16 * k])
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", data[head + 50:head + 52])[0] == 1
        self.cmap = self._cmap()

    def _cmap(self):
        data, base = self.data, self.tables["cmap"][0]
        n = struct.unpack(">H", data[base + 2:base + 4])[0]
        for k in range(n):
            platform, encoding, offset = struct.unpack(">HHI", data[base + 4 + 8 * k:base + 12 + 8 * k])
            if platform == 3 and encoding == 1:
                return self._format4(base + offset)
        raise SystemExit("%s: no Unicode character map" % FONT)

    def _format4(self, at):
        data = self.data
        seg = struct.unpack(">H", data[at + 6:at + 8])[0] // 2
        ends = struct.unpack(">%dH" % seg, data[at + 14:at + 14 + 2 * seg])
        starts_at = at + 16 + 2 * seg
        starts = struct.unpack(">%dH" % seg, data[starts_at:starts_at + 2 * seg])
        deltas = struct.unpack(">%dh" % seg, data[starts_at + 2 * seg:starts_at + 4 * seg])
        ranges_at = starts_at + 4 * seg
        ranges = struct.unpack(">%dH" % seg, data[ranges_at:ranges_at + 2 * seg])
        table = {}
        for s in range(seg):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF or code > 0x2FF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    where = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", data[where:where + 2])[0]
                    glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                table[chr(code)] = glyph
        return table

    def _glyph_offset(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            a, b = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * glyph:loca + 2 * glyph + 4]))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, char):
        """The glyph's contours as lists of (x, y, on_curve) in font units."""
        at, length = self._glyph_offset(self.cmap[char])
        if length == 0:
            return [], (0, 0, 0, 0)
        data = self.data
        n, x0, y0, x1, y1 = struct.unpack(">hhhhh", data[at:at + 10])
        if n < 0:
            raise SystemExit("glyph %r is composite" % char)
        ends = struct.unpack(">%dH" % n, data[at + 10:at + 10 + 2 * n])
        p = at + 10 + 2 * n
        p += 2 + struct.unpack(">H", data[p:p + 2])[0]
        total = ends[-1] + 1
        flags = []
        while len(flags) < total:
            fl = data[p]
            p += 1
            flags.append(fl)
            if fl & 8:
                flags += [fl] * data[p]
                p += 1
        coords = []
        for short, same in ((2, 16), (4, 32)):
            v, out = 0, []
            for fl in flags:
                if fl & short:
                    d = data[p]
                    p += 1
                    v += d if fl & same else -d
                elif not fl & same:
                    v += struct.unpack(">h", data[p:p + 2])[0]
                    p += 2
                out.append(v)
            coords.append(out)
        pts = [(coords[0][k], coords[1][k], bool(flags[k] & 1)) for k in range(total)]
        result, start = [], 0
        for e in ends:
            result.append(pts[start:e + 1])
            start = e + 1
        return result, (x0, y0, x1, y1)


_FONT = None


def font():
    global _FONT
    if _FONT is None:
        _FONT = Font()
    return _FONT


def glyph_path(char, cx, baseline, height, squeeze=1.0):
    """SVG path data of `char`, its ink centred on cx, sitting on `baseline`, scaled so that
    a digit is `height` px tall; `squeeze` narrows it."""
    contours, (x0, _, x1, _) = font().contours(char)
    digit_height = font().contours("0")[1][3]
    s = height / float(digit_height)
    mid = (x0 + x1) / 2.0

    def at(x, y):
        return "%.1f %.1f" % (cx + (x - mid) * s * squeeze, baseline - y * s)

    d = []
    for c in contours:
        if not c:
            continue
        k = next((i for i, p in enumerate(c) if p[2]), None)
        if k is None:
            c = c + [((c[0][0] + c[-1][0]) / 2.0, (c[0][1] + c[-1][1]) / 2.0, True)]
            k = len(c) - 1
        c = c[k:] + c[:k]
        d.append("M" + at(c[0][0], c[0][1]))
        ctrl = None
        for x, y, on in c[1:] + [c[0]]:
            if on:
                d.append(("Q%s %s" % (at(*ctrl), at(x, y))) if ctrl else "L" + at(x, y))
                ctrl = None
            else:
                if ctrl:
                    mx, my = (ctrl[0] + x) / 2.0, (ctrl[1] + y) / 2.0
                    d.append("Q%s %s" % (at(*ctrl), at(mx, my)))
                ctrl = (x, y)
        d.append("Z")
    return " ".join(d)

