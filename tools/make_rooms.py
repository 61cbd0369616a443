#!/usr/bin/env python3
"""Writes the game's room files (Tiled 1.8 JSON maps, .tmj) under assets/rooms/.

Every room of the game gets a file with its number, size and view, so that the room registry
is complete from the start; a room whose layout is not built yet is empty (its background
colour and nothing placed). Existing files are kept, so a room laid out in Tiled is never
overwritten; --force rewrites them all except the level rooms and rm_Intro_Fase, which
tools/make_level_rooms.py writes. The opening scene rm_Cena1 is tools/make_opening_room.py's. The test room rm_Teste is always rewritten: it is
the loader's and the engine's fixture.

    tools/make_rooms.py [--force]
"""

import argparse
import glob
import json
import math
import os

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
ROOMS = os.path.join(ASSETS, "rooms")
TILE = 70
VIEW_W, VIEW_H = 1920, 1080

WORLDS = [("GreenLands", 10, "#5FA8E8"), ("Ice", 22, "#BFE6FF"), ("Mushroom", 34, "#7E57C2"),
          ("Kids", 46, "#FFE082"), ("Candy", 58, "#F8BBD0")]

# Start points of the level rooms (the room must hold them, with a view's half around them).
LEVEL_STARTS = {
    "GreenLands": [(210, 770), (210, 210), (945, 4555), (280, 1610), (420, 910), (420, 1400), (280, 490),
                   (210, 770), (560, 140), (280, 1645), (270, 790), (260, 770)],
    "Ice": [(210, 770), (210, 770), (210, 1470), (210, 770), (210, 1680), (210, 770), (420, 1680),
            (210, 2870), (210, 700), (210, 770), (280, 1680), (445, 1855)],
    "Mushroom": [(210, 1365), (1890, 10360), (210, 1750), (210, 1750), (210, 700), (210, 1750),
                 (210, 1750), (980, 9660), (210, 1750), (960, 13860), (210, 630), (210, 735)],
    "Kids": [(210, 1715), (210, 1715), (210, 735), (210, 1715), (210, 630), (210, 1540), (210, 1715),
             (210, 735), (210, 700), (210, 700), (210, 1750), (210, 805)],
    "Candy": [(210, 770), (210, 770), (210, 1750), (210, 560), (210, 560), (210, 735)] + [(210, 770)] * 6,
}

# Rooms outside the level table: name, number, size, background colour.
OTHER_ROOMS = [
    ("rm_Intro", 0, (1920, 1080), "#000000"),
    ("rm_Menu_Principal", 1, (1920, 1080), "#4FC3F7"),
    ("rm_Menu_Personagens", 2, (1920, 1080), "#81C784"),
    ("rm_Menu_Fases", 3, (1920, 1080), "#26A69A"),
    ("rm_Menu_Fases_Mundo_1", 4, (1920, 1080), "#7CB342"),
    ("rm_Menu_Fases_Mundo_2", 5, (1920, 1080), "#B3E5FC"),
    ("rm_Menu_Fases_Mundo_3", 6, (1920, 1080), "#9575CD"),
    ("rm_Menu_Fases_Mundo_4", 7, (1920, 1080), "#F48FB1"),
    ("rm_Menu_Fases_Mundo_5", 8, (1920, 1080), "#FFD54F"),
    ("rm_Intro_Fase", 9, (1920, 1080), "#000000"),
]
TEST_ROOM_NUMBER = 90


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def tiled_map(width, height, tile, number, colour, layers, tilesets=(), extra_properties=()):
    cols, rows = math.ceil(width / tile), math.ceil(height / tile)
    return {
        "compressionlevel": -1, "type": "map", "version": "1.8", "tiledversion": "1.8.2",
        "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
        "width": cols, "height": rows, "tilewidth": tile, "tileheight": tile,
        "backgroundcolor": colour,
        "nextlayerid": len(layers) + 1,
        "nextobjectid": 1 + sum(len(l.get("objects", [])) for l in layers),
        "properties": [prop("number", "int", number)] + list(extra_properties),
        "tilesets": list(tilesets), "layers": layers,
    }


def sprite_image(sprite):
    """The picture of a sprite as a room file names it (the game reads the sprite by the
    file's name; Tiled shows the picture)."""
    for manifest in sorted(glob.glob(os.path.join(ASSETS, "sprites", "*.json"))):
        with open(manifest) as fp:
            for entry in json.load(fp)["sprites"]:
                if entry["name"] == sprite:
                    return "../" + entry["files"][0]
    raise SystemExit("no sprite %s in assets/sprites/*.json" % sprite)


def sky_layer(layer_id, sprite, top=0):
    """The room's far picture, repeated across its width from `top` down."""
    return {"id": layer_id, "name": "sky", "type": "imagelayer",
            "image": sprite_image(sprite), "x": 0, "y": 0, "offsetx": 0,
            "offsety": top, "opacity": 1, "visible": True, "repeatx": True, "repeaty": False}


def write_own_room(name, data):
    """Writes a room that a tool of its own lays out whole."""
    with open(os.path.join(ROOMS, name + ".tmj"), "w") as fp:
        json.dump(data, fp, indent=1)
        fp.write("\n")
    print("wrote %s" % name)


