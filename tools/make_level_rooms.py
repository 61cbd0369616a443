#!/usr/bin/env python3
"""Writes the sixty level rooms and the level-entry room rm_Intro_Fase under assets/rooms/.

Until a level is laid out for real, its room holds a short course of its own, sized for its
start points: a floor with a pit, a few platforms and a block to jump, walls at both ends,
a checkpoint, the level controller, the camera and the end marker, and along it the coins,
the three cherries, the blocks, the snails and the world's own ground that
tools/level_objects.py places; an Ice course runs longer, over a second, wide pit. The rooms
that the game's start code gives something special get it here too: the scrolling camera rail
of rm_Fase_GreenLands_3, the (not started) rail of rm_Fase_GreenLands_11, the start line and
the fire wall of the final chase rm_Fase_GreenLands_12 and the loading cover of rm_Fase_Ice_10.

A room file that does not carry this generator's mark (a room laid out in Tiled) is never
overwritten; --force rewrites them all.

    tools/make_level_rooms.py [--force]
"""

import argparse
import json
import math
import os

from level_features import RoomInfo, features_of, rooms_made_elsewhere
from level_objects import (HIGH_LEDGE, HIGH_LEDGE_FROM_LOW, ICE_PIT, ICE_PIT_W, ICE_STRETCH,
                           ICE_STRETCH_FROM_PIT, LOW_LEDGE, STEP_BLOCK, Landmarks,
                           course_objects)
from make_rooms import ROOMS, TILE, object_layer, prop, sprite_image, tiled_map

VIEW_W, VIEW_H = 1920, 1080
MARK = "course"  # the name of the object layer this generator writes
FEET = 45  # a player's feet below its origin
COURSE = 3640  # the course's length after the start points
WALL = 16 * TILE  # the end walls: higher than any jump

# Each world's own ground (top tile, body tile, plank), drawn by tools/art/ground_worlds.py;
# the Ice world's blocks are ice already.
GROUND = {world: ("spr_Chao_%s_Topo" % world, "spr_Chao_%s" % world, "spr_Prancha_%s" % world)
          for world in ("GreenLands", "Mushroom", "Kids", "Candy")}

# World word, first room number, background sprite, sky colour, ground of ice. The sky colour is
# the top of the background picture, so that a view higher than the picture shows more sky.
WORLDS = [
    ("GreenLands", 10, "spr_Fundo_7", "#B23453", False),
    ("Ice", 22, "spr_Fundo_15", "#B25D34", True),
    ("Mushroom", 34, "spr_Fundo_14", "#B23472", False),
    ("Kids", 46, "spr_Fundo_13", "#8A34B2", False),
    ("Candy", 58, "spr_Fundo_12", "#3445B2", False),
]


def all_slots(x, y):
    return [(x, y)] * 4


def side_by_side(x, y, step):
    return [(x + step * i, y) for i in range(4)]


# The start point of each player slot, level by level.
STARTS = {
    "GreenLands": [all_slots(210, 770), all_slots(210, 210), side_by_side(420, 4555, 175),
                   all_slots(280, 1610), all_slots(420, 910), all_slots(420, 1400),
                   all_slots(280, 490), all_slots(210, 770), all_slots(560, 140),
                   all_slots(280, 1645), side_by_side(240, 790, 10), all_slots(260, 770)],
    "Ice": [all_slots(210, 770), all_slots(210, 770), all_slots(210, 1470), all_slots(210, 770),
            all_slots(210, 1680), all_slots(210, 770), all_slots(420, 1680), all_slots(210, 2870),
            all_slots(210, 700), all_slots(210, 770), all_slots(280, 1680),
            side_by_side(385, 1855, 20)],
    "Mushroom": [all_slots(210, 1365), all_slots(1890, 10360), all_slots(210, 1750),
                 all_slots(210, 1750), all_slots(210, 700), all_slots(210, 1750),
                 all_slots(210, 1750), all_slots(980, 9660), all_slots(210, 1750),
                 all_slots(960, 13580), all_slots(210, 630), all_slots(210, 735)],
    "Kids": [all_slots(210, 1715), all_slots(210, 1715), all_slots(210, 735),
             all_slots(210, 1715), all_slots(210, 630), all_slots(210, 1540),
             all_slots(210, 1715), all_slots(210, 735), all_slots(210, 700), all_slots(210, 700),
             all_slots(210, 1750), all_slots(210, 805)],
    "Candy": [all_slots(210, 770), all_slots(210, 770), all_slots(210, 1750),
              all_slots(210, 560), all_slots(210, 560), all_slots(210, 735)]
             + [all_slots(210, 770)] * 6,
}


# The music index of each level, which tells the feature modules what kind of place it is
# (9 the cave, 10 the snow, 11 the night...).
MUSIC = {
    "GreenLands": [0, 1, 3, 0, 9, 0, 3, 1, 3, 0, 4, 6],
    "Ice": [10, 2, 3, 10, 3, 11, 3, 1, 2, 9, 10, 4],
    "Mushroom": [16, 17, 16, 17, 3, 11, 0, 16, 17, 3, 16, 4],
    "Kids": [0, 1, 3, 0, 9, 11, 16, 0, 10, 3, 17, 2],
    "Candy": [18, 0, 0, 18, 18, 18] + [18] * 6,
}


