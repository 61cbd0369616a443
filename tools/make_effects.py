#!/usr/bin/env python3
"""Writes the game's sound effects, assets/sounds/*.wav, from the recipes below.

Every effect is layered synthesis at the mixer's own rate (44100 Hz, mono, 16 bits): tones
with pitch sweeps and vibrato, noise through a sweeping low-pass filter, short clicks for an
attack, and note runs for chimes and jingles, each layer with its own attack and release. An
effect keeps the length its manifest entry gives (the game's audio clock counts it), fades in
and out over a few milliseconds so that it starts and ends on silence, and is brought to one
loudness (RMS) with its peak held under full scale. Output is deterministic.

    tools/make_effects.py [--only NAME ...]
"""

import argparse
import json
import math
import os
import random
import struct
import wave

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
MANIFEST = os.path.join(ASSETS, "sounds", "sounds.json")
RATE = 44100
FPS = 60
TARGET_RMS = 0.12  # about -18 dBFS: every effect equally loud, over any track
PEAK = 0.89  # about -1 dBFS
FADE_IN, FADE_OUT = 0.002, 0.006


def note(name):
    """The frequency of a note name such as A4 or C#5."""
    letters = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = letters[name[0]] + (1 if "#" in name else -1 if name[1] == "b" else 0)
    return 440.0 * 2 ** (semis / 12 + int(name[-1]) - 4)


# --------------------------------------------------------------------------- layers
# Each layer is a dict; `at` and `len` in seconds; `gain` its share of the mix.

def tone(wave_kind, f0, f1=None, at=0.0, length=None, attack=0.004, release=0.05, gain=1.0,
         vibrato=(0, 0), sweep="exp"):
    return dict(kind="tone", wave=wave_kind, f0=f0, f1=f1 or f0, at=at, len=length,
                attack=attack, release=release, gain=gain, vibrato=vibrato, sweep=sweep)


def noise(cut0, cut1=None, at=0.0, length=None, attack=0.002, release=0.08, gain=1.0,
          tremolo=(0, 0)):
    return dict(kind="noise", f0=cut0, f1=cut1 or cut0, at=at, len=length, attack=attack,
                release=release, gain=gain, tremolo=tremolo)


def click(at=0.0, gain=0.6):
    return dict(kind="noise", f0=9000, f1=3000, at=at, len=0.006, attack=0.0005,
                release=0.004, gain=gain, tremolo=(0, 0))


def run(wave_kind, notes, step, at=0.0, hold=None, gain=1.0, release=0.06):
    """Notes one after another, each `step` seconds after the last, ringing for `hold`."""
    return [tone(wave_kind, note(n), at=at + i * step, length=hold or step * 1.6,
                 release=release, gain=gain) for i, n in enumerate(notes)]


