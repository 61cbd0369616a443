#!/usr/bin/env python3
"""Writes the stand-in sound effects and music of assets/sounds/sounds.json.

Every entry that carries a "standin" object gets a synthesised file: an effect becomes a short
mono 22050 Hz WAV whose sound follows its name (a jump rises, a coin chimes, an explosion is
noise), a track becomes a loopable MIDI tune with its own key, tempo and instrument. The
entry's "frames" (its length at 60 frames a second, the game's audio clock) is written back.
Output is deterministic: running it twice gives the same files.

    tools/make_standin_audio.py [--only NAME ...]
"""

import argparse
import hashlib
import json
import math
import os
import random
import struct
import wave

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
MANIFEST = os.path.join(ASSETS, "sounds", "sounds.json")
RATE = 22050
FPS = 60


def seed_of(name):
    return int(hashlib.sha1(name.encode()).hexdigest()[:8], 16)


# ----------------------------------------------------------------------------- effects

def oscillator(kind, phase_cycles, rng):
    p = phase_cycles % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "saw":
        return 2 * p - 1
    if kind == "triangle":
        return 4 * abs(p - 0.5) - 1
    return rng.uniform(-1, 1)


# Recipes by a word in the name: wave, start and end pitch (Hz), length (s), notes (pitch
# multipliers played one after another, or None for a sweep), vibrato depth.
RECIPES = [
    ("Moeda", dict(wave="square", f0=988, f1=988, length=0.22, notes=[1, 1.335])),
    ("Cherry", dict(wave="triangle", f0=660, f1=660, length=0.45, notes=[1, 1.26, 1.5, 2])),
    ("Vida", dict(wave="square", f0=523, f1=523, length=0.6, notes=[1, 1.26, 1.5, 2, 1.5, 2])),
    ("Power_Up", dict(wave="square", f0=392, f1=392, length=0.55, notes=[1, 1.26, 1.5, 1.68, 2, 2.52])),
    ("Passou_Fase", dict(wave="square", f0=523, f1=523, length=0.9, notes=[1, 1.26, 1.5, 2, 2, 2])),
    ("Perdeu_Fase", dict(wave="square", f0=392, f1=392, length=0.9, notes=[1, 0.94, 0.84, 0.75, 0.7])),
    ("Morr", dict(wave="square", f0=494, f1=130, length=0.7, notes=None, vibrato=0.05)),
    ("Jogador_Morto", dict(wave="triangle", f0=440, f1=110, length=0.8, notes=None, vibrato=0.08)),
    ("Atingido", dict(wave="saw", f0=300, f1=120, length=0.3, notes=None)),
    ("Pulo_Agua", dict(wave="sine", f0=300, f1=700, length=0.25, notes=None, vibrato=0.1)),
    ("Pulo", dict(wave="square", f0=260, f1=620, length=0.2, notes=None)),
    ("Pulador", dict(wave="sine", f0=180, f1=900, length=0.35, notes=None, vibrato=0.15)),
    ("Cogumelo", dict(wave="sine", f0=150, f1=700, length=0.35, notes=None, vibrato=0.2)),
    ("Stomp", dict(wave="square", f0=220, f1=70, length=0.15, notes=None)),
    ("Bomba", dict(wave="noise", f0=80, f1=40, length=0.8, notes=None)),
    ("Explosao", dict(wave="noise", f0=60, f1=30, length=0.95, notes=None)),
    ("Canhao", dict(wave="noise", f0=120, f1=50, length=0.5, notes=None)),
    ("Muro", dict(wave="noise", f0=200, f1=80, length=0.5, notes=None)),
    ("Quebr", dict(wave="noise", f0=2000, f1=800, length=0.35, notes=None)),
    ("Caixa_Quebrada", dict(wave="noise", f0=700, f1=300, length=0.25, notes=None)),
    ("Caixa_Moedas", dict(wave="square", f0=660, f1=660, length=0.4, notes=[1.5, 1.26, 1])),
    ("Laser", dict(wave="square", f0=1800, f1=300, length=0.3, notes=None)),
    ("Beam", dict(wave="saw", f0=110, f1=110, length=0.6, notes=None, vibrato=0.3)),
    ("Tiro", dict(wave="square", f0=900, f1=500, length=0.15, notes=None)),
    ("Bola_Fogo", dict(wave="noise", f0=600, f1=200, length=0.3, notes=None)),
    ("Congelou", dict(wave="triangle", f0=1400, f1=1900, length=0.4, notes=None, vibrato=0.2)),
    ("Confirma", dict(wave="square", f0=660, f1=660, length=0.18, notes=[1, 1.5])),
    ("Cancela", dict(wave="square", f0=440, f1=440, length=0.18, notes=[1, 0.75])),
    ("Muda_Opcao", dict(wave="square", f0=880, f1=880, length=0.07, notes=[1])),
    ("Relogio", dict(wave="square", f0=1500, f1=1500, length=0.5, notes=[1, 0, 0, 0, 0.8, 0, 0, 0])),
    ("Vento", dict(wave="noise", f0=400, f1=400, length=0.95, notes=None, vibrato=0.5)),
    ("Escorregando", dict(wave="noise", f0=1200, f1=1000, length=0.4, notes=None)),
    ("Agua", dict(wave="noise", f0=900, f1=300, length=0.35, notes=None)),
    ("Bolha", dict(wave="sine", f0=400, f1=1200, length=0.2, notes=None, vibrato=0.3)),
    ("Portal", dict(wave="sine", f0=300, f1=1200, length=0.7, notes=None, vibrato=0.4)),
    ("Teleporte", dict(wave="sine", f0=1200, f1=200, length=0.7, notes=None, vibrato=0.4)),
    ("Aviao", dict(wave="saw", f0=70, f1=140, length=0.9, notes=None, vibrato=0.1)),
    ("Combustivel", dict(wave="triangle", f0=500, f1=500, length=0.3, notes=[1, 1.26, 1.5])),
    ("Espinho", dict(wave="square", f0=300, f1=600, length=0.15, notes=None)),
    ("Pedra", dict(wave="noise", f0=150, f1=100, length=0.6, notes=None)),
    ("Terra", dict(wave="noise", f0=100, f1=60, length=0.5, notes=None)),
    ("Spinner", dict(wave="saw", f0=500, f1=520, length=0.4, notes=None, vibrato=0.3)),
    ("Parede", dict(wave="square", f0=200, f1=200, length=0.3, notes=[1, 1.06, 1, 1.06])),
    ("Empur", dict(wave="noise", f0=300, f1=600, length=0.4, notes=None)),
    ("Morcego", dict(wave="square", f0=2200, f1=1800, length=0.2, notes=[1, 0, 1])),
    ("Bichos", dict(wave="saw", f0=300, f1=150, length=0.3, notes=None)),
    ("Checkpoint", dict(wave="triangle", f0=587, f1=587, length=0.5, notes=[1, 1.5, 2])),
    ("Poder", dict(wave="saw", f0=900, f1=120, length=0.4, notes=None)),
    ("Gosma", dict(wave="sine", f0=200, f1=80, length=0.3, notes=None, vibrato=0.3)),
    ("Casinha", dict(wave="noise", f0=300, f1=150, length=0.3, notes=None)),
    ("Bateu", dict(wave="noise", f0=250, f1=60, length=0.6, notes=None)),
    ("Parou", dict(wave="saw", f0=140, f1=60, length=0.6, notes=None)),
]
DEFAULT_RECIPE = dict(wave="triangle", f0=440, f1=660, length=0.3, notes=None)