def object_layer(layer_id, objects, name="objects"):
    return {"id": layer_id, "name": name, "type": "objectgroup", "draworder": "index", "opacity": 1,
            "visible": True, "x": 0, "y": 0, "objects": objects}


def level_size(start):
    x, y = start
    w = max(VIEW_W, math.ceil((x + VIEW_W / 2) / TILE) * TILE)
    h = max(VIEW_H, math.ceil((y + VIEW_H / 2) / TILE) * TILE)
    return math.ceil(w / TILE) * TILE, math.ceil(h / TILE) * TILE


def has_course(path):
    """True for a room that tools/make_level_rooms.py gave a course; that tool rewrites it."""
    try:
        with open(path) as fp:
            return any(l.get("name") == "course" for l in json.load(fp).get("layers", []))
    except (OSError, ValueError):
        return False


def write(name, data, force):
    path = os.path.join(ROOMS, name + ".tmj")
    if os.path.exists(path) and (not force or has_course(path)):
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fp:
        json.dump(data, fp, indent=1)
        fp.write("\n")
    return True


def empty_rooms(force):
    made = 0
    for world, first, colour in WORLDS:
        for level, start in enumerate(LEVEL_STARTS[world]):
            w, h = level_size(start)
            data = tiled_map(w, h, TILE, first + level, colour, [object_layer(1, [])])
            made += write("rm_Fase_%s_%d" % (world, level + 1), data, force)
    for name, number, (w, h), colour in OTHER_ROOMS:
        tile = 60 if w % 70 else 70
        made += write(name, tiled_map(w, h, tile, number, colour, [object_layer(1, [])]), force)
    return made


class Objects:
    def __init__(self):
        self.items = []

    def add(self, kind, x, y, w=0, h=0, name="", properties=(), **extra):
        obj = {"id": len(self.items) + 1, "name": name, "type": kind, "x": x, "y": y, "width": w,
               "height": h, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            obj["point"] = True
        if properties:
            obj["properties"] = list(properties)
        obj.update(extra)
        self.items.append(obj)
        return obj


def test_room():
    """A floor, walls, a 45-degree slope up and down, a one-way platform, a ladder, a pool.

    The platform is low enough for a held jump from the floor to land on it and a tapped one to
    fall back; the pool goes 70 pixels below the floor, deep enough to sink under its surface;
    the pool's edge and the room's walls are high enough to slide down and jump off.
    """
    cols, rows = 28, 16
    w, h = cols * TILE, rows * TILE
    o = Objects()
    o.add("Bloqueio_Reto", 0, 980, 1470, 140, name="floor")
    o.add("Bloqueio_Reto", 1470, 1050, w - 70 - 1470, 70, name="pool floor")
    o.add("Bloqueio_Reto_Vertical", 0, 0, 70, 980, name="left wall")
    o.add("Bloqueio_Reto_Vertical", w - 70, 0, 70, h, name="right wall")
    o.add("Bloqueio_Angular", 350, 910, 70, 70, name="slope up")
    o.add("Bloqueio_Reto", 420, 910, 210, 70, name="hill top")
    o.add("Bloqueio_Angular", 630, 910, 70, 70, name="slope down", properties=[prop("xscale", "float", -1)])
    o.add("Bloqueio_Reto_Atravessavel", 840, 800, 280, 20, name="one-way platform")
    o.add("Escada", 1190, 560, 70, 420, name="ladder")
    o.add("Bloqueio_Reto_Atravessavel", 1120, 560, 210, 20, name="ladder top")
    o.add("Bloqueio_Reto", 1400, 770, 70, 210, name="pool edge")
    o.add("Nadando", 1470, 770, w - 70 - 1470, 70, name="water")
    o.add("Arvore", 210, 980, name="tree")
    o.add("Items_Ambiente_Caverna", 1540, 420, name="drifting rock",
          properties=[prop("path", "string", "drift"), prop("path_end", "string", "reverse"),
                      prop("path_speed", "float", 2), prop("timer_3_seconds", "float", 2)])
    o.add("", 1540, 420, name="drift", polyline=[{"x": 0, "y": 0}, {"x": 280, "y": 0}, {"x": 280, "y": 140}])
    tileset = {"firstgid": 1, "name": "spr_Tileset_0", "image": sprite_image("spr_Tileset_0"),
               "imagewidth": 740, "imageheight": 444, "tilewidth": 70, "tileheight": 70,
               "margin": 2, "spacing": 4, "columns": 10, "tilecount": 60}
    data = [0] * (cols * rows)
    for c in range(3, 9):  # a grassy ledge drawn behind the level
        data[3 * cols + c] = 1 + c
        data[4 * cols + c] = 11 + c
    tiles = {"id": 1, "name": "background tiles", "type": "tilelayer", "width": cols, "height": rows,
             "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data,
             "properties": [prop("depth", "float", 1000000)]}
    sky = sky_layer(2, "spr_Fundo_0")
    layers = [sky, tiles, object_layer(3, o.items)]
    return tiled_map(w, h, TILE, TEST_ROOM_NUMBER, "#202840", layers, [tileset])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--force", action="store_true", help="rewrite rooms that exist")
    args = parser.parse_args()
    made = empty_rooms(args.force)
    write("rm_Teste", test_room(), True)
    print("wrote %d empty rooms and rm_Teste" % made)


if __name__ == "__main__":
    main()
