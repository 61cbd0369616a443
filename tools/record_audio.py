#!/usr/bin/env python3
"""Records what the game plays and tells whether music and effects are both heard, unclipped.

Runs the game in a window on the offscreen video driver with SDL's disk audio driver, playing
an input script (by default the boot, the menus and GreenLands 1 played to its end), so that
the real mixer, the sound font and the effects go into a raw file exactly as a sound card would
get them. Then reads the recording beside the game's own list of the effects it started (the
dump), and prints: the recording's peak and how many samples clipped, the music's loudness
where no effect plays, and each effect's loudness over the music in the tenth of a second
after it starts.

    tools/record_audio.py [--script FILE] [--frames N] [--out FILE.raw]
"""

import argparse
import audioop
import json
import math
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE, CHANNELS, WIDTH = 44100, 2, 2  # the mixer's format: 16-bit stereo at 44100 Hz
FPS = 60


def db(v):
    return 20 * math.log10(v / 32768) if v > 0 else -120.0


def record(script, frames, out, dump):
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=out,
               SDL_VIDEODRIVER="offscreen")
    with tempfile.TemporaryDirectory() as save:
        subprocess.run([os.path.join(ROOT, "build", "cerejeira"), "--save-dir", save,
                        "--frames", str(frames), "--input", script, "--dump", dump],
                       env=env, check=True)


def window(raw, start_s, length_s):
    a = int(start_s * RATE) * CHANNELS * WIDTH
    b = a + int(length_s * RATE) * CHANNELS * WIDTH
    return raw[a:b]


def envelope(raw, step=0.01):
    """RMS of every `step` seconds of the recording."""
    size = int(step * RATE) * CHANNELS * WIDTH
    return [audioop.rms(raw[i:i + size], WIDTH) for i in range(0, len(raw), size)]


def clusters(sounds):
    """The effects in runs with less than a second between one and the next."""
    runs = []
    for snd in sounds:
        if runs and snd["frame"] - runs[-1][-1]["frame"] < FPS:
            runs[-1].append(snd)
        else:
            runs.append([snd])
    return runs


def lags(raw, sounds):
    """Where each effect's frame falls in the recording. The audio device runs on while the game
    stops to enter a room (decoding its art), so the frames fall later and later behind the
    sound: each run of effects takes the lag, no smaller than the run before's and at most
    a second more, that lines their starts up with the loudest rises of the recording."""
    env = envelope(raw)
    found = {}
    low, high = 0, 400
    for run in clusters(sounds):
        starts = [int(snd["frame"] / FPS * 100) for snd in run]

        def onset(lag):
            return sum(env[i + lag] - env[max(0, i + lag - 5)] for i in starts
                       if i + lag < len(env))

        lag = max(range(low, high), key=onset)
        for snd in run:
            found[id(snd)] = lag / 100.0
        low, high = lag, lag + 100
    return found


def report(raw, dump):
    with open(dump) as fp:
        sounds = json.load(fp)["sounds"]
    lag = lags(raw, sounds)
    peak = audioop.max(raw, WIDTH)
    clipped = sum(1 for i in range(0, len(raw), WIDTH)
                  if abs(int.from_bytes(raw[i:i + WIDTH], "little", signed=True)) >= 32767)
    print("recorded %.1f s: peak %.1f dBFS, %d samples clipped"
          % (len(raw) / (RATE * CHANNELS * WIDTH), db(peak), clipped))
    effect_seconds = [lag[id(s)] + s["frame"] / FPS for s in sounds]
    quiet = [t / 10 for t in range(int(len(raw) / (RATE * CHANNELS * WIDTH) * 10))
             if all(abs(t / 10 - e) > 1.0 for e in effect_seconds)]
    music = [audioop.rms(window(raw, t, 0.1), WIDTH) for t in quiet]
    music = [m for m in music if m > 0]
    if music:
        print("music alone: %.1f dBFS RMS over %d tenths of a second"
              % (db(sum(music) / len(music)), len(music)))
    for s in sounds:
        at = lag[id(s)] + s["frame"] / FPS
        w = window(raw, at, 0.1)
        if w:
            print("frame %4d (%5.2f s) %-28s %.1f dBFS RMS" % (s["frame"], at, s["name"],
                                                              db(audioop.rms(w, WIDTH))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--script", default=os.path.join(
        ROOT, "tests", "replays", "boot_to_greenlands_1_cleared.moves"))
    parser.add_argument("--frames", type=int, default=760)
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "cerejeira.raw"))
    args = parser.parse_args()
    dump = args.out + ".json"
    record(args.script, args.frames, args.out, dump)
    with open(args.out, "rb") as fp:
        report(fp.read(), dump)


if __name__ == "__main__":
    main()
