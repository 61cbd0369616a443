"""The flying and swimming enemies along their rooms' courses.

Each room that has them gets a stretch of its own before the end: flies and bees over the
floor, a bat hanging high, a ghost that a torch on the way drives off, a spider on the floor,
and pools let into the floor for the fish and the frogs, or a pit with a piranha leaping out of
it. A bee or a fly may also wait over the first part of the course, out of reach of the start.
A stretch's last 700 px stay flat floor, where the end's snail walks.

A pool is a gap in the floor with a bottom a player stands on, three tiles down, and the water
surface a little below the floor; a player walks out of it with strokes of jump. The piranha's
pit has no bottom: a player jumps over it while the fish is down.
"""

from level_features import Feature
from make_rooms import TILE, prop

POOL_W = 4 * TILE
POOL_DEPTH = 3 * TILE
SURFACE_BELOW_FLOOR = 35  # the water object is the surface: a strip, under the floor's top
SURFACE_H = TILE
PIT_W = 3 * TILE
PIRANHA_BELOW_FLOOR = 105  # hidden in the pit at rest
PIRANHA_LEAP = 22  # it leaps about 250 px, a jump over the floor, not a wall across the pit
FLY_OVER_FLOOR = 130  # in a jump's way, over a walking player's head
BEE_OVER_FLOOR = 260  # over the low ledge, a sting's flight above the floor
FROG_FEET = 28  # a frog's bottom below its origin
SPIDER_FEET = 30
GHOST_OVER_FLOOR = 160  # its lunge at a player on the floor passes the torch's flame
FROG_TO_POOL = 200  # a frog this far before a pool leaps into it after a passing player


def pool(c, x, floor, room, name):
    """The bottom and the surface of a pool in the floor's gap from x."""
    bottom = floor + POOL_DEPTH
    c.block(x, bottom, POOL_W, max(TILE, room.height - bottom), name + " bottom")
    c.add("Nadando", x, floor + SURFACE_BELOW_FLOOR, POOL_W, SURFACE_H, name=name)


def fish(c, x, floor, comportamento=0):
    c.add("Peixe_1", x, floor + POOL_DEPTH - 2 * TILE // 3, name="fish",
          properties=[prop("comportamento", "int", comportamento)])


def swimming_frog(c, x, floor):
    c.add("Sapo_Nadador", x, floor + POOL_DEPTH - TILE, name="swimming frog")


def frog(c, x, floor):
    c.add("Sapo_Pulador", x, floor - FROG_FEET, name="frog")


def piranha(c, pit_x, floor):
    c.add("Piranha", pit_x + PIT_W // 2, floor + PIRANHA_BELOW_FLOOR, name="piranha",
          properties=[prop("alturaPulo", "float", PIRANHA_LEAP)])


def fly(c, x, floor):
    c.add("Fly", x, floor - FLY_OVER_FLOOR, name="fly")


def dashing_fly(c, x, floor):
    c.add("Mosca2", x, floor - FLY_OVER_FLOOR - 50, name="dashing fly")


def zigzag_fly(c, x, floor):
    c.add("Mosca3", x, floor - FLY_OVER_FLOOR - 90, name="zig-zag fly")


def bee(c, x, floor, over=BEE_OVER_FLOOR):
    c.add("Abelha", x, floor - over, name="bee")


def bat(c, x, y):
    c.add("Morcego", x, y, name="bat")


def spider(c, x, floor):
    c.add("Aranha", x, floor - SPIDER_FEET, name="spider")


def ghost_and_torch(c, x, floor):
    """A torch on the floor and, 300 px behind it, a ghost that lunges at a player coming
    toward the torch and vanishes at its flame."""
    c.add("Tocha", x, floor, name="torch")
    c.add("Fantasma", x + 300, floor - GHOST_OVER_FLOOR, name="ghost")


def greenlands_9(room):
    def early(c, x, floor, room):
        fly(c, room.start[0] + 1000, floor)

    def stretch(c, x, floor, room):
        bee(c, x + 400, floor, 160)
        dashing_fly(c, x + 1000, floor)
    return [Feature(early), Feature(stretch, width=1400)]


def ice_6(room):
    def stretch(c, x, floor, room):
        fly(c, x + 200, floor)
        pool(c, x + 700, floor, room, "pool")
        fish(c, x + 700 + POOL_W // 2, floor, 2)
        swimming_frog(c, x + 700 + POOL_W // 4, floor)
        bat(c, x + 1500, floor - 600)
    return [Feature(stretch, width=1900, gaps=[(700, POOL_W)])]


def ice_9(room):
    def stretch(c, x, floor, room):
        piranha(c, x + 300, floor)
        frog(c, x + 1100 - FROG_TO_POOL, floor)
        pool(c, x + 1100, floor, room, "pool")
        bat(c, x + 1700, floor - 560)
    return [Feature(stretch, width=2000, gaps=[(300, PIT_W), (1100, POOL_W)])]


def mushroom_6(room):
    def stretch(c, x, floor, room):
        ghost_and_torch(c, x + 300, floor)
        spider(c, x + 1100, floor)
        zigzag_fly(c, x + 1500, floor)
    return [Feature(stretch, width=1800)]


def candy_5(room):
    def early(c, x, floor, room):
        bee(c, room.start[0] + 900, floor)

    def stretch(c, x, floor, room):
        fly(c, x + 200, floor)
        pool(c, x + 600, floor, room, "pool")
        fish(c, x + 600 + POOL_W // 2, floor)
        swimming_frog(c, x + 600 + 3 * POOL_W // 4, floor)
        piranha(c, x + 1200, floor)
        frog(c, x + 1900 - FROG_TO_POOL, floor)
        pool(c, x + 1900, floor, room, "frog pool")
    return [Feature(early),
            Feature(stretch, width=2900, gaps=[(600, POOL_W), (1200, PIT_W), (1900, POOL_W)])]


def kids_6(room):
    def stretch(c, x, floor, room):
        ghost_and_torch(c, x + 300, floor)
        zigzag_fly(c, x + 1100, floor)
        spider(c, x + 1500, floor)
    return [Feature(stretch, width=1800)]


def kids_7(room):
    def stretch(c, x, floor, room):
        dashing_fly(c, x + 400, floor)
        fly(c, x + 1000, floor)
        bat(c, x + 1600, floor - 700)
    return [Feature(stretch, width=1900)]


ROOMS = {
    "rm_Fase_GreenLands_9": greenlands_9,
    "rm_Fase_Ice_6": ice_6,
    "rm_Fase_Ice_9": ice_9,
    "rm_Fase_Mushroom_6": mushroom_6,
    "rm_Fase_Candy_5": candy_5,
    "rm_Fase_Kids_6": kids_6,
    "rm_Fase_Kids_7": kids_7,
}


def features(room):
    make = ROOMS.get(room.name)
    return make(room) if make else []
