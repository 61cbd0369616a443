#!/usr/bin/env python3
"""Plays random input over every room of the game, headless, and counts what went wrong.

Each run starts one room with one to four players taking part, a random platform and seed,
and an input script of random key presses of the three keyboard players, gamepads plugged in,
pressed, pushed and pulled out, and fingers (or the mouse) pressed, dragged and lifted. The
runs go round the rooms until the frames asked for have been played. A run that exits other
than 0, dies of a signal or writes a sanitizer report is a fault; its script and command line
are kept under the report folder so that it can be played again.

    tools/soak.py --binary build-asan/cerejeira --frames 1000000 --jobs 4
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The keys of the three keyboard players and the keys every player shares.
KEYS = ("W A S D G T Y H E X Q Z F1 Up Left Down Right Space Ctrl P Shift O F2 "
        "Numpad8 Numpad4 Numpad5 Numpad6 Numpad1 Numpad3 Numpad2 Numpad0 Numpad9 Numpad7 F3 "
        "F4 F5 F6 F7 F8 F9 F10 F11 F12 Backspace Enter Escape Tab").split()
BUTTONS = ("a b x y start back leftshoulder rightshoulder dpup dpdown dpleft dpright").split()
AXES = ("leftx lefty triggerleft triggerright").split()
PADS = 8
FINGERS = 5
SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


def rooms():
    names = []
    for dirpath, _, files in os.walk(os.path.join(ROOT, "assets", "rooms")):
        names += [f[:-4] for f in files if f.endswith(".tmj")]
    return sorted(names)


def script(rng, frames):
    """Random events, a few a frame at most, with what is held let go again."""
    lines, held, pads, fingers = [], set(), set(), {}
    for frame in range(frames):
        for _ in range(rng.choice((0, 0, 0, 1, 1, 2, 4))):
            kind = rng.random()
            if kind < 0.45:
                key = rng.choice(KEYS)
                lines.append(f"{frame} key {'up' if key in held else 'down'} {key}")
                held ^= {key}
            elif kind < 0.75:
                pad = rng.randrange(PADS)
                if pad not in pads or rng.random() < 0.03:
                    lines.append(f"{frame} pad {pad} {'disconnect' if pad in pads else 'connect'}")
                    pads ^= {pad}
                elif rng.random() < 0.6:
                    button = rng.choice(BUTTONS)
                    lines.append(f"{frame} pad {pad} button {button} {rng.choice(('down', 'up'))}")
                else:
                    value = rng.choice((-1, 0, 1, round(rng.uniform(-1, 1), 3)))
                    lines.append(f"{frame} pad {pad} axis {rng.choice(AXES)} {value}")
            else:
                finger = rng.choice((0, 0, 0, rng.randrange(FINGERS)))
                x, y = round(rng.uniform(0, 1920), 1), round(rng.uniform(0, 1080), 1)
                if finger in fingers:
                    action = "up" if rng.random() < 0.3 else "move"
                else:
                    action = "down"
                lines.append(f"{frame} pointer {action} {x} {y}" + (f" {finger}" if finger else ""))
                if action == "up":
                    fingers.pop(finger)
                else:
                    fingers[finger] = (x, y)
    return "\n".join(lines) + "\n"


def one_run(binary, room, frames, seed, report):
    rng = random.Random(seed)
    players = rng.sample(range(4), rng.randint(1, 4))
    platform = rng.choice(("desktop", "desktop", "phone", "console"))
    work = tempfile.mkdtemp(prefix="cerejeira-soak-")
    try:
        moves = os.path.join(work, "moves.txt")
        with open(moves, "w") as f:
            f.write(script(rng, frames))
        dump = os.path.join(work, "dump.json")
        args = [binary, "--headless", "--room", room, "--frames", str(frames), "--seed",
                str(seed), "--platform", platform, "--save-dir", work, "--input", moves,
                "--dump", dump]
        for p in players:
            args += ["--set", f"jogador[{p}]=1"]
        done = subprocess.run(args, capture_output=True, text=True, errors="replace")
        sanitizer = bool(SANITIZER.search(done.stderr))
        crashed = done.returncode != 0
        # The frames the game ran: fewer than asked when it left (the main menu's Exit).
        ran = 0
        if os.path.exists(dump):
            with open(dump) as f:
                ran = json.load(f).get("frame", 0)
        if crashed or sanitizer:
            keep = os.path.join(report, f"{room}-{seed}")
            os.makedirs(keep, exist_ok=True)
            shutil.copy(moves, keep)
            args[args.index("--input") + 1] = os.path.join(keep, "moves.txt")
            args[args.index("--save-dir") + 1] = "\"$(mktemp -d)\""
            args[args.index("--dump") + 1] = "-"
            with open(os.path.join(keep, "command.sh"), "w") as f:
                f.write(" ".join(shlex.quote(a) if not a.startswith('"$') else a for a in args))
                f.write("\n")
            with open(os.path.join(keep, "stderr.txt"), "w") as f:
                f.write(done.stderr)
        return ran, crashed, sanitizer, room, done.returncode, done.stderr.strip()[-300:]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", required=True)
    ap.add_argument("--frames", type=int, default=20000, help="frames to play in all")
    ap.add_argument("--per-run", type=int, default=600, help="frames of one run")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--report", default=os.path.join(ROOT, "build-asan", "soak"))
    a = ap.parse_args()
    os.makedirs(a.report, exist_ok=True)
    all_rooms = rooms()
    runs = max(1, -(-a.frames // a.per_run))
    played = crashes = reports = 0
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        futures = [pool.submit(one_run, a.binary, all_rooms[i % len(all_rooms)], a.per_run,
                               a.seed * 1000003 + i, a.report) for i in range(runs)]
        for n, fut in enumerate(concurrent.futures.as_completed(futures), 1):
            frames, crashed, sanitizer, room, code, tail = fut.result()
            played += frames
            crashes += crashed
            reports += sanitizer
            if crashed or sanitizer:
                print(f"soak: {room}: exit {code}{', sanitizer report' if sanitizer else ''}: "
                      f"{tail.splitlines()[-1] if tail else ''}", flush=True)
            if n % 50 == 0:
                print(f"soak: {n}/{runs} runs, {played} frames", flush=True)
    print(f"soak: {played} frames run (of {runs * a.per_run} asked) in {runs} runs over "
          f"{len(all_rooms)} rooms; "
          f"{crashes} crashed or failed, {reports} with sanitizer reports"
          + (f" (kept in {a.report})" if crashes or reports else ""))
    return 1 if crashes or reports else 0


if __name__ == "__main__":
    sys.exit(main())
