#!/usr/bin/env python3
"""Writes the game's music, assets/music/*.mid, from the note data of tools/music_tracks.py.

Every track is a General MIDI file (format 0) for the TimGM6mb sound font: a melody on channel
1, its harmony on channel 2, a bass line on channel 3 and percussion on channel 10, played
through the track's form (its sections in order). A looping track's last event ends exactly on
its last bar line, so that the loop point is the file's end and its last bar leads back into
the first. Each track's length at 60 frames a second goes into assets/sounds/sounds.json as its
"frames", the game's audio clock. Output is deterministic.

    tools/make_music.py [--only NAME ...]
"""

import argparse
import json
import math
import os
import struct

from music_notation import MAJOR, MINOR, chord_notes, parse_bar
from music_patterns import BASS, HARMONY, drum_bar, split_bar
from music_tracks import TRACKS

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
MANIFEST = os.path.join(ASSETS, "sounds", "sounds.json")
TPQ = 480
FPS = 60
LEAD, HARMONY_CH, BASS_CH, DRUM_CH = 0, 1, 2, 9
REVERB, PAN, VOLUME = 91, 10, 7
# The mixer hands the sound font a gain of 1.2 at full music volume; every track sits this many
# dB lower so that its loudest chord stays clear of clipping there, and under the effects.
HEADROOM = -3.0


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def beats_to_ticks(b):
    return int(round(b * TPQ))


class Score:
    def __init__(self):
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick

    def meta(self, payload):
        self.events.append((0, 0, payload))

    def control(self, channel, number, value):
        self.events.append((0, 0, bytes([0xB0 | channel, number, value])))

    def note(self, channel, start, length, note, velocity, end_limit):
        on = beats_to_ticks(start)
        off = min(beats_to_ticks(start + length) - 8, end_limit)
        if off <= on or not 0 <= note < 128:
            return
        self.events.append((on, 1, bytes([0x90 | channel, note, max(1, min(127, velocity))])))
        self.events.append((off, 0, bytes([0x80 | channel, note, 0])))

    def bytes(self, total):
        data = bytearray()
        now = 0
        for tick, _, payload in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += vlq(tick - now) + payload
            now = tick
        data += vlq(total - now) + b"\xff\x2f\x00"
        return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPQ) + b"MTrk" +
                struct.pack(">I", len(data)) + bytes(data))


def channel_volume(t, volume):
    """A channel's volume with the track's level, in dB of loudness, applied: the synthesiser
    hears the volume controller squared, so a level of L dB scales it by 10^(L/40)."""
    level = t.get("level", 0) + HEADROOM
    return max(1, min(127, int(round(volume * 10 ** (level / 40.0)))))


def set_up(score, t):
    quarter_us = 60000000 // t["tempo"]
    score.meta(b"\xff\x51\x03" + struct.pack(">I", quarter_us)[1:])
    score.meta(bytes([0xFF, 0x58, 0x04, t["meter"], 2, 24, 8]))
    for channel, program, volume, pan in (
            (LEAD, t["lead"], t.get("lead_volume", 100), 72),
            (HARMONY_CH, t["harmony"], t.get("harmony_volume", 78), 48),
            (BASS_CH, t["bass"], t.get("bass_volume", 96), 64)):
        score.events.append((0, 0, bytes([0xC0 | channel, program])))
        score.control(channel, VOLUME, channel_volume(t, volume))
        score.control(channel, PAN, pan)
        score.control(channel, REVERB, t.get("reverb", 40))
    score.control(DRUM_CH, VOLUME, channel_volume(t, t.get("drum_volume", 90)))
    score.control(DRUM_CH, REVERB, t.get("reverb", 40))


def bars_of(t):
    """Every bar of the track in order: (section name, index in section, chords, melody)."""
    out = []
    for name in t["form"]:
        section = t["sections"][name]
        chords, melody = section["chords"], section["melody"]
        if len(chords) != len(melody):
            raise ValueError("%s, section %s: %d bars of chords but %d of melody"
                             % (t["name"], name, len(chords), len(melody)))
        for i in range(len(chords)):
            out.append((name, i, len(chords), chords[i], melody[i]))
    return out


def compose(t):
    """The track's MIDI file and its length in seconds."""
    scale = MINOR if t["minor"] else MAJOR
    beats = t["meter"]
    score = Score()
    set_up(score, t)
    bars = bars_of(t)
    total = len(bars) * beats * TPQ
    for b, (section, i, count, chords, melody) in enumerate(bars):
        where = "%s, section %s, bar %d" % (t["name"], section, i + 1)
        at = b * beats
        for s, n, note in parse_bar(melody, t["key"] + 12 * t.get("lead_octave", 0), scale, beats,
                                    where):
            score.note(LEAD, at + s, n, note, t.get("lead_velocity", 96), total)
        parts = [(s, n, chord_notes(c, t["key"], scale, where))
                 for s, n, c in split_bar(chords.split(), beats)]
        for s, n, note, v in HARMONY[t["harmony_style"]](parts, beats, t["key"] - 5):
            score.note(HARMONY_CH, at + s, n, note, v, total)
        for s, n, note, v in BASS[t["bass_style"]](parts, beats, t["key"] - 24):
            score.note(BASS_CH, at + s, n, note, v, total)
        fill = i == count - 1 and t.get("fills", True)
        for s, n, note, v in drum_bar(t["drums"], beats, fill):
            score.note(DRUM_CH, at + s, n, note, v, total)
    seconds = len(bars) * beats * 60.0 / t["tempo"]
    return score.bytes(total), seconds


def frames_of(seconds):
    return int(math.ceil(seconds * FPS - 1e-9))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="track names to write (default: all)")
    args = parser.parse_args()
    with open(MANIFEST) as fp:
        manifest = json.load(fp)
    by_name = {e["name"]: e for e in manifest["sounds"]}
    for t in TRACKS:
        if args.only and t["name"] not in args.only:
            continue
        entry = by_name[t["name"]]
        midi, seconds = compose(t)
        path = os.path.join(ASSETS, entry["file"])
        with open(path, "wb") as fp:
            fp.write(midi)
        entry["frames"] = frames_of(seconds)
        entry.pop("standin", None)
        print("%-24s %3d bars  %5.1f s" % (t["name"], len(bars_of(t)), seconds))
    with open(MANIFEST, "w") as fp:
        fp.write('{\n  "sounds": [\n' + ",\n".join("    " + json.dumps(e) for e in manifest["sounds"])
                 + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
