"""The later worlds' carriers and teleporters: arrow blocks, bouncy mushrooms, shrinking boxes,
bubble vents and portals.

Every stretch stands between the world's own stretch and the end, and none is the only way
on: a teleporter pair carries over a wall nothing else gets past, and back; a bouncy mushroom
throws a player jumping onto it over a wall too high to jump; an arrow block sits flush with
the floor at the near edge of a shallow trench, and ferries a rider who boards it while its
arrow shows right over to the far side, while a runner can also drop into the trench and jump
out of it; and a hovering arrow block drops onto a runner passing under it and rests on the
runner's head. A shrinking box is a step on the floor, and a bubble vent lifts over a wall
too high to jump while it blows.
"""

from level_features import Feature
from make_rooms import TILE, prop

PORTAL_FEET = 70  # from a portal's centre down to the bottom of its box
ARROW_HALF = TILE // 2  # an arrow block's centre from its edges


def wall(c, x, floor, tiles_high, name):
    c.block(x, floor - tiles_high * TILE, 2 * TILE, tiles_high * TILE, name)


def portal_pair(numero=1):
    """A portal before a wall of ten tiles and its partner beyond it, both on the floor."""
    def place(c, x, floor, room):
        for px, name in ((x + 2 * TILE, "portal"), (x + 9 * TILE, "partner portal")):
            c.add("Portal", px, floor - PORTAL_FEET, name=name,
                  properties=[prop("numero", "int", numero)])
        wall(c, x + 5 * TILE, floor, 10, "wall between the portals")
    return Feature(place, 12 * TILE)


def mushroom_wall():
    """A bouncy mushroom before a wall of four tiles: a jump onto its cap throws over it."""
    def place(c, x, floor, room):
        c.add("Cogumelo_Pulador", x + 3 * TILE, floor, name="bouncy mushroom")
        wall(c, x + 6 * TILE, floor, 4, "wall after the mushroom")
    return Feature(place, 12 * TILE)


def arrow_ferry(tiles=8):
    """A trench two tiles deep with an arrow block flush with the floor at its near edge."""
    def place(c, x, floor, room):
        c.block(x + 2 * TILE, floor + 2 * TILE, tiles * TILE, room.height - floor - 2 * TILE,
                "trench floor")
        c.add("Como_Movedor", x + 2 * TILE + ARROW_HALF, floor + ARROW_HALF, name="arrow block")
    return Feature(place, (tiles + 4) * TILE, [(2 * TILE, tiles * TILE)])


def dropping_arrow():
    """An arrow block hovering three tiles over the floor, which drops onto a runner below."""
    def place(c, x, floor, room):
        c.add("Como_Movedor", x + 3 * TILE + ARROW_HALF, floor - 3 * TILE - ARROW_HALF,
              name="hovering arrow block")
    return Feature(place, 7 * TILE)


def shrinking_box():
    """A shrinking box on the floor, a step a rider goes down and up with."""
    def place(c, x, floor, room):
        c.add("Caixa_Desaparece", x + 3 * TILE, floor - TILE // 2, name="shrinking box")
    return Feature(place, 6 * TILE)


def vent_shaft():
    """A bubble vent before a wall of four tiles: while it blows, it lifts over the wall."""
    def place(c, x, floor, room):
        c.add("Bolhador", x + 3 * TILE, floor - TILE // 4, name="bubble vent")
        wall(c, x + 5 * TILE, floor, 4, "wall after the vent")
    return Feature(place, 10 * TILE)


def run_out():
    return Feature(lambda c, x, floor, room: None, 8 * TILE)


ROOMS = {
    "rm_Fase_Mushroom_2": lambda: [portal_pair(), mushroom_wall(), arrow_ferry(), run_out()],
    "rm_Fase_Kids_11": lambda: [shrinking_box(), vent_shaft(), arrow_ferry(), dropping_arrow(), mushroom_wall(), run_out()],
    "rm_Fase_Kids_12": lambda: [portal_pair(), mushroom_wall(), run_out()],
}


def features(room):
    make = ROOMS.get(room.name)
    return make() if make else []
