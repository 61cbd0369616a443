"""What a player meets along a level's stand-in course: coins, the level's three cherries, a coin
block, a crystal block, a box or a brick, one or two snails, and the ground of its world.

The courses share their landmarks (the two ledges, the pit, the step, the end marker), so the
objects are placed against them; the room's number chooses among the places, the counts, the
crystal and the box or brick, so that neighbouring levels differ and a room is always written
the same. Nothing stands in a runner's way: blocks and bricks hang a jump above the floor (a
player walks under them), boxes are not solid, and snails walk flat floor out of reach of the
start points, the pit and the step. A one-way step between the ledges lets a player climb to
the high ledge, where a cherry waits and the crystal comes up out of its block.

Each world's ground brings its own pieces. From the fourth level on, GreenLands and Mushroom
hang an earth block high over the floor before the pit, hidden until a player passes under it
and falling behind a runner. The Kids world bridges its pit with falling floor, keeps a silver
coin after the first coins and a show-coins button on the high ledge, whose hidden coins hang
beyond the ledge for a jump. The Ice world adds a stretch of its own before the end: an ice
spawner dropping slabs or pillars across the floor, a sliding ice block in a trench between two posts,
and an ice ride that carries a player over a wide pit.
"""

import hashlib
from dataclasses import dataclass

from make_rooms import TILE, prop

LOW_LEDGE, HIGH_LEDGE = 210, 385  # the two ledges' top rows over the floor
HIGH_LEDGE_FROM_LOW = 6 * TILE  # from the low ledge's left end to the high one's
STEP_BLOCK = 2 * TILE  # the block to jump after the pit
COIN_OVER_FLOOR = 50  # a coin's centre over the floor a player runs on: collected on the way
CHERRY_OVER_FLOOR = 60
JUMP_HEIGHT = 205  # a cherry's centre this high over the floor is taken at a jump's top
COIN_OVER_JUMP = JUMP_HEIGHT - 30  # coins a little lower, for a jump that is not at its top
BLOCK_BOTTOM = 3 * TILE  # from the floor up to a hit block: a player walks under and jumps into it
STEP_HEIGHT = 120  # the one-way step: over a player's head, under the low ledge by a jump
SNAIL_WALK = 360  # a snail walks 3 px a frame for 2 seconds before it turns
SNAIL_CLEARANCE = 410  # from the last start point to the near end of a snail's walk
CRYSTAL_BLOCKS = ["Bloco_Cristal_Vermelho", "Bloco_Cristal_Azul", "Bloco_Cristal_Verde",
                  "Bloco_Cristal_Amarelo", "Bloco_Cristal_Iluminacao", "Bloco_Cristal_Estrela"]
