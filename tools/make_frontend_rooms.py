#!/usr/bin/env python3
"""Writes the rooms of the front end and of the world maps (Tiled 1.8 JSON maps, .tmj) under
assets/rooms/: the intro, the main menu, character selection, the level-select grid and the
five world maps.

Each world map is a winding road past the world's twelve level nodes, with its portals at the
road's ends beside the points where travellers from the neighbouring worlds arrive, and houses
and trees along the way, all in the world's own pictures (snow, igloos and pines on Ice; moss,
mushroom houses and giant mushrooms on Mushroom; frosting, gingerbread houses and lollipops on
Candy; a play mat, toy blocks and balloons on Kids). The walker's buttons take it wherever it
still stands on something of the map: a road piece stands on a thin strip (its sprite's box),
so the walker keeps to the road and cannot slip past a node without standing on it, and every
house and tree, and the Back button in the corner, is fenced off with an invisible Mapa_Colisor
over its collision box. Nothing of a map lies under the overlay the map draws (the level's name,
Erase Data, Back, the info panel at the bottom), nor a house or tree on the road: the script
stops, naming the piece. The layouts are data below; the script lays the road along them.

    tools/make_frontend_rooms.py
"""

import json
import math
import os

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
ROOMS = os.path.join(ASSETS, "rooms")
TILE = 60
W, H = 1920, 1080

GRASS_STEP = 24      # road pieces along the road, pixels apart
GRASS_HALF = 32      # half the height of a road piece: its origin is its bottom centre

# The collision boxes and pictures of a house and of a tree around their origin (left, top,
# right, bottom), from their sprites' box, size and origin.
HOUSE_BOX, HOUSE_PICTURE = (-48, -64, 48, 0), (-64, -128, 64, 0)
TREE_BOX, TREE_PICTURE = (-16, -32, 16, 0), (-48, -128, 48, 0)
# The Back button of a map, drawn at half size with its origin one tenth of the view in from
# the corner plus the origin of its 220 x 100 picture.
BACK_BUTTON_BOX = (192 + 110 - 55, 108 + 50 - 25, 192 + 110 + 55, 108 + 50 + 25)

# What the map's overlay covers, which the map keeps clear (left, top, right, bottom): the name
# and cherries of the level under the walker, the Erase Data label, the Back button, and the
# info panel at the bottom.
OVERLAY = [(820, 90, 1100, 168), (1520, 115, 1665, 160), BACK_BUTTON_BOX, (465, 804, 1455, 980)]
NODE_HALF, PORTAL_HALF = 32, 48
ROAD_ART = (-32, -16, 32, 32)  # what a road piece's picture covers around its road point

# Each world's road piece, house and tree.
SCENERY = {
    0: ("spr_Mapa_Grama", "spr_Mapa_Casas", "spr_Mapa_Arvores"),
    1: ("spr_Mapa_Grama_Gelo", "spr_Mapa_Casas_Gelo", "spr_Mapa_Arvores_Gelo"),
    2: ("spr_Mapa_Grama_Cogumelos", "spr_Mapa_Casas_Cogumelos", "spr_Mapa_Arvores_Cogumelos"),
    3: ("spr_Mapa_Grama_Doces", "spr_Mapa_Casas_Doces", "spr_Mapa_Arvores_Doces"),
    4: ("spr_Mapa_Grama_Criancas", "spr_Mapa_Casas_Criancas", "spr_Mapa_Arvores_Criancas"),
}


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

    def cover(self, kind, box):
        """A rectangle object: the type's sprite stretched over the box."""
        left, top, right, bottom = box
        self.objects.append({"id": len(self.objects) + 1, "name": "", "type": kind, "x": left,
                             "y": top, "width": right - left, "height": bottom - top,
                             "rotation": 0, "visible": True})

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
    """Points at most `step` pixels apart along a polyline, its corners included."""
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) / step))
        out += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]
    out.append(points[-1])
    return out


def lay_road(room, road, sprite):
    for x, y in along(road, GRASS_STEP):
        room.place("Mapa_Grama", x, y + GRASS_HALF, sprite_index=sprite)


def box_at(x, y, box):
    return (x + box[0], y + box[1], x + box[2], y + box[3])


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_layout(name, roads, nodes, portals, houses, trees):
    """Stops with a message when a piece of the map lies under the overlay, or a house or tree
    on the road (their pictures, the road's with some room)."""
    road = [box_at(x, y, ROAD_ART) for r in roads for x, y in along(r, GRASS_STEP)]
    pieces = [("the road", b) for b in road]
    pieces += [("level %d" % level, (x - NODE_HALF, y - NODE_HALF, x + NODE_HALF, y + NODE_HALF))
               for level, (x, y) in nodes]
    pieces += [("a portal", (x - PORTAL_HALF, y - PORTAL_HALF, x + PORTAL_HALF, y + PORTAL_HALF))
               for x, y, _ in portals]
    scenery = [("a house", box_at(x, y, HOUSE_PICTURE)) for x, y in houses]
    scenery += [("a tree", box_at(x, y, TREE_PICTURE)) for x, y in trees]
    faults = ["%s at %s lies under the overlay %s" % (what, box, zone)
              for what, box in pieces + scenery for zone in OVERLAY if overlaps(box, zone)]
    faults += ["%s at %s stands on the road" % (what, box)
               for what, box in scenery if any(overlaps(box, b) for b in road)]
    if faults:
        raise SystemExit("%s:\n  %s" % (name, "\n  ".join(sorted(set(faults)))))


