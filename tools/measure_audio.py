#!/usr/bin/env python3
"""Measures the game's sound and writes the tables of docs/audio.md.

Each track is rendered offline through the TimGM6mb sound font with FluidSynth (Debian's
`fluidsynth`, installed here when missing) at the gain the game's mixer plays it with; its peak
and loudness (RMS over the whole track, in dB below full scale) are read from the render. Each
effect's peak and loudness are read from its WAV file. The note data of every track (bars, tempo,
meter, instruments, loop) comes from tools/music_tracks.py.

    tools/measure_audio.py
"""

import audioop
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

from make_music import ASSETS, MANIFEST, bars_of
from music_tracks import TRACKS

ROOT = os.path.dirname(ASSETS)
DOC = os.path.join(ROOT, "docs", "audio.md")
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# SDL_mixer hands FluidSynth a gain of 1.2 at full music volume, where the game plays music.
GAIN = 1.2
RATE = 44100
PROGRAM_NAMES = {0: "piano", 4: "electric piano", 8: "celesta", 9: "glockenspiel",
                 10: "music box", 11: "vibraphone", 12: "marimba", 13: "xylophone",
                 21: "accordion", 22: "harmonica", 24: "nylon guitar", 25: "steel guitar",
                 32: "acoustic bass", 33: "finger bass", 34: "picked bass", 35: "fretless bass",
                 36: "slap bass", 38: "synth bass", 42: "cello", 45: "pizzicato strings",
                 46: "harp", 48: "strings", 49: "slow strings", 50: "synth strings",
                 56: "trumpet", 57: "trombone", 60: "french horn", 61: "brass", 62: "synth brass",
                 68: "oboe", 70: "bassoon", 71: "clarinet", 72: "piccolo", 73: "flute",
                 75: "pan flute", 79: "ocarina", 80: "square lead", 81: "saw lead",
                 88: "new age pad", 89: "warm pad", 92: "bowed pad", 94: "halo pad"}


def db(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def levels(raw):
    """Peak and RMS (both 0..1 of full scale) of signed 16-bit little-endian samples."""
    if not raw:
        return 0.0, 0.0
    return audioop.max(raw, 2) / 32768, audioop.rms(raw, 2) / 32768


def read_wav(path):
    with wave.open(path) as w:
        return w.readframes(w.getnframes())


def render(midi, out):
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", str(GAIN), "-r", str(RATE), "-F", out,
                    SOUND_FONT, midi], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def ensure_fluidsynth():
    if shutil.which("fluidsynth"):
        return
    subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", "fluidsynth"],
                   check=True)


def track_rows(entries):
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for t in TRACKS:
            entry = entries[t["name"]]
            out = os.path.join(tmp, t["name"] + ".wav")
            render(os.path.join(ASSETS, entry["file"]), out)
            peak, rms = levels(read_wav(out))
            bars = len(bars_of(t))
            seconds = bars * t["meter"] * 60.0 / t["tempo"]
            instruments = ", ".join(PROGRAM_NAMES.get(p, str(p))
                                    for p in (t["lead"], t["harmony"], t["bass"]))
            loop = "bar %d to the start" % bars if t.get("loop", True) else "plays once"
            rows.append("| `%s` | %d | %d | %d/4 at %d | %s, drums %s | %.1f s (%d frames) | %s | %.1f | %.1f |"
                        % (t["name"], entry["index"], bars, t["meter"], t["tempo"], instruments,
                           t["drums"], seconds, entry["frames"], loop, db(peak), db(rms)))
            print(rows[-1], file=sys.stderr)
    return rows


def effect_rows(effects):
    rows, loudness = [], []
    for e in effects:
        peak, rms = levels(read_wav(os.path.join(ASSETS, e["file"])))
        loudness.append(db(rms))
        rows.append("| `%s` | %d | %.1f | %.1f |" % (e["name"], e["frames"], db(peak), db(rms)))
    return rows, loudness


def main():
    ensure_fluidsynth()
    with open(MANIFEST) as fp:
        sounds = json.load(fp)["sounds"]
    entries = {e["name"]: e for e in sounds}
    tracks = track_rows(entries)
    effects, loudness = effect_rows([e for e in sounds if e["kind"] == "effect"])
    with open(DOC) as fp:
        text = fp.read()
    head = text.split("<!-- measured -->")[0]
    body = ["<!-- measured -->", "",
            "### Tracks (rendered at gain %.1f, %d Hz)" % (GAIN, RATE), "",
            "| track | index | bars | meter and tempo | melody, harmony, bass | length | loop | peak dBFS | RMS dBFS |",
            "|---|---|---|---|---|---|---|---|---|"] + tracks + [
            "", "### Effects", "",
            "Loudness spread of the effects: %.1f dB (from %.1f to %.1f dBFS RMS)."
            % (max(loudness) - min(loudness), min(loudness), max(loudness)), "",
            "| effect | frames | peak dBFS | RMS dBFS |", "|---|---|---|---|"] + effects
    with open(DOC, "w") as fp:
        fp.write(head + "\n".join(body) + "\n")


if __name__ == "__main__":
    main()