def recipe_for(name):
    for word, recipe in RECIPES:
        if word in name:
            return dict(recipe)
    return dict(DEFAULT_RECIPE)


def synth_effect(name):
    r = recipe_for(name)
    rng = random.Random(seed_of(name))
    # A small per-name detune keeps two effects of one recipe apart.
    detune = 1 + (seed_of(name) % 9 - 4) / 40.0
    length = min(0.95, r["length"])
    count = int(RATE * length)
    samples = []
    phase_cycles = 0.0
    held = 0.0
    notes = r.get("notes")
    for k in range(count):
        t = k / count
        if notes:
            mult = notes[min(len(notes) - 1, int(t * len(notes)))]
            freq = r["f0"] * mult * detune
        else:
            freq = (r["f0"] + (r["f1"] - r["f0"]) * t) * detune
        vib = r.get("vibrato", 0)
        if vib:
            freq *= 1 + vib * math.sin(2 * math.pi * 12 * k / RATE)
        phase_cycles += freq / RATE
        if r["wave"] == "noise":
            # Noise held for a pitch-dependent time, so a low "pitch" rumbles.
            if k % max(1, int(RATE / max(40.0, freq * 4))) == 0:
                held = rng.uniform(-1, 1)
            value = held
        else:
            value = oscillator(r["wave"], phase_cycles, rng)
        if notes and notes[min(len(notes) - 1, int(t * len(notes)))] == 0:
            value = 0.0
        attack = min(1.0, k / (RATE * 0.005))
        envelope = attack * (1 - t) ** 1.5
        samples.append(int(max(-1, min(1, value * envelope * 0.6)) * 32767))
    return samples


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))
    return math.ceil(len(samples) * FPS / RATE)


