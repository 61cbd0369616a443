#!/usr/bin/env python3
"""Writes the rooms of the front end and of the world maps (Tiled 1.8 JSON maps, .tmj) under
assets/rooms/: the intro, the main menu, character selection, the level-select grid and the
five world maps.

Each world map is a winding road of grass past the world's twelve level nodes, with its
portals at the road's ends beside the points where travellers from the neighbouring worlds
arrive, houses and trees along the way and fences (Mapa_Colisor) where two stretches of road
would otherwise touch. The layouts are data below; the script lays the grass along them.

    tools/make_frontend_rooms.py
"""

import json
import math
import os

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
ROOMS = os.path.join(ASSETS, "rooms")
TILE = 60
W, H = 1920, 1080

GRASS_STEP = 24      # grass pieces along the road, pixels apart
GRASS_HALF = 32      # half the height of a grass piece: its origin is its bottom centre


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


class Room:
    def __init__(self, name, number, colour):
        self.name, self.number, self.colour = name, number, colour
        self.objects = []

    def place(self, kind, x, y, **params):
        props = []
        for key, value in params.items():
            if isinstance(value, bool):
                props.append(prop(key, "bool", value))
            elif isinstance(value, int):
                props.append(prop(key, "int", value))
            elif isinstance(value, float):
                props.append(prop(key, "float", value))
            else:
                props.append(prop(key, "string", value))
        obj = {"id": len(self.objects) + 1, "name": "", "type": kind, "x": round(x, 1),
               "y": round(y, 1), "width": 0, "height": 0, "rotation": 0, "visible": True,
               "point": True}
        if props:
            obj["properties"] = props
        self.objects.append(obj)

    def write(self):
        doc = {
            "compressionlevel": -1, "type": "map", "version": "1.8", "tiledversion": "1.8.2",
            "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
            "width": W // TILE, "height": H // TILE, "tilewidth": TILE, "tileheight": TILE,
            "backgroundcolor": self.colour, "nextlayerid": 2,
            "nextobjectid": len(self.objects) + 1,
            "properties": [prop("number", "int", self.number)],
            "tilesets": [],
            "layers": [{"id": 1, "name": "objects", "type": "objectgroup", "draworder": "index",
                        "opacity": 1, "visible": True, "x": 0, "y": 0,
                        "objects": self.objects}],
        }
        with open(os.path.join(ROOMS, self.name + ".tmj"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# ------------------------------------------------------------------ menus

def intro():
    r = Room("rm_Intro", 0, "#000000")
    r.place("Intro", W / 2, H / 2)
    r.write()


def main_menu():
    r = Room("rm_Menu_Principal", 1, "#4FC3F7")
    for kind, y in (("Botao_Jogar", 450), ("Botao_Creditos", 600), ("Botao_Exit", 750)):
        r.place(kind, W / 2, y)
    r.place("Bandeira", 1600, 950)
    r.write()


def character_selection():
    r = Room("rm_Menu_Personagens", 2, "#81C784")
    for p in range(4):
        r.place("Personagem_%d" % p, 300 + 440 * p, 540)
    r.write()


def level_grid():
    r = Room("rm_Menu_Fases", 3, "#26A69A")
    r.place("Controle_Cursor", 0, 0)
    r.write()


# ------------------------------------------------------------------ world maps

def along(points, step):
    """Points every `step` pixels along a polyline, its corners included."""
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) // step))
        out += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]
    out.append(points[-1])
    return out


def lay_road(room, road):
    for x, y in along(road, GRASS_STEP):
        room.place("Mapa_Grama", x, y + GRASS_HALF)


def world_map(name, number, colour, world, roads, nodes, portals, houses, trees, fences):
    r = Room(name, number, colour)
    r.place("Mapa_Controle", 0, 0)
    for road in roads:
        lay_road(r, road)
    for x, y in fences:
        r.place("Mapa_Colisor", x, y)
    for x, y in houses:
        r.place("Mapa_Casas", x, y)
    for x, y in trees:
        r.place("Mapa_Arvores", x, y)
    for level, (x, y) in nodes:
        r.place("Mapa_Fase", x, y, fase=level, mundo=world)
    for x, y, params in portals:
        r.place("Mapa_Portal", x, y, **params)
    r.write()


def nodes_on(road, levels, first=0.06, last=0.94):
    """Nodes for `levels` spread evenly along a road between two fractions of its length."""
    pts = along(road, 2)
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1]
    out = []
    for i, level in enumerate(levels):
        want = total * (first + (last - first) * i / max(1, len(levels) - 1))
        j = min(range(len(pts)), key=lambda k: abs(lengths[k] - want))
        out.append((level, (round(pts[j][0]), round(pts[j][1]))))
    return out