RECIPES = {
    # the players
    "snd_Pulo": [tone("square", 300, 640, length=0.16, release=0.05, gain=0.5),
                 tone("sine", 150, 320, length=0.12, gain=0.6), click(gain=0.3)],
    "snd_Pulo_Agua": [noise(1800, 600, length=0.2, gain=0.7),
                      tone("sine", 260, 520, at=0.02, length=0.18, vibrato=(30, 0.06), gain=0.6)],
    "snd_Stomp": [tone("sine", 180, 60, length=0.13, release=0.06, gain=1.0), click(gain=0.8),
                  noise(2500, 400, length=0.08, gain=0.4)],
    "snd_Atingido": [tone("saw", 420, 160, length=0.26, vibrato=(40, 0.08), gain=0.6),
                     noise(3000, 800, length=0.12, gain=0.4), click(gain=0.5)],
    "snd_Morrer": [tone("square", 660, 110, length=0.66, vibrato=(9, 0.05), gain=0.55),
                   tone("sine", 330, 55, length=0.66, gain=0.5)],
    "snd_Jogador_Morto": [tone("triangle", 523, 98, length=0.76, vibrato=(7, 0.07), gain=0.7),
                          noise(900, 200, at=0.05, length=0.5, gain=0.2)],
    "snd_Escorregando": [noise(3500, 2500, length=0.38, attack=0.03, gain=0.7, tremolo=(25, 0.4))],
    "snd_Escorregando_Chao": [noise(1500, 1100, length=0.38, attack=0.03, gain=0.8,
                                    tremolo=(18, 0.3))],
    "snd_Entrou_Agua": [noise(2500, 500, length=0.33, gain=0.8),
                        tone("sine", 500, 180, at=0.04, length=0.25, vibrato=(25, 0.1), gain=0.5)],
    "snd_Criar_Bolha": [tone("sine", 300, 900, length=0.18, vibrato=(35, 0.08), gain=0.9),
                        click(gain=0.2)],
    "snd_Destruir_Bolha": [tone("sine", 900, 1500, length=0.08, gain=0.7), click(gain=0.7),
                           noise(6000, 2000, length=0.1, gain=0.4)],
    "snd_Vida": run("square", ["C5", "E5", "G5", "C6", "G5", "C6"], 0.09, gain=0.5)
                + run("triangle", ["C4", "G4", "C5"], 0.18, gain=0.4),
    # pickups
    "snd_Pegou_Moeda": run("square", ["B5", "E6"], 0.06, hold=0.17, gain=0.5)
                       + [tone("sine", note("E6") * 2, length=0.2, at=0.06, gain=0.15)],
    "snd_Pegou_Moeda_Invisivel": run("triangle", ["G5", "D6"], 0.06, hold=0.17, gain=0.7),
    "snd_Pegou_Todas_Moedas_Inv": run("triangle", ["C6", "E6", "G6"], 0.05, hold=0.1, gain=0.7),
    "snd_Cherry": run("triangle", ["E5", "G#5", "B5", "E6"], 0.08, gain=0.7)
                  + [tone("sine", note("E7"), at=0.24, length=0.2, gain=0.15)],
    "snd_Power_Up": run("square", ["G4", "B4", "D5", "G5", "B5", "D6"], 0.07, gain=0.45)
                    + [tone("sine", 200, 800, length=0.5, gain=0.3)],
    "snd_Poder_Cristal_Verde": [tone("saw", 900, 180, length=0.36, vibrato=(20, 0.05), gain=0.5),
                                noise(4000, 600, length=0.3, gain=0.4)],
    "snd_Pegou_Combustivel": run("triangle", ["A4", "C#5", "E5"], 0.07, gain=0.7)
                             + [noise(1200, 600, length=0.15, gain=0.2)],
    "snd_Caixa_Moedas": run("square", ["E6", "C6", "A5"], 0.06, hold=0.1, gain=0.5)
                        + [click(gain=0.5)],
    "snd_Checkpoint": run("triangle", ["D5", "A5", "D6"], 0.12, gain=0.7)
                      + [tone("sine", note("A6"), at=0.24, length=0.25, gain=0.15)],
    "snd_Passou_Fase": run("square", ["C5", "E5", "G5", "C6"], 0.11, gain=0.45)
                       + [tone("triangle", note("C5"), at=0.44, length=0.44, gain=0.4),
                          tone("triangle", note("E5"), at=0.44, length=0.44, gain=0.35),
                          tone("triangle", note("G5"), at=0.44, length=0.44, gain=0.35)],
    "snd_Perdeu_Fase": run("square", ["G4", "F#4", "F4"], 0.16, gain=0.45)
                       + [tone("triangle", note("E4"), note("D4"), at=0.48, length=0.4,
                               vibrato=(6, 0.02), gain=0.5)],
    # menus
    "snd_Confirma_Opcao": run("square", ["E5", "B5"], 0.05, hold=0.09, gain=0.5) + [click(gain=0.3)],
    "snd_Cancela_Opcao": run("square", ["B4", "E4"], 0.05, hold=0.09, gain=0.5) + [click(gain=0.3)],
    "snd_Muda_Opcao": [tone("square", note("A5"), length=0.05, release=0.02, gain=0.5),
                       click(gain=0.4)],
    "snd_Relogio": [tone("square", 1500, at=t, length=0.03, release=0.02, gain=0.5)
                    for t in (0.0, 0.25)] + [click(at=t, gain=0.5) for t in (0.0, 0.25)],
    # blocks and ground
    "snd_Caixa_Quebrada": [noise(2500, 400, length=0.3, gain=0.8), click(gain=0.8),
                           tone("square", 220, 90, length=0.12, gain=0.3)],
    "snd_Quebrando_Gelo": [noise(9000, 3000, length=0.3, gain=0.6), click(gain=0.7)]
                          + run("sine", ["E7", "B6", "G7"], 0.05, hold=0.08, gain=0.2),
    "snd_Terra_Acordou": [noise(400, 120, length=0.45, attack=0.02, gain=0.9, tremolo=(12, 0.5)),
                          tone("sine", 70, 50, length=0.45, gain=0.5)],
    "snd_Muro_Destruido": [noise(1800, 150, length=0.48, gain=0.9), click(gain=0.9),
                           tone("sine", 90, 40, length=0.35, gain=0.6)],
    "snd_Parede_Metal": [tone("square", 340, 320, length=0.28, release=0.2, gain=0.35),
                         tone("sine", 913, 900, length=0.28, release=0.2, gain=0.3),
                         click(gain=0.8)],
    "snd_Parede_Laser": [tone("saw", 1200, 300, length=0.28, vibrato=(50, 0.1), gain=0.5),
                         noise(5000, 1000, length=0.2, gain=0.3)],
    # devices and hazards
    "snd_Pulador": [tone("sine", 180, 900, length=0.32, vibrato=(22, 0.12), gain=0.8),
                    tone("triangle", 90, 450, length=0.25, gain=0.3), click(gain=0.4)],
    "snd_Cogumelo_Pulador": [tone("sine", 140, 700, length=0.32, vibrato=(16, 0.18), gain=0.8),
                             noise(800, 300, length=0.1, gain=0.3)],
    "snd_Empurrador": [noise(600, 1800, length=0.38, attack=0.05, gain=0.8),
                       tone("saw", 110, 160, length=0.38, attack=0.05, gain=0.25)],
    "snd_Empurador_Pra_Cima": [noise(700, 2400, length=0.38, attack=0.05, gain=0.8),
                               tone("saw", 130, 220, length=0.38, attack=0.05, gain=0.25)],
    "snd_Espinho_Saiu": [tone("square", 300, 700, length=0.12, release=0.04, gain=0.5),
                         click(gain=0.7)],
    "snd_Espinho_Escondeu": [tone("square", 700, 300, length=0.12, release=0.04, gain=0.5),
                             click(gain=0.5)],
    "snd_Canhao": [noise(1500, 80, length=0.48, gain=1.0), click(gain=1.0),
                   tone("sine", 120, 40, length=0.35, gain=0.8)],
    "snd_Bomba": [noise(2000, 60, length=0.78, gain=1.0), click(gain=1.0),
                  tone("sine", 90, 30, length=0.6, gain=0.8)],
    "snd_Casinha_Bomba": [noise(900, 300, length=0.12, gain=0.6), click(gain=0.5)]
                         + [tone("square", 880, at=0.15 + 0.15 * i, length=0.05, gain=0.3)
                            for i in range(4)],
    "snd_Pedra_Rolante": [noise(300, 200, length=0.58, attack=0.04, gain=0.9, tremolo=(9, 0.6)),
                          tone("sine", 55, 50, length=0.58, gain=0.5)],
    "snd_Pedra_Caindo": [noise(600, 90, length=0.58, gain=0.9), click(gain=0.7),
                         tone("sine", 80, 35, length=0.4, gain=0.6)],
    "snd_Vento": [noise(500, 900, length=0.93, attack=0.2, release=0.3, gain=0.9,
                        tremolo=(1.5, 0.5))],
    "snd_Portal": [tone("sine", 300, 1200, length=0.68, vibrato=(14, 0.05), gain=0.6),
                   tone("triangle", 450, 1800, length=0.68, vibrato=(9, 0.04), gain=0.3),
                   noise(3000, 6000, length=0.6, attack=0.1, gain=0.15)],
    "snd_Laser": [tone("square", 1800, 300, length=0.28, gain=0.5),
                  tone("saw", 900, 150, length=0.28, gain=0.3)],
    "snd_Laser2": [tone("saw", 2400, 600, length=0.28, vibrato=(60, 0.05), gain=0.5),
                   noise(8000, 2000, length=0.1, gain=0.2)],
    "snd_Bola_Fogo": [noise(3000, 700, length=0.28, attack=0.01, gain=0.8),
                      tone("triangle", 500, 200, length=0.2, gain=0.3)],
    "snd_Congelou": [tone("triangle", 1400, 2000, length=0.38, vibrato=(18, 0.05), gain=0.6),
                     noise(9000, 5000, length=0.25, gain=0.25)]
                    + run("sine", ["B6", "E7"], 0.08, hold=0.2, gain=0.2),
    # enemies
    "snd_Bichos_Caindo": [tone("saw", 400, 140, length=0.28, gain=0.5), click(gain=0.4)],
    "snd_Criador_Gosma_Rolante": [tone("sine", 220, 80, length=0.28, vibrato=(20, 0.25), gain=0.8),
                                  noise(600, 200, length=0.15, gain=0.3)],
    "snd_Morcego": [tone("square", 2300, 1900, length=0.06, gain=0.4),
                    tone("square", 2300, 1900, at=0.1, length=0.06, gain=0.4)],
    "snd_Spinner": [tone("saw", 500, 540, length=0.38, vibrato=(30, 0.08), gain=0.5),
                    noise(4000, 4000, length=0.38, gain=0.2, tremolo=(30, 0.8))],
    "snd_Tiro_Abelha": [tone("square", 1200, 700, length=0.12, gain=0.5), click(gain=0.4)],
    "snd_Beam_Chefao": [tone("saw", 110, 110, length=0.58, attack=0.05, vibrato=(8, 0.3), gain=0.5),
                        tone("square", 220, 230, length=0.58, attack=0.05, gain=0.2),
                        noise(3000, 3000, length=0.58, gain=0.15, tremolo=(16, 0.7))],
    "snd_Teleporte_Chefao": [tone("sine", 1200, 200, length=0.68, vibrato=(12, 0.06), gain=0.6),
                             noise(5000, 500, length=0.6, gain=0.25)],
    "snd_Explosao_Chefao": [noise(3000, 50, length=0.93, gain=1.0), click(gain=1.0),
                            tone("sine", 80, 25, length=0.8, gain=0.9),
                            noise(1200, 60, at=0.2, length=0.7, gain=0.6)],
    # the airplane
    "snd_Aviao_Ligar": [tone("saw", 45, 120, length=0.88, attack=0.05, vibrato=(18, 0.1), gain=0.5),
                        noise(700, 1500, length=0.88, attack=0.1, gain=0.4, tremolo=(22, 0.5))],
    "snd_Parou_Aviao": [tone("saw", 120, 40, length=0.88, vibrato=(14, 0.1), gain=0.5),
                        noise(1500, 300, length=0.88, gain=0.4, tremolo=(14, 0.5))],
    "snd_Bateu_Aviao": [noise(2500, 70, length=0.88, gain=1.0), click(gain=1.0),
                        tone("square", 300, 60, length=0.5, gain=0.3),
                        tone("sine", 90, 30, length=0.7, gain=0.7)],
    "snd_Tiro_Aviao": [tone("square", 900, 400, length=0.12, gain=0.5), click(gain=0.6),
                       noise(5000, 1500, length=0.06, gain=0.3)],
}


