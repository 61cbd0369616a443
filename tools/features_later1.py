"""The later worlds' devices. A laser gate three segments tall stands on the floor, too tall to
jump: a runner waits while it burns and passes while it is off; a sweet after it slows the
runner down while its biters come to eat it. The floor-destroying switch: a red switch on the floor before a row of metal
tiles over a trench. Landing on the switch makes the row vanish a second later, from the
switch's own group of tiles outward through the tiles touching them, and every tile comes back
four seconds after it went. A player on the tiles falls into the trench, deep enough for the
tiles to come back over a player standing in it, and climbs out by the step at its far end; a
runner who never presses the switch just runs over the tiles.
"""

from level_features import Feature
from make_rooms import TILE, prop

TILES = 6  # the row of vanishing tiles
OWN_GROUP = 2  # the first tiles are the switch's group; the others go because they touch them


def floor_switch(numero=1):
    def place(c, x, floor, room):
        c.add("Botao_Destruidor_Chao", x + TILE + TILE // 2, floor, name="floor switch",
              properties=[prop("numero", "int", numero)])
        left = x + 3 * TILE
        for i in range(TILES):
            group = numero if i < OWN_GROUP else numero + 1
            c.add("Chao_Destruido", left + i * TILE, floor, name="vanishing floor",
                  properties=[prop("numero", "int", group)])
        c.block(left, floor + 3 * TILE, (TILES + 1) * TILE, room.height - floor - 3 * TILE,
                "trench under the vanishing floor")
        c.block(left + TILES * TILE, floor + TILE + TILE // 2, TILE, TILE + TILE // 2,
                "step out of the trench")
    return Feature(place, (TILES + 5) * TILE, [(3 * TILE, (TILES + 1) * TILE)])


def laser_gate(segments=3):
    def place(c, x, floor, room):
        c.add("Laser_Porta", x + 4 * TILE, floor - segments * TILE // 2, name="laser gate",
              properties=[prop("yscale", "float", segments)])
    return Feature(place, 8 * TILE)


def sweet():
    """A sweet on the floor: a runner crosses it slowly while its biters fly in to eat it."""
    def place(c, x, floor, room):
        c.add("Doce_Lerdeza", x + 4 * TILE, floor - TILE // 2, name="slowing sweet")
    return Feature(place, 8 * TILE)


def run_out():
    """Flat floor after the last device, where the end's snail walks its round."""
    return Feature(lambda c, x, floor, room: None, 8 * TILE)


CANDY = lambda: [floor_switch(), run_out()]  # the six later Candy rooms keep one layout

ROOMS = {f"rm_Fase_Candy_{n}": CANDY for n in range(7, 13)}
ROOMS["rm_Fase_Kids_10"] = lambda: [laser_gate(), sweet(), run_out()]
ROOMS["rm_Fase_Mushroom_1"] = lambda: [floor_switch(), run_out()]


def features(room):
    make = ROOMS.get(room.name)
    return make() if make else []