def world_map(name, number, colour, world, roads, nodes, portals, houses, trees):
    check_layout(name, roads, nodes, portals, houses, trees)
    grass, house, tree = SCENERY[world]
    r = Room(name, number, colour)
    r.place("Mapa_Controle", 0, 0)
    for road in roads:
        lay_road(r, road, grass)
    r.cover("Mapa_Colisor", BACK_BUTTON_BOX)
    for x, y in houses:
        r.cover("Mapa_Colisor", box_at(x, y, HOUSE_BOX))
    for x, y in trees:
        r.cover("Mapa_Colisor", box_at(x, y, TREE_BOX))
    for x, y in houses:
        r.place("Mapa_Casas", x, y, sprite_index=house)
    for x, y in trees:
        r.place("Mapa_Arvores", x, y, sprite_index=tree)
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
    last = [(300, 660), (400, 740), (760, 730), (1100, 740), (1480, 720), (1552, 860),
            (1720, 910)]
    nodes = (nodes_on(first[2:], range(5), 0.0, 0.92) + nodes_on(lower, range(5, 9), 0.1, 0.9) +
             nodes_on(upper, range(5, 9), 0.16, 0.84) + nodes_on(last, range(9, 12), 0.15, 0.75))
    world_map(
        "rm_Menu_Fases_Mundo_1", 4, "#6FB53A", 0, [first, lower, upper, last], nodes,
        [(150, 330, {"mundo": 4, "_x_": 1648.0, "_y_": 280.0}),
         (1720, 910, {"mundo": 1, "_x_": 240.0, "_y_": 224.0})],
        houses=[(620, 150), (1380, 140), (1880, 560), (1340, 420), (200, 900), (1580, 1070)],
        trees=[(450, 160), (1500, 420), (180, 640), (380, 1000), (1850, 1060), (1850, 760),
               (1860, 250)])


def icelands():
    road = [(120, 200), (240, 224), (420, 300), (380, 480), (600, 600), (900, 520), (1000, 330),
            (1300, 300), (1380, 500), (1300, 700), (1560, 740), (1800, 620), (1760, 420),
            (1616, 272), (1780, 220)]
    world_map(
        "rm_Menu_Fases_Mundo_2", 5, "#CFEAF7", 1, [road],
        nodes_on(road[2:-2], list(range(12)), 0.0, 1.0),
        [(120, 200, {"mundo": 0, "_x_": 1552.0, "_y_": 860.0, "voltar": 1}),
         (1780, 220, {"mundo": 2, "_x_": 330.0, "_y_": 240.0})],
        houses=[(600, 420), (1250, 240), (1650, 1020), (260, 700), (950, 800)],
        trees=[(180, 400), (760, 320), (1220, 560), (1560, 640), (1880, 960), (300, 960)])


def mushroomlands():
    road = [(170, 250), (330, 240), (600, 200), (880, 300), (700, 480), (420, 560), (300, 720),
            (560, 740), (900, 700), (1200, 600), (1150, 360), (1450, 240), (1750, 360),
            (1700, 600), (1400, 740), (1500, 740), (1520, 800), (1680, 820)]
    world_map(
        "rm_Menu_Fases_Mundo_3", 6, "#8E6BBF", 2, [road],
        nodes_on(road[2:-2], list(range(12)), 0.0, 1.0),
        [(170, 250, {"mundo": 1, "_x_": 1616.0, "_y_": 272.0, "voltar": 1}),
         (1680, 820, {"mundo": 3, "_x_": 280.0, "_y_": 784.0, "disponivel": 0})],
        houses=[(1010, 470), (590, 700), (1650, 1040), (1860, 220)],
        trees=[(480, 400), (150, 520), (1340, 500), (200, 1000), (1550, 480), (1850, 1000)])


def candyland():
    road = [(150, 820), (280, 784), (380, 640), (720, 720), (640, 480), (420, 420), (520, 230),
            (860, 230), (1100, 400), (1000, 640), (1300, 730), (1520, 770), (1700, 600),
            (1560, 380), (1760, 230)]
    world_map(
        "rm_Menu_Fases_Mundo_4", 7, "#F7B6D2", 3, [road],
        nodes_on(road[2:], list(range(12)), 0.0, 0.96),
        [(150, 820, {"mundo": 2, "_x_": 1520.0, "_y_": 800.0, "voltar": 1})],
        houses=[(300, 620), (1230, 230), (1650, 1040), (1850, 900)],
        trees=[(620, 420), (900, 500), (1420, 560), (1820, 1040), (250, 330), (1520, 980)])


def kids():
    road = [(1790, 250), (1648, 280), (1400, 220), (1100, 300), (800, 220), (480, 280),
            (300, 460), (560, 620), (900, 560), (1250, 620), (1560, 560), (1720, 700),
            (1480, 760), (1000, 750), (600, 760), (420, 770), (260, 880)]
    world_map(
        "rm_Menu_Fases_Mundo_5", 8, "#FFD66B", 4, [road],
        nodes_on(road[2:], list(range(12)), 0.0, 1.0),
        [(1790, 250, {"mundo": 0, "_x_": 304.0, "_y_": 304.0, "voltar": 1})],
        houses=[(1250, 120), (650, 440), (1850, 1000), (150, 1000)],
        trees=[(950, 450), (1400, 420), (300, 660), (330, 1040), (1880, 560), (1600, 1000)])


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
