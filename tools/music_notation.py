"""The note language of the game's tracks, and what turns it into MIDI events.

A melody bar is a string of notes: a scale degree 1 to 7 of the track's key, sharpened with `#`
or flattened with `b`, raised an octave with each `'` or lowered with each `,`, then its length:
`w` whole, `h` half, `q` quarter, `e` eighth, `s` sixteenth, `t` an eighth-note triplet, a `.`
making it half as long again; `r` is a rest and `~` ties the note to the one before (held on).
"1q 3e 5e 1'h" is a bar of 4/4. A chord is a scale degree, optionally followed by `7` (its
seventh), `s4` (the third raised to a fourth) or `/N` (another bass degree), built from the
key's own scale, so that the same progression sounds major or minor with the key.
"""

import re

LENGTHS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25, "t": 1.0 / 3}
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
NOTE = re.compile(r"^(r|~|[1-7])([#b]?)([',]*)([whqest])(\.?)$")
CHORD = re.compile(r"^([1-7])([#b]?)(7|s4|add9)?(?:/([1-7]))?$")


class NotationError(ValueError):
    pass


def pitch(degree, accidental, octave, key, scale):
    """The MIDI note of a scale degree counted from the key's tonic (degree 1 = key)."""
    step = degree - 1
    value = key + 12 * (step // 7 + octave) + scale[step % 7]
    return value + (1 if accidental == "#" else -1 if accidental == "b" else 0)


def parse_bar(text, key, scale, beats, where):
    """[(start beat, length in beats, MIDI note or None)] of one melody bar."""
    notes = []
    at = 0.0
    for token in text.split():
        m = NOTE.match(token)
        if not m:
            raise NotationError("%s: %r is not a note (degree, accidental, octave, length)"
                                % (where, token))
        what, accidental, marks, length_letter, dot = m.groups()
        length = LENGTHS[length_letter] * (1.5 if dot else 1)
        octave = marks.count("'") - marks.count(",")
        if what == "~":
            if not notes or notes[-1][2] is None:
                raise NotationError("%s: a tie with no note before it" % where)
            start, held, note = notes[-1]
            notes[-1] = (start, held + length, note)
        elif what == "r":
            notes.append((at, length, None))
        else:
            notes.append((at, length, pitch(int(what), accidental, octave, key, scale)))
        at += length
    if abs(at - beats) > 1e-6:
        raise NotationError("%s: the bar holds %g beats, not %d" % (where, at, beats))
    return [n for n in notes if n[2] is not None]


def chord_notes(symbol, key, scale, where):
    """The bass note and the chord's tones (root position, around middle C) of a chord symbol."""
    m = CHORD.match(symbol)
    if not m:
        raise NotationError("%s: %r is not a chord" % (where, symbol))
    degree, accidental, colour, bass_degree = m.groups()
    root = int(degree)
    shift = 1 if accidental == "#" else -1 if accidental == "b" else 0

    def tone(step):
        return pitch(root + step, "", 0, key, scale) + shift

    thirds = [0, 2, 4]
    if colour == "7":
        thirds.append(6)
    tones = [tone(s) for s in thirds]
    if colour == "s4":
        tones[1] = tone(0) + 5
    if colour == "add9":
        tones.append(tone(8))
    bass = pitch(int(bass_degree), "", 0, key, scale) if bass_degree else tones[0]
    return bass, tones
