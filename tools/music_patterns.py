"""The accompaniment figures a track picks by name: how its harmony, its bass and its drums play
each bar's chord. Each figure is a function of the bar's chords and its meter that returns notes
as (start beat, length in beats, MIDI note, velocity); the drums are step grids, one row per
General MIDI percussion sound, sixteen steps to a bar of 4/4 (twelve to a bar of 3/4).
"""

# General MIDI percussion (channel 10).
KICK, SNARE, RIM, CLAP, HAT, OPEN_HAT, PEDAL_HAT = 36, 38, 37, 39, 42, 46, 44
CRASH, RIDE, TAMBOURINE, SHAKER, HIGH_TOM, LOW_TOM, BELL = 49, 51, 54, 70, 50, 45, 53
TRIANGLE, WOODBLOCK, CONGA = 81, 76, 63


def split_bar(chords, beats):
    """The bar's chords with their start and length: one chord fills the bar, two halve it."""
    share = beats / len(chords)
    return [(i * share, share, c) for i, c in enumerate(chords)]


def voiced(tones, around):
    """The chord's tones moved into the octave above `around`."""
    out = []
    for t in tones:
        while t < around:
            t += 12
        while t >= around + 12:
            t -= 12
        out.append(t)
    return sorted(out)


# ----------------------------------------------------------------------------- harmony

def pad(parts, beats, low):
    return [(s, n, t, 62) for s, n, (_, tones) in parts for t in voiced(tones, low)]


def arpeggio(parts, beats, low):
    out = []
    for s, n, (_, tones) in parts:
        v = voiced(tones, low)
        order = v + [v[0] + 12] + v[1:][::-1]
        steps = int(n * 2)
        for k in range(steps):
            out.append((s + k * 0.5, 0.5, order[k % len(order)], 66 if k % 2 == 0 else 56))
    return out


def offbeat(parts, beats, low):
    """Short chords on the off-beats, as a guitar or piano skanks."""
    out = []
    for s, n, (_, tones) in parts:
        for k in range(int(n)):
            out += [(s + k + 0.5, 0.35, t, 64) for t in voiced(tones, low)]
    return out


def waltz(parts, beats, low):
    """Beats two and three of a bar of three."""
    out = []
    for s, n, (_, tones) in parts:
        for k in range(1, int(n)):
            out += [(s + k, 0.8, t, 58) for t in voiced(tones, low)]
    return out


def stabs(parts, beats, low):
    """Pushed chords: on one, the and of two, and four, as a chase or a boss drives."""
    out = []
    for s, n, (_, tones) in parts:
        for at in (0, 1.5, 3):
            if at < n:
                out += [(s + at, 0.4, t, 72) for t in voiced(tones, low)]
    return out


# ----------------------------------------------------------------------------- bass

def root_fifth(parts, beats, low):
    out = []
    for s, n, (bass, tones) in parts:
        root = voiced([bass], low)[0]
        out.append((s, min(n, 2) - 0.1, root, 92))
        if n > 2:
            out.append((s + 2, n - 2.1, root + 7 if root + 7 < low + 19 else root - 5, 84))
    return out


def octaves(parts, beats, low):
    out = []
    for s, n, (bass, _) in parts:
        root = voiced([bass], low)[0]
        for k in range(int(n * 2)):
            out.append((s + k * 0.5, 0.4, root + (12 if k % 2 else 0), 90 if k % 2 == 0 else 76))
    return out


def walking(parts, beats, low):
    out = []
    for s, n, (bass, tones) in parts:
        v = voiced([bass] + tones[1:3], low)
        line = [v[0], v[1] if len(v) > 1 else v[0] + 4, v[2] if len(v) > 2 else v[0] + 7,
                v[0] + 5]
        for k in range(int(n)):
            out.append((s + k, 0.9, line[k % 4], 88 if k == 0 else 78))
    return out


def drone(parts, beats, low):
    return [(s, n - 0.05, voiced([bass], low)[0], 80) for s, n, (bass, _) in parts]


def one_three(parts, beats, low):
    """The bass on the first beat of a bar of three, for a waltz."""
    return [(s, 0.9, voiced([bass], low)[0], 88) for s, n, (bass, _) in parts]


HARMONY = {"pad": pad, "arpeggio": arpeggio, "offbeat": offbeat, "waltz": waltz, "stabs": stabs}
BASS = {"root_fifth": root_fifth, "octaves": octaves, "walking": walking, "drone": drone,
        "one_three": one_three}

# ----------------------------------------------------------------------------- drums

DRUMS = {
    "none": {},
    "pop": {KICK: "x.......x.x.....", SNARE: "....x.......x...", HAT: "x.x.x.x.x.x.x.x."},
    "march": {KICK: "x.......x.......", SNARE: "....x..x....x.xx", HAT: "x...x...x...x..."},
    "shuffle": {KICK: "x.....x.x.......", SNARE: "....x.......x...", RIDE: "x..xx..xx..xx..x"},
    "drive": {KICK: "x.x...x.x.x...x.", SNARE: "....x.......x...", HAT: "xxxxxxxxxxxxxxxx",
              CRASH: "x..............."},
    "gallop": {KICK: "x.xxx.xxx.xxx.xx", SNARE: "....x.......x...", OPEN_HAT: "..x...x...x...x."},
    "soft": {KICK: "x.......x.......", RIM: "....x.......x...", SHAKER: "x.xxx.xxx.xxx.xx"},
    "bells": {KICK: "x...........x...", TRIANGLE: "x.......x.......", SHAKER: "..x...x...x...x."},
    "cave": {LOW_TOM: "x.........x.....", RIM: "......x.......x.", SHAKER: "x...x...x...x..."},
    "toy": {KICK: "x.......x.......", CLAP: "....x.......x...", WOODBLOCK: "..x...x...x.x..x",
            TAMBOURINE: "x.x.x.x.x.x.x.x."},
    "waltz": {KICK: "x...........", HAT: "....x...x...", TRIANGLE: "x..........."},
}
FILL = {SNARE: "........x.x.xxxx", HIGH_TOM: "............x...", LOW_TOM: "..............xx"}
DRUM_VELOCITY = {KICK: 96, SNARE: 90, CRASH: 84, HAT: 60, OPEN_HAT: 66, RIDE: 62}


def drum_bar(pattern, beats, fill):
    grid = dict(DRUMS[pattern])
    if fill and beats == 4 and pattern != "none":
        grid.update(FILL)
    out = []
    for note, row in grid.items():
        step = beats / len(row)
        for k, mark in enumerate(row):
            if mark == "x":
                out.append((k * step, step * 0.9, note, DRUM_VELOCITY.get(note, 70)))
    return out
