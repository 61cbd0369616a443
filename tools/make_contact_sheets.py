#!/usr/bin/env python3
"""Writes docs/art/<family>.png: every frame of every sprite of a manifest, one sprite a row
in manifest order, drawn on a neutral grey and on each world's level background
(GreenLands, Ice, Mushroom, Candy, Kids, left to right).

The pictures are rasterised by the same SDL2_image (nanosvg) the game draws with, through
ctypes, so a sheet shows exactly what a player sees, limits of the SVG reader included.
Nothing beyond the build's own libraries is needed. Run from anywhere:

    tools/make_contact_sheets.py [FAMILY ...]     (default: every manifest)
"""

import ctypes
import ctypes.util
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ROOT, "docs", "art")

# Each world's level background, as tools/make_level_rooms.py gives them.
WORLD_BACKGROUNDS = ["spr_Fundo_7", "spr_Fundo_15", "spr_Fundo_14", "spr_Fundo_12", "spr_Fundo_13"]
NEUTRAL = (128, 128, 132)
ROW_H, MAX_STRIP_W, PAD = 96, 420, 8


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


def load_libraries():
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2") or "libSDL2-2.0.so.0")
    img = ctypes.CDLL(ctypes.util.find_library("SDL2_image") or "libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.POINTER(Surface)
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_uint32]
    sdl.SDL_MapRGBA.restype = ctypes.c_uint32
    sdl.SDL_MapRGBA.argtypes = [ctypes.c_void_p] + [ctypes.c_uint8] * 4
    sdl.SDL_FillRect.argtypes = [ctypes.POINTER(Surface), ctypes.POINTER(Rect), ctypes.c_uint32]
    sdl.SDL_UpperBlit.argtypes = [ctypes.POINTER(Surface), ctypes.POINTER(Rect), ctypes.POINTER(Surface),
                                  ctypes.POINTER(Rect)]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    img.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [ctypes.POINTER(Surface), ctypes.c_char_p]
    return sdl, img


SDL, IMG = load_libraries()
RGBA32 = 376840196  # SDL_PIXELFORMAT_ABGR8888, byte order R G B A on little-endian machines


def rasterise(rel_file, w, h):
    rw = SDL.SDL_RWFromFile(os.path.join(ASSETS, rel_file).encode(), b"rb")
    s = IMG.IMG_LoadSizedSVG_RW(rw, max(1, int(w)), max(1, int(h)))
    if not s:
        raise SystemExit("%s: %s" % (rel_file, SDL.SDL_GetError().decode()))
    return s


def blit(src, dst, x, y, sx=0, sy=0, w=None, h=None):
    sr = Rect(sx, sy, w if w is not None else src.contents.w, h if h is not None else src.contents.h)
    SDL.SDL_UpperBlit(src, ctypes.byref(sr), dst, ctypes.byref(Rect(int(x), int(y), 0, 0)))


def manifests():
    sprites = {}
    families = {}
    folder = os.path.join(ASSETS, "sprites")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name)) as fp:
                data = json.load(fp)
            families[name[:-5]] = data["sprites"]
            for e in data["sprites"]:
                sprites[e["name"]] = e
    return families, sprites


def sheet(family, entries, sprites):
    rows = []
    for e in entries:
        w, h = e["size"]
        n = e.get("frames", 1)
        scale = min(1.0, (ROW_H - PAD) / h, MAX_STRIP_W / float(w * n))
        rows.append((e, max(1, round(w * n * scale)), max(1, round(h * scale)), scale))
    col_w = max(r[1] for r in rows) + 2 * PAD
    height = sum(r[2] + PAD for r in rows) + PAD
    columns = 1 + len(WORLD_BACKGROUNDS)
    out = SDL.SDL_CreateRGBSurfaceWithFormat(0, col_w * columns, height, 32, RGBA32)
    fmt = out.contents.format
    SDL.SDL_FillRect(out, ctypes.byref(Rect(0, 0, col_w, height)), SDL.SDL_MapRGBA(fmt, *NEUTRAL, 255))
    for k, bg_name in enumerate(WORLD_BACKGROUNDS):
        bg = sprites[bg_name]
        bw = col_w
        bh = round(bw * bg["size"][1] / bg["size"][0])
        picture = rasterise(bg["files"][0], bw, bh)
        y = 0
        band = 0
        while y < height:
            # Each row sees another band of the world's picture: sky, far shapes and ground.
            sy = (band * 97) % max(1, bh - ROW_H)
            blit(picture, out, col_w * (k + 1), y, 0, sy, bw, min(ROW_H, height - y))
            y += ROW_H
            band += 1
        SDL.SDL_FreeSurface(picture)
    y = PAD
    for e, sw, sh, scale in rows:
        # A sprite is one strip of its frames or one file a frame.
        files = e["files"]
        fw = sw if len(files) == 1 else max(1, round(sw / len(files)))
        for k, rel in enumerate(files):
            picture = rasterise(rel, fw, sh)
            for c in range(columns):
                blit(picture, out, col_w * c + PAD + k * fw, y)
            SDL.SDL_FreeSurface(picture)
        y += sh + PAD
    os.makedirs(OUT, exist_ok=True)
    target = os.path.join(OUT, family + ".png")
    IMG.IMG_SavePNG(out, target.encode())
    SDL.SDL_FreeSurface(out)
    print(os.path.relpath(target, ROOT))


def main():
    families, sprites = manifests()
    wanted = sys.argv[1:] or sorted(families)
    for family in wanted:
        if family not in families:
            raise SystemExit("no manifest %s.json" % family)
        sheet(family, families[family], sprites)


if __name__ == "__main__":
    main()
