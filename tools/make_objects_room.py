#!/usr/bin/env python3
"""Writes rm_Teste_Objetos, the room where the level objects and the snails are played.

One screen after another along a flat floor: coins, a cherry, a box, a brick, a coin block
and the red crystal block hung under their solids, a show-coins button with its hidden
coins, a falling floor, snails (one frozen, on a shelf over the start), and the end marker. Played from
`--room rm_Teste_Objetos` with the level controller and the camera of every level.

    tools/make_objects_room.py
"""

import json
import os

from make_rooms import TILE, object_layer, prop, sky_layer, tiled_map

NUMBER = 91
WIDTH, HEIGHT = 100 * TILE, 20 * TILE
FLOOR = 16 * TILE  # the floor's top row
BLOCK_GAP = 3 * TILE  # from the floor up to the bottom of a hit block's solid
SHELF = FLOOR - 8 * TILE


class Room:
    def __init__(self):
        self.items = []

    def add(self, kind, x, y, w=0, h=0, name="", properties=()):
        obj = {"id": len(self.items) + 1, "name": name, "type": kind, "x": x, "y": y,
               "width": w, "height": h, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            obj["point"] = True
        if properties:
            obj["properties"] = list(properties)
        self.items.append(obj)

    def solid(self, x, y, w, h, name):
        for ty in range(y, y + h, TILE):
            for tx in range(x, x + w, TILE):
                self.add("Bloqueio_Reto", tx, ty, TILE, TILE, name=name)

    def platform(self, x, y, w, name):
        for tx in range(x, x + w, TILE):
            self.add("Bloqueio_Reto_Atravessavel", tx, y, TILE, 20, name=name)

    def hit_block(self, kind, x, name, properties=()):
        """A block to hit from below, centred on x, with the solid the head bumps over it."""
        top = FLOOR - BLOCK_GAP - TILE
        self.solid(x - TILE // 2, top, TILE, TILE, name + " (solid)")
        self.add(kind, x, top + TILE // 2, name=name, properties=properties)


def build():
    r = Room()
    r.add("Controle_Fase", 0, 0, name="level controller")
    r.add("View", 0, 0, name="camera")
    r.solid(0, FLOOR, WIDTH, HEIGHT - FLOOR, "floor")
    r.solid(0, FLOOR - 10 * TILE, TILE, 10 * TILE, "left wall")
    r.solid(WIDTH - TILE, FLOOR - 10 * TILE, TILE, 10 * TILE, "right wall")

    for i in range(5):
        r.add("Moeda", 490 + 70 * i, FLOOR - 50, name="coin")
    r.add("Moeda_Prateada", 490 + 70 * 5, FLOOR - 50, name="silver coin")
    r.add("Cherry", 1050, FLOOR - 60, name="cherry 0", properties=[prop("numero", "int", 0)])
    r.add("Caixa", 1400, FLOOR - 35, name="box", properties=[prop("moedas", "int", 3)])
    r.add("Tijolo", 1750 - 35, FLOOR - BLOCK_GAP - TILE, name="brick")
    r.hit_block("Bloco_Moedas", 2100, "coin block", [prop("moedas", "int", 4)])
    # The crystal floats up out of reach of the floor: a stair on the right leads up to a
    # one-way platform over the block, where the player meets it.
    r.hit_block("Bloco_Cristal_Vermelho", 2520, "red crystal block")
    r.platform(2380, 725, 4 * TILE, "platform over the crystal block")
    r.platform(2660, 830, 2 * TILE, "second stair")
    r.solid(2800, FLOOR - 2 * TILE, 2 * TILE, 2 * TILE, "first stair")

    r.add("Botao_Mostrar_Moedas", 3500, FLOOR - 20, name="show-coins button")
    for i in range(4):
        r.add("Moeda_Invisivel", 3710 + 70 * i, FLOOR - 160, name="hidden coin")

    r.add("Caracol", 4400, FLOOR - 30, name="snail")
    r.add("Caracol", 4900, FLOOR - 30, name="snail")
    # A shelf high over the start, out of the players' reach, with a snail that the room's
    # start code freezes.
    r.solid(700, SHELF, 4 * TILE, TILE, "shelf")
    r.add("Caracol", 840, SHELF - 30, name="snail to freeze")

    pit = 5600
    r.items = [o for o in r.items
               if not (o["name"] == "floor" and pit <= o["x"] < pit + 3 * TILE)]
    for i in range(3):
        r.add("Chao_Caindo", pit + TILE * i, FLOOR, TILE, TILE, name="falling floor")
    r.add("Caracol", 6200, FLOOR - 30, name="snail")
    r.add("Final_Fase", WIDTH - 6 * TILE, FLOOR - 1, name="end")
    for i, o in enumerate(r.items, start=1):
        o["id"] = i
    return r


def main():
    r = build()
    sky = sky_layer(1, "spr_Fundo_7")
    layers = [sky, object_layer(2, r.items)]
    data = tiled_map(WIDTH, HEIGHT, TILE, NUMBER, "#5FA8E8", layers,
                     extra_properties=[prop("view_x", "float", 0),
                                       prop("view_y", "float", HEIGHT - 1080)])
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "assets", "rooms", "rm_Teste_Objetos.tmj")
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
