"""The weapons' and airplanes' places in the levels.

The three airplane levels are flown, so their rooms get a layout of their own in place of the
walked course: a boarding area with three parked planes on the ground, then a long flight
over open depth with breakable wall columns across the whole height, fuel cans, coin rows and
the three cherries at cruising height, and a landing strip with the end marker. Full fuel
keeps a plane up for about 16,000 pixels, so the flight is longer than that: it is finished
only with some of the cans.

The armed rooms get a stretch with a laser turret hanging over the floor, a missile launcher
hung over the way, firing to the left over a walking player's head, and a leaping rock; the
first of them has a snail behind its start, where a player with the red or blue power meets
it with a ball.
"""

from level_features import Feature
from make_rooms import TILE, prop

FLOWN = {"rm_Fase_Ice_8", "rm_Fase_Mushroom_7", "rm_Fase_Kids_8"}
ARMED = {"rm_Fase_Mushroom_8", "rm_Fase_Mushroom_9", "rm_Fase_Candy_6"}

PLANES = ["spr_Aviao_Amarelo", "spr_Aviao_Azul", "spr_Aviao_Verde"]
PLANE_FEET = 30  # a plane's box bottom below its origin
PLANES_AT = [8 * TILE, 12 * TILE, 16 * TILE]
RUNWAY = 30 * TILE  # the ground under the boarding area: the wind-up rolls about 1,100 px
FLIGHT = 286 * TILE  # the open depth a plane flies over
STRIP = 30 * TILE  # the landing strip with the end marker
CRUISE = 260  # the cruising height over the floor's level
WALLS_EVERY = 40 * TILE
WALL_BLOCK = 210  # a Muro_Aviao block's height
CANS_AT = [30 * TILE, 90 * TILE, 150 * TILE, 210 * TILE]
CHERRIES_AT = [60 * TILE, 140 * TILE, 230 * TILE]
COINS_EVERY = 20 * TILE
WALL = 16 * TILE

KEEP = ("Controle_Fase", "View")


def up_to_tile(v):
    return -(-v // TILE) * TILE


def flown_width(room):
    """The stretch that makes the room as long as the flown layout needs."""
    course = up_to_tile(room.start[0] + 3640) + (35 * TILE if room.world == "Ice" else 0)
    return max(0, RUNWAY + FLIGHT + STRIP - course)


def flown_layout(c, _x, floor, room):
    """Clears the walked course that the generator laid and lays the flown one instead; the
    level controller and the camera stay, and the generator adds the end marker after this."""
    c.items[:] = [o for o in c.items if o["type"] in KEEP]
    for i, o in enumerate(c.items):
        o["id"] = i + 1
    width, height = room.width, room.height
    flight_end = RUNWAY + FLIGHT
    c.block(0, floor, RUNWAY, height - floor, "runway")
    c.block(flight_end, floor, width - flight_end, height - floor, "landing strip")
    top = max(0, floor - WALL)
    c.block(0, top, TILE, floor - top, "left wall")
    c.block(width - TILE, top, TILE, floor - top, "right wall")
    for i, (x, sprite) in enumerate(zip(PLANES_AT, PLANES)):
        c.add("Aviao", x, floor - PLANE_FEET, name="plane %d" % i,
              properties=[prop("sprite_index", "string", sprite)])
    cruise = floor - CRUISE
    for x in range(RUNWAY + WALLS_EVERY // 2, flight_end - TILE, WALLS_EVERY):
        for y in range(height - WALL_BLOCK, -WALL_BLOCK, -WALL_BLOCK):
            c.add("Muro_Aviao", x, y + WALL_BLOCK // 2, name="wall column")
    for x in CANS_AT:
        c.add("Combustivel", RUNWAY + x, cruise, name="fuel can")
    for numero, x in enumerate(CHERRIES_AT):
        c.add("Cherry", RUNWAY + x, cruise - 40, name="cherry %d" % numero,
              properties=[prop("numero", "int", numero)])
    for x in range(RUNWAY + COINS_EVERY // 2, flight_end, COINS_EVERY):
        for i in range(3):
            c.add("Moeda", x + TILE * i, cruise + 40, name="coins on the way")


def armed_stretch(c, x, floor, room):
    """A turret over the floor, a launcher over the way and a rock, each with room to pass."""
    c.block(x + 6 * TILE, floor - 7 * TILE, TILE, TILE, "turret mount")
    c.add("Arma_Laser", x + 6 * TILE + TILE // 2, floor - 6 * TILE + 35, name="laser turret")
    c.block(x + 18 * TILE, floor - 4 * TILE, 2 * TILE, TILE, "launcher mount")
    c.add("Arma_Missil", x + 19 * TILE, floor - 3 * TILE + 30, name="missile launcher",
          properties=[prop("xscale", "float", -1.0),
                      prop("tempo_missil", "float", 2.5 if room.number % 2 else 3.0)])
    c.add("Pedra_Inimiga", x + 28 * TILE, floor - 35, name="leaping rock")


def snail_behind(c, _x, floor, room):
    """Behind the start point, turned to by a player who throws a ball at it."""
    c.add("Caracol", max(5 * TILE, room.start[0] - 9 * TILE), floor - 30, name="snail behind")


def features(room):
    if room.name in FLOWN:
        return [Feature(place=flown_layout, width=flown_width(room))]
    if room.name in ARMED:
        found = [Feature(place=armed_stretch, width=32 * TILE)]
        if room.name == "rm_Fase_Mushroom_8":
            found.append(Feature(place=snail_behind))
        return found
    return []
