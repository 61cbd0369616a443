#!/usr/bin/env python3
"""Writes rm_Bonus_1, the bonus room behind the secret door of rm_Fase_GreenLands_6.

The players come in at its door, run along a row of coins to a chamber drawn over by
foreground tiles (the tile layer at depth -2): a trigger inside the chamber hides the layer,
so that its coins show while a player is in there, and triggers at its two ends show it again.
Back at the door, up leads to the level again, where the players come out at its door.

    tools/make_bonus_room.py
"""

import math

from features_devices import BONUS_ROOM, DOOR_ROOM
from make_level_rooms import Course
from make_rooms import (TILE, object_layer, prop, sky_layer, sprite_image, tiled_map,
                        write_own_room)

NUMBER = 71
WIDTH, HEIGHT = 48 * TILE, 1080
FLOOR = 840
DOOR_X = 4 * TILE
CHAMBER, CHAMBER_W, CHAMBER_H = 20 * TILE, 10 * TILE, 4 * TILE
COVER_TILE = 12  # a tile of earth from the tileset's second row


def objects():
    c = Course(False)
    c.add("Controle_Fase", 0, 0, name="level controller")
    c.add("View", 0, 0, name="camera")
    c.block(0, FLOOR, WIDTH, HEIGHT - FLOOR, "floor")
    c.block(0, 0, TILE, FLOOR, "left wall")
    c.block(WIDTH - TILE, 0, TILE, FLOOR, "right wall")
    c.add("Porta_Secreta_0", DOOR_X, FLOOR, name="door back",
          properties=[prop("destino", "string", DOOR_ROOM)])
    for i in range(10):
        c.add("Moeda", DOOR_X + 3 * TILE + TILE * i, FLOOR - 50, name="coins")
    c.block(CHAMBER, FLOOR - CHAMBER_H - TILE, CHAMBER_W, TILE, "chamber ceiling")
    c.add("Ativar_Tiles", CHAMBER - TILE, FLOOR - 2 * TILE, TILE, 2 * TILE, name="show, left")
    c.add("Desativar_Tiles", CHAMBER + CHAMBER_W // 2 - TILE // 2, FLOOR - 2 * TILE, TILE,
          2 * TILE, name="hide, inside")
    c.add("Ativar_Tiles", CHAMBER + CHAMBER_W, FLOOR - 2 * TILE, TILE, 2 * TILE,
          name="show, right")
    for i in range(8):
        c.add("Moeda", CHAMBER + TILE + TILE * i, FLOOR - 50, name="hidden chamber coins")
    return c.items


def cover_layer(layer_id):
    cols, rows = math.ceil(WIDTH / TILE), math.ceil(HEIGHT / TILE)
    data = [0] * (cols * rows)
    for r in range((FLOOR - CHAMBER_H) // TILE, FLOOR // TILE):
        for col in range(CHAMBER // TILE, (CHAMBER + CHAMBER_W) // TILE):
            data[r * cols + col] = COVER_TILE
    return {"id": layer_id, "name": "foreground tiles", "type": "tilelayer", "width": cols,
            "height": rows, "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data,
            "properties": [prop("depth", "float", -2)]}


def room():
    tileset = {"firstgid": 1, "name": "spr_Tileset_0",
               "image": sprite_image("spr_Tileset_0"), "imagewidth": 740,
               "imageheight": 444, "tilewidth": 70, "tileheight": 70, "margin": 2,
               "spacing": 4, "columns": 10, "tilecount": 60}
    sky = sky_layer(1, "spr_Fundo_7")
    layers = [sky, cover_layer(2), object_layer(3, objects(), name="course")]
    return tiled_map(WIDTH, HEIGHT, TILE, NUMBER, "#B23453", layers, [tileset])


def main():
    write_own_room(BONUS_ROOM, room())


if __name__ == "__main__":
    main()