# The crystal block's centre under the high ledge, from its left end: the crystal comes up
# through the ledge, where a player stands in its way.
CRYSTALS_AT = [3 * TILE // 2, 2 * TILE, 5 * TILE // 2]
EARTH_OVER_FLOOR = 560  # its 600 px watch line reaches through a player on the floor
EARTH_BLOCK_WORLDS = ("GreenLands", "Mushroom")
EARTH_BLOCK_LEVELS = range(3, 10)  # the fourth to the tenth; the eleventh and twelfth are special
HIDDEN_COIN_ARC = [170, 215, 200, 120]  # over the high ledge, one tile apart: a running jump
ICE_STRETCH = 35 * TILE  # what the Ice world's stretch adds to a course
ICE_STRETCH_FROM_PIT = 26 * TILE  # its start, past the ledge before the end
ICE_PIT, ICE_PIT_W = 18 * TILE, 8 * TILE  # the wide pit, from the stretch's start
SPAWNER_OVER_FLOOR = 12 * TILE  # from the top of the view the ice falls and shatters on the floor
# What an ice spawner drops: a wide slab every two seconds or a tall pillar every second.
SPAWNER_KINDS = [(3, 1, 120), (1, 4, 60)]
RIDE_SPEEDS = [6, 4]


def pick(number, question, choices):
    """One of `choices` ways, always the same for the same room and the same question."""
    digest = hashlib.sha256(("%d %s" % (number, question)).encode()).digest()
    return int.from_bytes(digest[:4], "big") % choices


@dataclass
class Landmarks:
    """Where a course's parts are: the floor's top row, the right-most start point, the low
    ledge's left end, the pit's left edge (or where the pit would be, for a course without
    one), whether the pit is there, and the end marker."""
    floor: int
    last_start: int
    ledges: int
    pit: int
    has_pit: bool
    end: int
    world: str = ""
    ice_stretch: int = 0  # where the Ice world's stretch starts, or 0


def coin_row(c, x, y, count, name="coins"):
    for i in range(count):
        c.add("Moeda", x + TILE * i, y, name=name)


def coins_over_pit(c, pit, floor):
    """Two coins on a jump over the pit's edges; a cherry may hang between them."""
    coin_row(c, pit + TILE // 2, floor - COIN_OVER_JUMP, 1, "coin over the pit")
    coin_row(c, pit + 5 * TILE // 2, floor - COIN_OVER_JUMP, 1, "coin over the pit")


def cherries(c, number, spots):
    """The level's three cherries, numbered 0 to 2, turned round the spots by the room."""
    turn = pick(number, "cherries", len(spots))
    for numero in range(3):
        x, y = spots[(numero + turn) % len(spots)]
        c.add("Cherry", x, y, name="cherry %d" % numero,
              properties=[prop("numero", "int", numero)])


def hit_block(c, kind, x, floor, name):
    """A block centred on x over the solid a player's head bumps, a jump above the floor."""
    top = floor - BLOCK_BOTTOM - TILE
    c.block(x - TILE // 2, top, TILE, TILE, name + " (solid)")
    c.add(kind, x, top + TILE // 2, name=name)


def crystal_block(c, number, x, floor):
    hit_block(c, CRYSTAL_BLOCKS[pick(number, "crystal", len(CRYSTAL_BLOCKS))], x, floor,
              "crystal block")


def box_or_brick(c, number, block, box_x, floor):
    """A brick hung on the right of the coin block, or a box on the floor at box_x."""
    if pick(number, "brick", 2):
        c.add("Tijolo", block + TILE // 2, floor - BLOCK_BOTTOM - TILE, name="brick")
    else:
        c.add("Caixa", box_x, floor - TILE // 2, name="box")


def snail(c, x, floor):
    c.add("Caracol", x, floor - 30, name="snail")


def earth_block(c, x, floor):
    c.add("Bloco_Grama", x, floor - EARTH_OVER_FLOOR, name="earth block",
          properties=[prop("visible", "bool", False)])


def falling_bridge(c, pit, floor):
    for i in range(3):
        c.add("Chao_Caindo", pit + TILE * i, floor, TILE, TILE, name="falling floor")


def hidden_coins(c, high, floor):
    """A show-coins button in the middle of the high ledge and its coins in an arc beyond the
    ledge's right end: a jump off the ledge passes through them, a jump from the floor stays
    far below."""
    top = floor - HIGH_LEDGE
    c.add("Botao_Mostrar_Moedas", high + 3 * TILE // 2, top, name="show-coins button")
    for i, over in enumerate(HIDDEN_COIN_ARC):
        c.add("Moeda_Invisivel", high + 7 * TILE // 2 + TILE * i, top - over, name="hidden coin")


def ice_stretch(c, number, s, floor):
    """Ice falling across the floor, a sliding block between two posts, and the ride over the
    wide pit, which course_room leaves open at ICE_PIT."""
    wide, tall, every = SPAWNER_KINDS[pick(number, "ice spawner", len(SPAWNER_KINDS))]
    c.add("Criador_Gelo", s + 5 * TILE // 2, floor - SPAWNER_OVER_FLOOR, name="ice spawner",
          properties=[prop("tempo", "int", every), prop("tamanhoX", "float", wide),
                      prop("tamanhoY", "float", tall)])
    c.block(s + 6 * TILE, floor - TILE, TILE, TILE, "post")
    c.block(s + 15 * TILE, floor - TILE, TILE, TILE, "post")
    c.add("Bloco_Movel_Gelo", s + 11 * TILE, floor - TILE // 2, name="sliding ice block")
    coin_row(c, s + 8 * TILE, floor - TILE - COIN_OVER_FLOOR, 5, "coins over the trench")
    c.add("Bloco_Gelo_Path", s + ICE_PIT + 3 * TILE // 2, floor + TILE // 2, name="ice ride",
          properties=[prop("velocidade", "float",
                           RIDE_SPEEDS[pick(number, "ride speed", len(RIDE_SPEEDS))])])
    coin_row(c, s + ICE_PIT + 4 * TILE, floor - COIN_OVER_JUMP, 3, "coins over the wide pit")


def world_ground(c, number, level, m, high):
    if m.world in EARTH_BLOCK_WORLDS and level in EARTH_BLOCK_LEVELS:
        earth_block(c, m.pit - TILE // 2, m.floor)
    if m.world == "Kids":
        falling_bridge(c, m.pit, m.floor)
        hidden_coins(c, high, m.floor)
    if m.ice_stretch:
        ice_stretch(c, number, m.ice_stretch, m.floor)


def course_objects(c, number, level, m):
    f, ledges, pit = m.floor, m.ledges, m.pit
    high = ledges + HIGH_LEDGE_FROM_LOW
    first_coins = 3 + pick(number, "first coin count", 3)
    first_x = m.last_start + 2 * TILE + pick(number, "first coins", 3) * TILE // 2
    coin_row(c, first_x, f - COIN_OVER_FLOOR, first_coins)
    if m.world == "Kids":
        c.add("Moeda_Prateada", first_x + TILE * first_coins, f - COIN_OVER_FLOOR,
              name="silver coin")
    c.platform(ledges + 4 * TILE, f - STEP_HEIGHT, 2 * TILE, "step up to the ledges")
    low_coins = 2 + pick(number, "low ledge coins", 3)
    coin_row(c, ledges + TILE // 2 + (4 - low_coins) * TILE // 2, f - LOW_LEDGE - COIN_OVER_FLOOR,
             low_coins, "coins on the low ledge")
    crystal_block(c, number, high + CRYSTALS_AT[pick(number, "crystal place", len(CRYSTALS_AT))],
                  f)

    on_high = [high + TILE // 2 + TILE * i for i in range(3)]
    high_cherry = on_high.pop(pick(number, "high cherry", 3))
    for x in on_high:
        c.add("Moeda", x, f - HIGH_LEDGE - COIN_OVER_FLOOR, name="coin on the high ledge")
    coins_over_pit(c, pit, f)
    if m.has_pit:
        coin_row(c, pit + 4 * TILE, f - COIN_OVER_FLOOR,
                 2 + pick(number, "coins before the step", 3), "coins between the pit and the step")
        coin_row(c, pit + 9 * TILE, f - STEP_BLOCK - 80, 1, "coin over the step")
    landing = pit + 11 * TILE + pick(number, "floor cherry", 3) * TILE
    cherries(c, number, [(landing, f - CHERRY_OVER_FLOOR),
                         (high_cherry, f - HIGH_LEDGE - CHERRY_OVER_FLOOR),
                         (pit + 3 * TILE // 2, f - JUMP_HEIGHT)])

    block = pit + 29 * TILE // 2 + pick(number, "coin block", 3) * TILE
    hit_block(c, "Bloco_Moedas", block, f, "coin block")
    box_or_brick(c, number, block, block + 2 * TILE, f)
    coin_row(c, block - TILE, f - COIN_OVER_FLOOR, 3, "coins under the coin block")

    first = m.end - 7 * TILE // 2 - pick(number, "snail", 3) * TILE // 2
    snail(c, first, f)
    coin_row(c, first - 4 * TILE, f - COIN_OVER_JUMP, 3, "coins over the snail's walk")
    if level >= 2 and pick(number, "second snail", 2):
        snail(c, max(ledges + 7 * TILE // 2, m.last_start + SNAIL_CLEARANCE + SNAIL_WALK), f)
    world_ground(c, number, level, m, high)