def greenlands():
    # From the Kids portal by the start, a road winds down the map to the Ice portal; after
    # level 5 it forks, and levels 5 to 8 stand on both branches.
    first = [(150, 330), (304, 304), (328, 264), (560, 200), (900, 230), (1220, 180),
             (1560, 220), (1780, 400), (1560, 520), (1200, 470)]
    lower = [(1200, 470), (860, 560), (520, 520), (300, 660)]
    upper = [(1200, 470), (1160, 360), (860, 380), (560, 360), (420, 440), (300, 660)]
    last = [(300, 660), (420, 820), (800, 900), (1180, 840), (1552, 860), (1720, 910)]
    nodes = (nodes_on(first[2:], range(5), 0.0, 0.92) + nodes_on(lower, range(5, 9), 0.1, 0.9) +
             nodes_on(upper, range(5, 9), 0.16, 0.84) + nodes_on(last, range(9, 12), 0.15, 0.75))
    world_map(
        "rm_Menu_Fases_Mundo_1", 4, "#6FB53A", 0, [first, lower, upper, last], nodes,
        [(150, 330, {"mundo": 4, "_x_": 1648.0, "_y_": 280.0}),
         (1720, 910, {"mundo": 1, "_x_": 240.0, "_y_": 224.0})],
        houses=[(700, 140), (1380, 130), (1880, 560), (980, 680), (620, 1000), (1350, 1010)],
        trees=[(450, 160), (1040, 140), (1700, 180), (1380, 640), (700, 660), (180, 780),
               (1000, 1020), (1820, 1040)],
        fences=[])


def icelands():
    road = [(120, 200), (240, 224), (420, 300), (380, 480), (600, 600), (900, 520), (1000, 330),
            (1300, 300), (1400, 520), (1250, 740), (1500, 880), (1800, 760), (1760, 520),
            (1616, 272), (1780, 220)]
    world_map(
        "rm_Menu_Fases_Mundo_2", 5, "#CFEAF7", 1, [road],
        nodes_on(road[2:-2], list(range(12)), 0.0, 1.0),
        [(120, 200, {"mundo": 0, "_x_": 1552.0, "_y_": 860.0, "voltar": 1}),
         (1780, 220, {"mundo": 2, "_x_": 330.0, "_y_": 240.0})],
        houses=[(600, 420), (1150, 180), (1650, 1020), (260, 700), (950, 800)],
        trees=[(180, 400), (760, 320), (1220, 560), (1560, 640), (1880, 960), (700, 850)],
        fences=[])


def mushroomlands():
    road = [(190, 200), (330, 240), (600, 200), (880, 300), (700, 480), (420, 560), (300, 760),
            (600, 880), (900, 720), (1200, 600), (1150, 360), (1450, 240), (1750, 360),
            (1700, 600), (1400, 760), (1520, 800), (1680, 820)]
    world_map(
        "rm_Menu_Fases_Mundo_3", 6, "#8E6BBF", 2, [road],
        nodes_on(road[2:-2], list(range(12)), 0.0, 1.0),
        [(190, 200, {"mundo": 1, "_x_": 1616.0, "_y_": 272.0, "voltar": 1}),
         (1680, 820, {"mundo": 3, "_x_": 280.0, "_y_": 784.0, "disponivel": 0})],
        houses=[(1000, 160), (560, 700), (1300, 900), (1880, 200)],
        trees=[(480, 380), (150, 520), (1000, 500), (800, 1000), (1550, 480), (1850, 1000)],
        fences=[])


def candyland():
    road = [(150, 820), (280, 784), (480, 900), (760, 840), (700, 600), (420, 480), (520, 260),
            (860, 200), (1100, 400), (1000, 640), (1300, 760), (1520, 800), (1700, 600),
            (1560, 380), (1760, 200)]
    world_map(
        "rm_Menu_Fases_Mundo_4", 7, "#F7B6D2", 3, [road],
        nodes_on(road[2:], list(range(12)), 0.0, 0.96),
        [(150, 820, {"mundo": 2, "_x_": 1520.0, "_y_": 800.0, "voltar": 1})],
        houses=[(300, 620), (1200, 220), (1000, 1000), (1850, 900)],
        trees=[(620, 420), (900, 500), (1420, 560), (1300, 980), (250, 330), (1650, 960)],
        fences=[])


def kids():
    road = [(1790, 250), (1648, 280), (1400, 220), (1100, 300), (800, 220), (480, 280),
            (300, 460), (560, 620), (900, 560), (1250, 620), (1560, 560), (1700, 780),
            (1400, 900), (1000, 860), (600, 920), (260, 860)]
    world_map(
        "rm_Menu_Fases_Mundo_5", 8, "#FFD66B", 4, [road],
        nodes_on(road[2:], list(range(12)), 0.0, 1.0),
        [(1790, 250, {"mundo": 0, "_x_": 304.0, "_y_": 304.0, "voltar": 1})],
        houses=[(1250, 120), (650, 420), (1850, 1000), (150, 1000)],
        trees=[(950, 420), (1400, 420), (300, 660), (800, 1010), (1200, 1010), (1880, 560)],
        fences=[])


def main():
    intro()
    main_menu()
    character_selection()
    level_grid()
    greenlands()
    icelands()
    mushroomlands()
    candyland()
    kids()


if __name__ == "__main__":
    main()