def up_to_tile(v):
    return int(math.ceil(v / TILE) * TILE)


class Course:
    """The objects of one room, in placement order."""

    def __init__(self, ice, ground=None):
        self.items = []
        self.solid = "Bloqueio_Reto_Gelo" if ice else "Bloqueio_Reto"
        self.oneway = "Bloqueio_Reto_Atravessavel_Gelo" if ice else "Bloqueio_Reto_Atravessavel"
        self.ground = ground  # the world's (top, body, plank) sprites, or None for the blocks' own

    def add(self, kind, x, y, w=0, h=0, name="", properties=(), **extra):
        obj = {"id": len(self.items) + 1, "name": name, "type": kind, "x": x, "y": y,
               "width": w, "height": h, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            obj["point"] = True
        if properties:
            obj["properties"] = list(properties)
        obj.update(extra)
        self.items.append(obj)

    def block(self, x, y, w, h, name):
        """Solid ground as whole tiles, so that it looks like ground and not a stretched one."""
        for ty in range(int(y), int(y + h), TILE):
            for tx in range(int(x), int(x + w), TILE):
                self.add(self.solid, tx, ty, TILE, TILE, name=name)

    def platform(self, x, y, w, name):
        self.add(self.oneway, x, y, w, 20, name=name)

    def dress(self):
        """Gives the ground tiles and planks the world's own look once everything is placed:
        a tile with no ground tile right above it shows the top, the others the body. Only the
        sprite changes; the pictures have the blocks' size, origin and box."""
        if not self.ground:
            return
        top, body, plank = self.ground
        tiles = [o for o in self.items
                 if o["type"] == self.solid and o["width"] == TILE and o["height"] == TILE]
        at = {(o["x"], o["y"]) for o in tiles}
        tiles = {id(o) for o in tiles}
        for o in self.items:
            if "properties" in o and any(p["name"] == "sprite_index" for p in o["properties"]):
                continue
            if id(o) in tiles:
                sprite = body if (o["x"], o["y"] - TILE) in at else top
            elif o["type"] == self.oneway:
                sprite = plank
            else:
                continue
            o.setdefault("properties", []).append(prop("sprite_index", "string", sprite))


def floor_pieces(c, floor, width, height, gaps):
    """The floor from wall to wall, open at each (left edge, width) gap."""
    names = ["floor", "floor after the pit", "floor after the wide pit"]
    x = 0
    for i, (left, w) in enumerate(gaps + [(width, 0)]):
        c.block(x, floor, left - x, height - floor, names[i] if i < len(names) else "floor")
        x = left + w


def course_room(world, level, starts, ice):
    name = "rm_Fase_%s_%d" % (world, level + 1)
    first_x = min(x for x, _ in starts)
    last_x = max(x for x, _ in starts)
    start_y = starts[0][1]
    floor = up_to_tile(start_y + FEET)
    chase = name == "rm_Fase_GreenLands_12"
    stretch = ICE_STRETCH if ice and not chase else 0
    world_index = [w[0] for w in WORLDS].index(world)
    number = WORLDS[world_index][1] + level
    room = RoomInfo(name, world, level, number, MUSIC[world][level], (last_x, start_y))
    features = features_of(room)
    extra = sum(f.width for f in features)
    width = max(up_to_tile(VIEW_W), up_to_tile(last_x + COURSE) + stretch + extra)
    height = max(up_to_tile(VIEW_H), floor + 3 * TILE)
    c = Course(ice, GROUND.get(world))

    controller = []
    if name == "rm_Fase_Ice_10":
        controller = [prop("carregando_fase", "int", 1), prop("timer_11", "int", 2)]
    c.add("Controle_Fase", 0, 0, name="level controller", properties=controller)
    c.add("View", 0, 0, name="camera")

    pit_x = up_to_tile(last_x + 1260)
    pit = None if chase else pit_x
    stretch_x = pit_x + ICE_STRETCH_FROM_PIT if stretch else 0
    gaps = [] if pit is None else [(pit, 3 * TILE)]
    if stretch:
        gaps.append((stretch_x + ICE_PIT, ICE_PIT_W))
    # The feature stretches follow the world's own, one after another.
    feature_x = (stretch_x + ICE_STRETCH) if stretch else pit_x + ICE_STRETCH_FROM_PIT
    starts_at = []
    for f in features:
        starts_at.append(feature_x)
        gaps.extend((feature_x + left, w) for left, w in f.gaps)
        feature_x += f.width
    floor_pieces(c, floor, width, height, sorted(gaps))
    wall_top = max(0, floor - WALL)
    c.block(0, wall_top, TILE, floor - wall_top, "left wall")
    c.block(width - TILE, wall_top, TILE, floor - wall_top, "right wall")

    x0 = up_to_tile(first_x + 490)
    c.platform(x0, floor - LOW_LEDGE, 280, "low ledge")
    c.platform(x0 + HIGH_LEDGE_FROM_LOW, floor - HIGH_LEDGE, 210, "high ledge")
    if not chase:
        c.block(pit + 8 * TILE, floor - STEP_BLOCK, 2 * TILE, STEP_BLOCK, "block to jump")
        c.add("Checkpoint", pit + 14 * TILE, floor, name="checkpoint")
        c.platform(pit + 20 * TILE, floor - 245, 350, "ledge before the end")
    end_x = width - 6 * TILE
    # The chase has no pit: its objects stand where the pit would be.
    course_objects(c, number, level, Landmarks(floor, last_x, x0, pit_x, not chase, end_x,
                                               world, stretch_x))
    room.landmarks = Landmarks(floor, last_x, x0, pit_x,
                               pit is not None, end_x, world, stretch_x)
    room.width, room.height = width, height
    for f, x in zip(features, starts_at):
        f.place(c, x, floor, room)

    if name == "rm_Fase_GreenLands_3":
        rail_y = floor - 400
        c.add("", 0, 0, name="camera rail",
              polyline=[{"x": VIEW_W / 2, "y": rail_y}, {"x": width - VIEW_W / 2, "y": rail_y}])
        c.add("View_Path", VIEW_W / 2, rail_y, name="scrolling camera",
              properties=[prop("follow_view", "bool", True), prop("path", "string", "camera rail"),
                          prop("path_speed", "float", 3), prop("path_end", "string", "stop")])
    if chase:
        c.add("Controle_Fase_Musica", 0, 0, name="fire wall")
        c.add("Musica", last_x + 4 * TILE, 0, name="start line")

    c.add("Final_Fase", end_x, floor - 1, name="end")

    view_x = min(max(first_x - VIEW_W / 2, 0), width - VIEW_W)
    view_y = min(max(start_y - VIEW_H / 2, 0), height - VIEW_H)
    layers = []
    for name_of, sprite, top in ([("sky", WORLDS[world_index][2], max(0, floor - VIEW_H))] +
                                 [("background %d" % k, sprite, top)
                                  for k, (sprite, top) in enumerate(room.backgrounds, start=1)]):
        layers.append({"id": len(layers) + 1, "name": name_of, "type": "imagelayer",
                       "image": sprite_image(sprite), "x": 0, "y": 0,
                       "offsetx": 0, "offsety": top, "opacity": 1, "visible": True,
                       "repeatx": True, "repeaty": False})
    c.dress()
    layers.append(object_layer(len(layers) + 1, c.items, name=MARK))
    data = tiled_map(width, height, TILE, number, WORLDS[world_index][3], layers,
                     extra_properties=[prop("view_x", "float", view_x),
                                       prop("view_y", "float", view_y)])
    return name, data


def entry_room():
    tile = 60
    backgrounds = []
    for layer_id, (sprite, depth) in enumerate([("spr_Fundo_13", 10000001),
                                                 ("spr_Fundo_8", 10000000)], start=1):
        backgrounds.append({"id": layer_id, "name": "background %d" % layer_id,
                            "type": "imagelayer",
                            "image": sprite_image(sprite), "x": 0, "y": 0,
                            "offsetx": 0, "offsety": 0, "opacity": 1, "visible": True,
                            "repeatx": True, "repeaty": False,
                            "properties": [prop("depth", "float", depth)]})
    c = Course(False)
    c.add("Intro_Fase", 0, 0, name="level name")
    layers = backgrounds + [object_layer(3, c.items, name=MARK)]
    return "rm_Intro_Fase", tiled_map(VIEW_W, VIEW_H, tile, 9, "#000000", layers)


def generated(path):
    """True if the file is missing or was written by this generator."""
    if not os.path.exists(path):
        return True
    try:
        with open(path) as fp:
            data = json.load(fp)
    except (OSError, ValueError):
        return False
    layers = data.get("layers", [])
    objects = [o for l in layers for o in l.get("objects", [])]
    return not objects or any(l.get("name") == MARK for l in layers)


def write(name, data, force):
    path = os.path.join(ROOMS, name + ".tmj")
    if not force and not generated(path):
        return False
    with open(path, "w") as fp:
        json.dump(data, fp, indent=1)
        fp.write("\n")
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--force", action="store_true", help="rewrite rooms laid out by hand")
    args = parser.parse_args()
    made = 0
    elsewhere = rooms_made_elsewhere()
    for world, _, _, _, ice in WORLDS:
        for level, starts in enumerate(STARTS[world]):
            if "rm_Fase_%s_%d" % (world, level + 1) not in elsewhere:
                made += write(*course_room(world, level, starts, ice), args.force)
    made += write(*entry_room(), args.force)
    print("wrote %d rooms" % made)


if __name__ == "__main__":
    main()
