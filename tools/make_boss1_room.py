#!/usr/bin/env python3
"""Writes rm_Fase_GreenLands_11, the first boss's level.

The arena is the first screen, held still by the camera rail's start while the boss fights:
the players cannot leave the view, so they stay in the arena until the boss has burst. The
burst sends the camera along the rail to the second screen, where the second boss drags the
captured character away to the right; the camera rides back, the players walk on, and the end
marker waits on the second screen, short of where the two were dragged to.

    tools/make_boss1_room.py
"""


from level_objects import BLOCK_BOTTOM, hit_block
from make_level_rooms import GROUND, WORLDS, Course
from make_rooms import (TILE, VIEW_H, VIEW_W, object_layer, prop, sky_layer, tiled_map,
                        write_own_room)

NAME = "rm_Fase_GreenLands_11"
NUMBER = 20
WIDTH, HEIGHT = 70 * TILE, 16 * TILE
FLOOR = 840  # the players start 45 px above it (src/game/level/salas_fase.cpp)
VIEW_Y = HEIGHT - VIEW_H
RAIL_Y = VIEW_Y + VIEW_H // 2
RAIL_END_X = VIEW_W + VIEW_W // 2  # the second screen, centred
BOSS_X, BOSS_Y = VIEW_W // 2, VIEW_Y - 80  # above the view; it comes down 240 px
LEDGE_Y, LEDGE_W = FLOOR - 245, 4 * TILE
END_X = 36 * TILE
CRYSTAL_BLOCK_X = 31 * TILE + TILE // 2  # on the way out, a jump above the floor
SCENE_BOSS_X, SCENE_BOSS_Y = 50 * TILE, FLOOR - 320
CAPTURED_X, CAPTURED_Y = 47 * TILE, FLOOR - 45


def objects():
    c = Course(False, GROUND["GreenLands"])
    c.add("Controle_Fase", 0, 0, name="level controller")
    c.add("View", 0, 0, name="camera")
    c.block(0, FLOOR, WIDTH, HEIGHT - FLOOR, "floor")
    c.block(0, 0, TILE, FLOOR, "left wall")
    c.block(WIDTH - TILE, 0, TILE, FLOOR, "right wall")
    c.platform(6 * TILE, LEDGE_Y, LEDGE_W, "left ledge")
    c.platform(VIEW_W - 6 * TILE - LEDGE_W, LEDGE_Y, LEDGE_W, "right ledge")
    c.add("Chefao_1", BOSS_X, BOSS_Y, name="boss")
    for i in range(12):
        c.add("Moeda", VIEW_W + 2 * TILE + i * TILE, FLOOR - 50, name="coins on the way out")
    hit_block(c, "Bloco_Cristal_Vermelho", CRYSTAL_BLOCK_X, FLOOR, "crystal block")
    c.add("Tijolo", CRYSTAL_BLOCK_X + TILE, FLOOR - BLOCK_BOTTOM - TILE, name="brick")
    c.add("", 0, 0, name="camera rail",
          polyline=[{"x": VIEW_W / 2, "y": RAIL_Y}, {"x": RAIL_END_X, "y": RAIL_Y}])
    c.add("View_Path", VIEW_W / 2, RAIL_Y, name="boss camera",
          properties=[prop("path", "string", "camera rail"), prop("path_speed", "float", 0)])
    c.add("Jogador_Levado_Cena", CAPTURED_X, CAPTURED_Y, name="captured character")
    c.add("Chefao_2_Cena", SCENE_BOSS_X, SCENE_BOSS_Y, name="second boss")
    c.add("Final_Fase", END_X, FLOOR - 1, name="end")
    c.dress()
    return c.items


def room():
    sky = sky_layer(1, WORLDS[0][2])
    layers = [sky, object_layer(2, objects(), name="boss arena")]
    return tiled_map(WIDTH, HEIGHT, TILE, NUMBER, WORLDS[0][3], layers,
                     extra_properties=[prop("view_x", "float", 0),
                                       prop("view_y", "float", VIEW_Y)])


def main():
    write_own_room(NAME, room())


if __name__ == "__main__":
    main()
