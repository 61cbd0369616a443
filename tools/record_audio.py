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


def start_lag(raw, sounds):
    """Where frame 0 falls in the recording: the audio device opens before the first frame is
    shown, so the lag that lines the effects' starts up with the loudest moments is taken."""
    env = envelope(raw)
    starts = [int(s["frame"] / FPS * 100) for s in sounds]

    def onset(lag):
        return sum(env[i + lag] - env[max(0, i + lag - 5)] for i in starts if i + lag < len(env))

    return max(range(0, 400), key=onset) / 100.0


def report(raw, dump):
    with open(dump) as fp:
        sounds = json.load(fp)["sounds"]
    lag = start_lag(raw, sounds)
    print("frame 0 at %.2f s of the recording" % lag)
    peak = audioop.max(raw, WIDTH)
    clipped = sum(1 for i in range(0, len(raw), WIDTH)
                  if abs(int.from_bytes(raw[i:i + WIDTH], "little", signed=True)) >= 32767)
    print("recorded %.1f s: peak %.1f dBFS, %d samples clipped"
          % (len(raw) / (RATE * CHANNELS * WIDTH), db(peak), clipped))
    effect_seconds = [lag + s["frame"] / FPS for s in sounds]
    quiet = [t / 10 for t in range(int(len(raw) / (RATE * CHANNELS * WIDTH) * 10))
             if all(abs(t / 10 - e) > 1.0 for e in effect_seconds)]
    music = [audioop.rms(window(raw, t, 0.1), WIDTH) for t in quiet]
    music = [m for m in music if m > 0]
    if music:
        print("music alone: %.1f dBFS RMS over %d tenths of a second"
              % (db(sum(music) / len(music)), len(music)))
    for s in sounds:
        w = window(raw, lag + s["frame"] / FPS, 0.1)
        if w:
            print("frame %4d %-28s %.1f dBFS RMS" % (s["frame"], s["name"],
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
