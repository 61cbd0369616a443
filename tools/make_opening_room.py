#!/usr/bin/env python3
"""Writes rm_Cena1, the opening scene played on the way into the first GreenLands level.

Three heroes stroll on a long meadow under drifting clouds while the fourth character looks
round at the middle of the first screen, where the boss comes down on it; the camera follows
the first hero as they all run after the boss. The third hero slides in from the right and
lands on a spring when it jumps.

    tools/make_opening_room.py
"""

import json
import os

from make_level_rooms import Course
from make_rooms import ROOMS, TILE, VIEW_W, object_layer, prop, tiled_map

NAME, NUMBER = "rm_Cena1", 70
WIDTH, HEIGHT = 80 * TILE, 16 * TILE
FLOOR = 14 * TILE
STANDING = FLOOR - 45  # a character's origin when its feet are on the floor
SPRING_X = 1764  # where the third hero's slide ends


def objects():
    c = Course(False)
    c.add("Nuvens", 0, 0, name="clouds", properties=[prop("max_y_nuvem", "float", 490)])
    c.block(0, FLOOR, WIDTH, HEIGHT - FLOOR, "meadow")
    c.add("Pulador", SPRING_X, FLOOR, name="spring")
    c.add("Jogador_Levado_Cena", VIEW_W / 2, STANDING, name="the fourth character")
    c.add("Jogador_Cena0", 100, STANDING, name="first hero, directing the scene",
          properties=[prop("follow_view", "bool", True)])
    c.add("Jogador_Cena1", 900, STANDING, name="second hero")
    c.add("Jogador_Cena2", 1900, STANDING, name="third hero")
    return c.items


def room():
    sky = {"id": 1, "name": "sky", "type": "imagelayer",
           "image": "../sprites/standin/spr_Fundo_7.svg", "x": 0, "y": 0, "offsetx": 0,
           "offsety": 0, "opacity": 1, "visible": True, "repeatx": True, "repeaty": False}
    layers = [sky, object_layer(2, objects(), name="course")]
    return tiled_map(WIDTH, HEIGHT, TILE, NUMBER, "#64B5F6", layers,
                     extra_properties=[prop("view_x", "float", 0), prop("view_y", "float", 0),
                                       prop("view_hborder", "float", VIEW_W / 2)])


def main():
    with open(os.path.join(ROOMS, NAME + ".tmj"), "w") as fp:
        json.dump(room(), fp, indent=1)
        fp.write("\n")
    print("wrote %s" % NAME)


if __name__ == "__main__":
    main()
