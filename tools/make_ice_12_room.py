#!/usr/bin/env python3
"""Writes rm_Fase_Ice_12, the second boss's level.

The players come down into a one-screen arena walled on both sides, where the camera holds
still on a fixed rail while the boss hangs on its rope and snow falls. Its defeat gives the
camera back to the players and builds the staircase of falling platforms up the arena's right
half; from its top, two ledges climb to the high road, where the captured character waits and
the third boss stands just beyond it. The road runs on under a crystal block and a coin block
to the end marker. The boss drops the level's three cherries, so none are placed.

    tools/make_ice_12_room.py
"""

import json
import os

from level_objects import hit_block
from make_level_rooms import Course
from make_rooms import ROOMS, TILE, object_layer, prop, tiled_map

NAME, NUMBER = "rm_Fase_Ice_12", 33
VIEW_W, VIEW_H = 1920, 1080
FLOOR = 1960  # the arena's floor: the players start 60 px above it
HEIGHT = FLOOR + 3 * TILE
WIDTH = 67 * TILE
ARENA_TOP = HEIGHT - VIEW_H  # the arena is the bottom screen of the room's left end
ARENA_RIGHT = 1920
# The boss hangs this far over the arena's top when the level starts: it lowers itself into
# view on its rope, and at its rope's depth it bobs clear of a player's head.
BOSS_OVER_ARENA = 230
# The staircase's top platform is at (1400, 980); from it the ledges climb to the high road.
LEDGE_A, LEDGE_A_TOP = (1610, 2030), 840
LEDGE_B, LEDGE_B_TOP = (2100, 2450), 700
ROAD_LEFT, ROAD_TOP = 2520, 590
FIGURE_X = 3640  # in view once the players are up on the high road
CAPTURED_X = 3530
END_X = WIDTH - 3 * TILE
SKY_COLOUR = "#B25D34"


def objects():
    c = Course(ice=False)  # firm ground: the fight asks for sure footing
    c.add("Controle_Fase", 0, 0, name="level controller")
    c.add("View", 0, 0, name="camera")
    c.add("View_Path", VIEW_W / 2, ARENA_TOP + VIEW_H / 2, name="arena camera",
          properties=[prop("follow_view", "bool", True)])
    c.add("Neve", 0, 0, name="snow")
    c.block(0, FLOOR, ARENA_RIGHT, HEIGHT - FLOOR, "arena floor")
    c.block(0, 0, TILE, FLOOR, "left wall")
    c.block(ARENA_RIGHT - TILE, LEDGE_A_TOP + TILE, TILE, FLOOR - LEDGE_A_TOP - TILE,
            "right wall")
    c.block(LEDGE_A[0], LEDGE_A_TOP, LEDGE_A[1] - LEDGE_A[0], TILE, "first ledge")
    c.block(LEDGE_B[0], LEDGE_B_TOP, LEDGE_B[1] - LEDGE_B[0], TILE, "second ledge")
    c.block(ROAD_LEFT, ROAD_TOP, WIDTH - ROAD_LEFT, 2 * TILE, "high road")
    c.block(WIDTH - TILE, 0, TILE, ROAD_TOP, "right end wall")
    c.add("Chefao_2", VIEW_W / 2, ARENA_TOP - BOSS_OVER_ARENA, name="second boss")
    for i in range(4):
        c.add("Moeda", LEDGE_B[0] + TILE // 2 + TILE * i, LEDGE_B_TOP - 50, name="coins")
    c.add("Chefao_3_Cena_Chefao_2", FIGURE_X, ROAD_TOP - 65, name="third boss")
    c.add("Jogador_Levado_Cena", CAPTURED_X, ROAD_TOP - 45, name="captured character")
    for i in range(5):
        c.add("Moeda", END_X - 12 * TILE + TILE * i, ROAD_TOP - 50, name="coins")
    hit_block(c, "Bloco_Cristal_Estrela", END_X - 14 * TILE, ROAD_TOP, "crystal block")
    hit_block(c, "Bloco_Moedas", END_X - 5 * TILE, ROAD_TOP, "coin block")
    c.add("Final_Fase", END_X, ROAD_TOP - 1, name="end")
    return c.items


def room():
    sky = {"id": 1, "name": "sky", "type": "imagelayer",
           "image": "../sprites/standin/spr_Fundo_15.svg", "x": 0, "y": 0, "offsetx": 0,
           "offsety": ARENA_TOP, "opacity": 1, "visible": True, "repeatx": True,
           "repeaty": False}
    layers = [sky, object_layer(2, objects(), name="arena")]
    return tiled_map(WIDTH, HEIGHT, TILE, NUMBER, SKY_COLOUR, layers,
                     extra_properties=[prop("view_x", "float", 0),
                                       prop("view_y", "float", ARENA_TOP)])


def main():
    with open(os.path.join(ROOMS, NAME + ".tmj"), "w") as fp:
        json.dump(room(), fp, indent=1)
        fp.write("\n")
    print("wrote %s" % NAME)


if __name__ == "__main__":
    main()