def wave_value(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        return 0.7 if p < 0.5 else -0.7
    if kind == "saw":
        return 2 * p - 1
    return 4 * abs(p - 0.5) - 1  # triangle


def envelope(t, length, attack, release):
    if t < 0 or t >= length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return a * r * r


def frequency(layer, u):
    f0, f1 = layer["f0"], layer["f1"]
    if layer.get("sweep") == "exp":
        return f0 * (f1 / f0) ** u
    return f0 + (f1 - f0) * u


def render_layer(layer, total, seed):
    start = int(layer["at"] * RATE)
    length = min(layer["len"] or total / RATE, total / RATE - layer["at"])
    count = max(0, int(length * RATE))
    out = [0.0] * total
    rng = random.Random(seed)
    phase, low = 0.0, 0.0
    rate_v, depth_v = layer.get("vibrato", (0, 0))
    rate_t, depth_t = layer.get("tremolo", (0, 0))
    for k in range(count):
        t = k / RATE
        u = k / max(1, count - 1)
        f = frequency(layer, u)
        if layer["kind"] == "tone":
            if depth_v:
                f *= 1 + depth_v * math.sin(2 * math.pi * rate_v * t)
            phase += f / RATE
            v = wave_value(layer["wave"], phase)
        else:
            # White noise through a one-pole low-pass whose cut-off sweeps with the layer.
            alpha = 1 - math.exp(-2 * math.pi * min(f, RATE / 2.5) / RATE)
            low += alpha * (rng.uniform(-1, 1) - low)
            v = low * (1.0 + 2.5 * (1 - alpha))  # keep dark noise as loud as bright noise
            if depth_t:
                v *= 1 - depth_t * (0.5 + 0.5 * math.sin(2 * math.pi * rate_t * t))
        out[start + k] = v * layer["gain"] * envelope(t, length, layer["attack"], layer["release"])
    return out


def mix(name, total):
    layers = RECIPES[name]
    sound = [0.0] * total
    for i, layer in enumerate(layers):
        for k, v in enumerate(render_layer(layer, total, hash_seed(name, i))):
            sound[k] += v
    return sound


def hash_seed(name, i):
    return sum((ord(ch) * 131 ** j) for j, ch in enumerate(name)) % 1000003 + i


def finish(sound):
    """Faded at both ends, brought to one loudness, its peak softly held under full scale."""
    total = len(sound)
    fade_in, fade_out = int(FADE_IN * RATE), int(FADE_OUT * RATE)
    for k in range(min(fade_in, total)):
        sound[k] *= k / fade_in
    for k in range(min(fade_out, total)):
        sound[total - 1 - k] *= k / fade_out
    rms = math.sqrt(sum(v * v for v in sound) / total) or 1.0
    gain = TARGET_RMS / rms
    return [int(round(PEAK * math.tanh(v * gain / PEAK) * 32767)) for v in sound]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="effect names to write (default: all)")
    args = parser.parse_args()
    with open(MANIFEST) as fp:
        manifest = json.load(fp)
    effects = [e for e in manifest["sounds"] if e["kind"] == "effect"]
    missing = sorted(e["name"] for e in effects if e["name"] not in RECIPES)
    if missing:
        raise SystemExit("no recipe for " + ", ".join(missing))
    for e in effects:
        if args.only and e["name"] not in args.only:
            continue
        # The effect keeps its length on the game's clock.
        total = e["frames"] * RATE // FPS
        write_wav(os.path.join(ASSETS, e["file"]), finish(mix(e["name"], total)))
        e.pop("standin", None)
    with open(MANIFEST, "w") as fp:
        fp.write('{\n  "sounds": [\n' + ",\n".join("    " + json.dumps(e) for e in manifest["sounds"])
                 + "\n  ]\n}\n")
    print("wrote %d effects" % len([e for e in effects if not args.only or e["name"] in args.only]))


if __name__ == "__main__":
    main()
