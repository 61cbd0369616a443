"""The later worlds' last devices: the explosive mushroom, the rising box, the falling weights,
the monster spawner, and a sweet in the Candy world.

In rm_Fase_Mushroom_2, after the carriers: an explosive mushroom on the open floor, whose blast
a runner waits out before running past, and a rising box by a wall too high to jump, which
zigzags up once a player stands on it and leaves its rider above the wall's top, to jump over.

In rm_Fase_Candy_8, after the floor switch: a sweet with its biters; a one-way ledge with a
weight over it, which stays up while the ledge lies between it and a runner below, and a
weight hanging free, which drops behind a runner; and a spawner at the far end of a trench a
running jump clears, releasing a snail into the trench every three seconds.

In rm_Fase_Kids_12, after the portal and the mushroom: a bubble vent blowing down over a low
wall, which holds a jumping player down while it blows.
"""

from features_later1 import sweet
from level_features import Feature
from make_rooms import TILE, prop

BOX_HALF = TILE  # the rising box is two tiles wide, its origin at its centre
WALL_TILES = 8  # higher than a jump, lower than the box's route rises
WEIGHT_HALF = TILE // 2
SNAIL_FEET = 30  # from a snail's centre down to the bottom of its box


def explosive_mushroom():
    def place(c, x, floor, room):
        c.add("Cogumelo_Explosivo", x + 6 * TILE, floor, name="explosive mushroom")
    return Feature(place, 12 * TILE)


def rising_box():
    """The box on the floor a tile short of the wall; its route ends above the wall's top."""
    def place(c, x, floor, room):
        c.add("Caixa_Subidora", x + 3 * TILE + BOX_HALF, floor - TILE // 2, name="rising box",
              properties=[prop("timeline", "string", "tl_Caixa_Subidora_Mushroom2")])
        c.block(x + 6 * TILE, floor - WALL_TILES * TILE, 2 * TILE, WALL_TILES * TILE,
                "wall by the rising box")
    return Feature(place, 12 * TILE)


def weights():
    """A ledge with a weight over it, then a weight hanging free, both over the floor."""
    def place(c, x, floor, room):
        c.platform(x + 2 * TILE, floor - 3 * TILE, 4 * TILE, "ledge under the weight")
        c.add("Peso", x + 4 * TILE, floor - 6 * TILE - WEIGHT_HALF, name="held weight")
        c.add("Peso", x + 10 * TILE, floor - 5 * TILE - WEIGHT_HALF, name="falling weight")
    return Feature(place, 14 * TILE)


def spawner_pen(tiles=4, depth=2):
    """A trench a running jump clears, with a snail spawner at its far end."""
    def place(c, x, floor, room):
        bottom = floor + depth * TILE
        c.block(x + 2 * TILE, bottom, tiles * TILE, room.height - bottom, "trench floor")
        c.add("Criador_De_Monstros", x + (2 + tiles) * TILE - TILE // 2, bottom - SNAIL_FEET,
              name="snail spawner")
    return Feature(place, (tiles + 5) * TILE, [(2 * TILE, tiles * TILE)])


def vent_over_wall():
    """A wall low enough to jump, under a bubble vent blowing down across the jump's way: a
    jump over it fails while the vent blows, and clears it once the vent rests."""
    def place(c, x, floor, room):
        wall_x = x + 5 * TILE
        c.block(wall_x, floor - 2 * TILE, 2 * TILE, 2 * TILE, "wall under the vent")
        c.add("Bolhador", wall_x + TILE, floor - 5 * TILE, name="downward bubble vent",
              properties=[prop("xscale", "float", 3), prop("yscale", "float", -1)])
    return Feature(place, 12 * TILE)


def run_out():
    return Feature(lambda c, x, floor, room: None, 8 * TILE)


ROOMS = {
    "rm_Fase_Mushroom_2": lambda: [explosive_mushroom(), rising_box(), run_out()],
    "rm_Fase_Candy_8": lambda: [sweet(), weights(), spawner_pen(), run_out()],
    "rm_Fase_Kids_12": lambda: [vent_over_wall(), run_out()],
}


def features(room):
    make = ROOMS.get(room.name)
    return make() if make else []
