"""The weapons' and airplanes' places in the levels.

The three airplane levels are flown: three planes stand parked at the start point, close
enough to it that a plane boarded there can be flapped over the course's first pit; the
course is flown over at cruising height, and its stretch is a long drop with breakable wall
columns across the room's whole height, fuel cans, coin rows and the level's three cherries,
then floor to land on before the end. Full fuel keeps a plane up for about 16,000 pixels, so
the drop is longer than that: it is crossed only with some of the cans.

The armed rooms get a stretch with a laser turret hanging over the floor, a missile launcher
hung over the way, firing to the left over a walking player's head, and a leaping rock.
"""

from level_features import Feature
from make_rooms import TILE, prop

FLOWN = {"rm_Fase_Ice_8", "rm_Fase_Mushroom_7", "rm_Fase_Kids_8"}
ARMED = {"rm_Fase_Mushroom_8", "rm_Fase_Mushroom_9", "rm_Fase_Candy_6"}

PLANES = ["spr_Aviao_Amarelo", "spr_Aviao_Azul", "spr_Aviao_Verde"]
PLANE_FEET = 30  # a plane's box bottom below its origin
# Side by side from the start point on: a plane boarded there has wound up and can be flapped
# before its box has rolled past the edge of the course's first pit.
PLANES_FROM_START = [TILE, 2 * TILE, 3 * TILE]
FLIGHT = 286 * TILE  # the open depth a plane flies over
STRIP = 12 * TILE  # floor after it, where a plane may land before the end
CRUISE = 330  # the cruising height over the floor: over the course's blocks and ledges
WALLS_EVERY = 40 * TILE
WALL_BLOCK = 210  # a Muro_Aviao block's height
CANS_AT = [30 * TILE, 90 * TILE, 150 * TILE, 210 * TILE]
CHERRIES_AT = [60 * TILE, 140 * TILE, 230 * TILE]
COINS_EVERY = 20 * TILE
TURRET_OVER_FLOOR = 450


def parked_planes(c, _x, floor, room):
    for i, (dx, sprite) in enumerate(zip(PLANES_FROM_START, PLANES)):
        c.add("Aviao", room.start[0] + dx, floor - PLANE_FEET, name="plane %d" % i,
              properties=[prop("sprite_index", "string", sprite)])


def flight(c, x, floor, room):
    """Wall columns across the room's whole height, fuel cans, coin rows and the level's three
    cherries, moved here from the walked course, at cruising height over the drop."""
    cruise = floor - CRUISE
    for wx in range(x + WALLS_EVERY // 2, x + FLIGHT - TILE, WALLS_EVERY):
        for y in range(room.height - WALL_BLOCK, -WALL_BLOCK, -WALL_BLOCK):
            c.add("Muro_Aviao", wx, y + WALL_BLOCK // 2, name="wall column")
    for dx in CANS_AT:
        c.add("Combustivel", x + dx, cruise, name="fuel can")
    cherries = [o for o in c.items if o["type"] == "Cherry"]
    for o, dx in zip(sorted(cherries, key=lambda o: o["name"]), CHERRIES_AT):
        o["x"], o["y"] = x + dx, cruise - 40
    for cx in range(x + COINS_EVERY // 2, x + FLIGHT, COINS_EVERY):
        for i in range(3):
            c.add("Moeda", cx + TILE * i, cruise + 40, name="coins on the way")


def armed_stretch(c, x, floor, room):
    """A turret over the floor, a launcher over the way and a rock, each with room to pass."""
    # High enough that the sight reaches a walking player's head only within about 22 degrees
    # of straight down: a player passes under it while it points aside.
    c.block(x + 6 * TILE, floor - TURRET_OVER_FLOOR - TILE, TILE, TILE, "turret mount")
    c.add("Arma_Laser", x + 6 * TILE + TILE // 2, floor - TURRET_OVER_FLOOR, name="laser turret")
    c.block(x + 18 * TILE, floor - 4 * TILE, 2 * TILE, TILE, "launcher mount")
    c.add("Arma_Missil", x + 19 * TILE, floor - 3 * TILE + 30, name="missile launcher",
          properties=[prop("xscale", "float", -1.0),
                      prop("tempo_missil", "float", 2.5 if room.number % 2 else 3.0)])
    c.add("Pedra_Inimiga", x + 28 * TILE, floor - 35, name="leaping rock")


def features(room):
    if room.name in FLOWN:
        return [Feature(place=parked_planes),
                Feature(place=flight, width=FLIGHT + STRIP, gaps=[(0, FLIGHT)])]
    if room.name in ARMED:
        return [Feature(place=armed_stretch, width=32 * TILE)]
    return []