# ----------------------------------------------------------------------------- music

PROGRAMS = [0, 4, 11, 12, 16, 19, 24, 25, 33, 40, 46, 52, 56, 65, 71, 73, 80, 81, 88, 98]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
TPQ = 480


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def track_settings(index, standin):
    rng = random.Random(1000 + index)
    return dict(
        tempo=standin.get("tempo", 84 + (index * 37) % 80),
        key=standin.get("key", 48 + (index * 5) % 12),
        # Tracks twelve indices apart share a key, so they differ in mode instead.
        minor=standin.get("minor", (index % 12 in (4, 9, 11, 6)) != (index >= 12)),
        program=standin.get("program", PROGRAMS[index % len(PROGRAMS)]),
        bars=standin.get("bars", 8),
        rng=rng)


def synth_music(index, standin):
    """A MIDI file (format 0) whose last event ends exactly on the loop point."""
    s = track_settings(index, standin)
    scale = MINOR if s["minor"] else MAJOR
    rng = s["rng"]
    events = []  # (tick, order, bytes)
    quarter_us = 60000000 // s["tempo"]
    events.append((0, 0, b"\xff\x51\x03" + struct.pack(">I", quarter_us)[1:]))
    events.append((0, 0, bytes([0xC0, s["program"]])))
    events.append((0, 0, bytes([0xC1, 33 if s["program"] != 33 else 32])))
    bar = TPQ * 4
    progression = [0, 5, 3, 4] if not s["minor"] else [0, 5, 6, 4]
    degree = 0
    for b in range(s["bars"]):
        chord = progression[b % 4]
        root = s["key"] - 12 + scale[chord % 7]
        for beat in range(4):
            t = b * bar + beat * TPQ
            note = root + (7 if beat % 2 else 0)
            events.append((t, 1, bytes([0x91, note, 70])))
            events.append((t + TPQ - 10, 0, bytes([0x81, note, 0])))
        step = TPQ // 2
        for k in range(8):
            t = b * bar + k * step
            if rng.random() < 0.18 and k:
                continue
            degree = max(-3, min(9, degree + rng.choice([-2, -1, -1, 0, 1, 1, 2])))
            if k == 0:
                degree = chord
            note = s["key"] + 12 + 12 * (degree // 7) + scale[degree % 7]
            length = step * (2 if rng.random() < 0.25 and k < 7 else 1)
            end = min(t + length - 10, (b + 1) * bar - 1)
            events.append((t, 1, bytes([0x90, note, 96])))
            events.append((end, 0, bytes([0x80, note, 0])))
    total = s["bars"] * bar
    events.sort(key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _, payload in events:
        data += vlq(tick - now) + payload
        now = tick
    data += vlq(total - now) + b"\xff\x2f\x00"
    midi = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPQ) + b"MTrk" + struct.pack(">I", len(data)) + bytes(data)
    seconds = s["bars"] * 4 * quarter_us / 1e6
    return midi, math.ceil(seconds * FPS)


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as fp:
        fp.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="sound names to make (default: all stand-ins)")
    args = parser.parse_args()
    with open(MANIFEST) as fp:
        manifest = json.load(fp)
    made = 0
    for entry in manifest["sounds"]:
        if "standin" not in entry or (args.only and entry["name"] not in args.only):
            continue
        path = os.path.join(ASSETS, entry["file"])
        if entry["kind"] == "effect":
            entry["frames"] = write_wav(path, synth_effect(entry["name"]))
        else:
            midi, frames = synth_music(entry["index"], entry["standin"])
            write_file(path, midi)
            entry["frames"] = frames
        made += 1
    with open(MANIFEST, "w") as fp:
        fp.write('{\n  "sounds": [\n' + ",\n".join("    " + json.dumps(e) for e in manifest["sounds"]) + "\n  ]\n}\n")
    print("made %d stand-in sounds" % made)


if __name__ == "__main__":
    main()
