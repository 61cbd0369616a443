#!/usr/bin/env python3
"""Writes rm_Fase_Mushroom_12, the third boss's level.

The players start at the right end of a high shelf and walk left along it, under a coin block
and a brick, toward the one-screen arena at the room's left end. Before the shelf's edge they
come within reach of the captured character, who stands on a ledge over the arena with a post
at its right: its scene holds them, takes the camera onto the arena and throws a fire shot at
the nearest of them. From the shelf's edge they drop into the arena, where the boss teleports
between its five spots and calls down its rocks, and two goo fountains spout at the arena's
ends; a ledge between two spots reaches the cherries a stomp from the shelf leaves high. The camera stays on the arena until the boss's explosion gives it back to the players;
then the way right along the floor under the shelf leads to the end marker, which the shelf
hides from the players walking above it.

    tools/make_boss3_room.py
"""


from features_boss3 import OWN_ROOMS
from make_level_rooms import GROUND, WORLDS, Course
from make_rooms import TILE, object_layer, prop, sky_layer, tiled_map, write_own_room

NAME = next(iter(OWN_ROOMS))
NUMBER = 45
WIDTH, HEIGHT = 50 * TILE, 1080
ARENA = 1920
FLOOR = 12 * TILE  # the arena's floor, and the way to the end under the shelf
SHELF_LEFT, SHELF_TOP = 16 * TILE, 300  # the approach: a shelf one tile thick
START = (45 * TILE, SHELF_TOP - 50)  # as the level table has it, a little over the shelf
END = WIDTH - 6 * TILE
LEDGE_LEFT, LEDGE_W, LEDGE_TOP = 5 * TILE, 4 * TILE, 250  # the captured character's
CAPTURED_X = LEDGE_LEFT + 3 * TILE // 2
FEET = 45
BOSS_AT = (245, 455)  # its first teleport spot: it waits there while the scene plays
PIPE_HALF = 35
FOUNTAINS = (120, 1850)  # clear of the teleport spots a player stomps at
# Between the spots at 630 and 945, clear of the boss at either: a cherry left high in the air
# by a stomp from the shelf is a jump from this ledge.
HIGH_CHERRY_LEDGE = (700, 620, 180)
BLOCK_BOTTOM = 3 * TILE  # over the shelf: a player walks under and jumps into it


def objects():
    c = Course(False, GROUND["Mushroom"])
    c.add("Controle_Fase", 0, 0, name="level controller")
    c.add("View", 0, 0, name="camera")
    c.block(0, FLOOR, WIDTH, HEIGHT - FLOOR, "floor")
    c.block(0, 0, TILE, FLOOR, "left wall")
    c.block(WIDTH - TILE, 0, TILE, FLOOR, "right wall")
    c.block(SHELF_LEFT, SHELF_TOP, WIDTH - TILE - SHELF_LEFT, TILE, "shelf")

    for i in range(7):
        c.add("Moeda", SHELF_LEFT + (18 + i) * TILE, SHELF_TOP - 50, name="coins on the shelf")
    for i, kind in enumerate(("Bloco_Moedas", "Tijolo")):
        bx = SHELF_LEFT + (12 + 4 * i) * TILE + TILE // 2
        top = SHELF_TOP - BLOCK_BOTTOM - TILE
        if kind == "Bloco_Moedas":
            c.block(bx - TILE // 2, top, TILE, TILE, "coin block (solid)")
            c.add(kind, bx, top + TILE // 2, name="coin block")
        else:
            c.add(kind, bx, top, name="brick")
    for i in range(8):
        c.add("Moeda", SHELF_LEFT + (2 + i) * TILE, SHELF_TOP - 50, name="coins to the edge")

    c.platform(LEDGE_LEFT, LEDGE_TOP, LEDGE_W, "the captured character's ledge")
    c.block(LEDGE_LEFT + LEDGE_W, LEDGE_TOP - TILE, TILE, TILE, "post at the ledge's end")
    c.add("Jogador_Levado_Cena", CAPTURED_X, LEDGE_TOP - FEET, name="captured character",
          properties=[prop("timeline", "string", "tl_PlayerLevado_Mushtoom_12")])

    c.add("Chefe_3", BOSS_AT[0], BOSS_AT[1], name="boss")
    c.platform(*HIGH_CHERRY_LEDGE, "ledge for a cherry left high")
    for fx in FOUNTAINS:
        c.add("Criador_Gosma_Rolante", fx, FLOOR - PIPE_HALF, name="goo fountain",
              properties=[prop("comportamento", "int", 1), prop("velocidade", "float", -15),
                          prop("tempo", "float", 2)])
    for i in range(5):
        c.add("Moeda", ARENA + (2 + 2 * i) * TILE, FLOOR - 50, name="coins on the way out")
    c.add("Final_Fase", END, FLOOR - 1, name="end")
    c.dress()
    return c.items


def room():
    world = next(w for w in WORLDS if w[0] == "Mushroom")
    sky = sky_layer(1, world[2])
    layers = [sky, object_layer(2, objects(), name="arena")]
    return tiled_map(WIDTH, HEIGHT, TILE, NUMBER, world[3], layers,
                     extra_properties=[prop("view_x", "float", WIDTH - ARENA),
                                       prop("view_y", "float", 0)])


def main():
    write_own_room(NAME, room())


if __name__ == "__main__":
    main()
