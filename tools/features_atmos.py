"""The atmosphere of the levels: weather, decorations, darkness, cold and the rising lava.

The level's music says what kind of place it is: the cave track (9) makes a dark level lit by
its torches and the players, the snow track (10) a snowy, windy and cold one with torches to
warm up by, the night track (11) a starry sky; every other level is open air and has clouds,
a few of them rain too. Every world gets its decorations. What changes play (the wind, the
cold, the torches that warm, the lava) goes only where the atmosphere owns the room.

rm_Fase_Mushroom_10 is a climb of its own, laid out here: a shaft one view wide from the start
point at the bottom of the room up to the end marker at the top, ladders from ledge to ledge,
with the lava that the room's start code makes rising behind the players.
"""

from level_features import Feature, end_marker_at
from level_objects import (CHERRY_OVER_FLOOR, COIN_OVER_FLOOR, coin_row, crystal_block, earth_block,
                           hit_block, pick, snail)
from make_rooms import TILE, prop

CAVE, SNOW, NIGHT = 9, 10, 11
WINDY = {"rm_Fase_Ice_1", "rm_Fase_Ice_4", "rm_Fase_Ice_7", "rm_Fase_Ice_11", "rm_Fase_Kids_9"}
COLD = WINDY
# The first snowy level snows without wind: a beginner meets the cold first, the wind later.
CALM = {"rm_Fase_Ice_1"}
RAINY = {"rm_Fase_GreenLands_8", "rm_Fase_Mushroom_9", "rm_Fase_Mushroom_11", "rm_Fase_Kids_7",
         "rm_Fase_Candy_4"}
CLIMB = "rm_Fase_Mushroom_10"
# Rooms kept for their own later layouts: nothing is added to them.
RESERVED = ({"rm_Fase_GreenLands_11", "rm_Fase_Ice_12", "rm_Fase_Mushroom_1", "rm_Fase_Mushroom_2",
             "rm_Fase_Mushroom_12"} | {"rm_Fase_Kids_%d" % n for n in (10, 11, 12)}
            | {"rm_Fase_Candy_%d" % n for n in range(7, 13)})
TORCH_EVERY = 12 * TILE  # a walker passes a torch before the cold takes half its warmth
TORCH_FROM_START = 10 * TILE  # standing at the start is standing in the cold
CAVE_TORCH_EVERY = 10 * TILE  # a cave's torches light most of its floor
DECORATION = {"Ice": "Items_Ambiente_Gelo"}
DECORATION_DEPTH = 50  # behind the players

# Each world's far hills and near shrubs in front of its sky, with their heights; GreenLands
# has the first pair drawn, every other world its own look of the same size, and a level that
# plays the snow track outside the Ice world its world's snowy pair.
PARALLAX_HEIGHTS = (540, 360)  # far, near


def parallax_pair(room):
    suffix = "" if room.world == "GreenLands" else "_" + room.world
    if room.music == SNOW and room.world != "Ice":
        suffix += "_Snow"
    return ("spr_Fundo_Colinas" + suffix, "spr_Fundo_Arbustos" + suffix)

VIEW_W = 1920
STAGE = 15 * TILE  # from one ledge of the climb to the next
LADDERS = (7 * TILE, 19 * TILE)  # the two columns the ladders alternate between
OVER_LEDGE = 2 * TILE  # a ladder reaches this far above its ledge, to step off onto it
LADDER_W = 2 * TILE


def torches(c, room, every=TORCH_EVERY):
    m = room.landmarks
    x = m.last_start + TORCH_FROM_START
    while x < m.end - 2 * TILE:
        c.add("Tocha", x, m.floor, name="torch")
        x += every


def decorations(c, room, kind):
    m = room.landmarks
    step = 9 * TILE
    x = m.last_start + 4 * TILE + pick(room.number, "decorations", 4) * TILE
    while x < m.end - 2 * TILE:
        if not (m.pit - TILE <= x <= m.pit + 4 * TILE):
            c.add(kind, x, m.floor, name="decoration",
                  properties=[prop("depth", "float", DECORATION_DEPTH)])
        x += step


def parallax(c, room, floor):
    """The far hills and the near bushes in front of the sky, their feet hidden behind the
    floor, scrolled by the room's Fundo."""
    room.backgrounds = [(sprite, floor - height + TILE)
                        for sprite, height in zip(parallax_pair(room), PARALLAX_HEIGHTS)]
    c.add("Fundo", 0, 0, name="parallax")


def weather(c, x, floor, room):
    cave, snow, night = room.music == CAVE, room.music == SNOW, room.music == NIGHT
    if not cave and not night:
        c.add("Nuvens", 0, 0, name="clouds",
              properties=[prop("max_y_nuvem", "float", max(540, floor - 700))])
        parallax(c, room, floor)
    if night:
        c.add("Estrelas", 0, 0, name="stars")
    if room.name in RAINY:
        c.add("Chuva", 0, 0, name="rain")
    if snow or room.name in WINDY:
        calm = [prop("desativado", "int", 1)] if room.name in CALM else []
        c.add("Neve", 0, 0, name="snow and wind", properties=calm)
    if room.name in COLD:
        c.add("Temperatura", 0, 0, name="cold")
        torches(c, room)
    if cave:
        c.add("Iluminacao", 0, 0, name="darkness",
              properties=[prop("alpha_escuridao", "float", 0.85),
                          prop("iluminar_jogadores", "int", 1)])
        torches(c, room, CAVE_TORCH_EVERY)
    decorations(c, room, "Items_Ambiente_Caverna" if cave else
                DECORATION.get(room.world, "Items_Ambiente"))


def climb(c, x, floor, room):
    """Replaces the flat course by the shaft; the level controller and the camera stay, the
    camera only ever climbing. The floor at the bottom keeps what every course has (the coin
    block, the crystal block, a box, a snail, an earth block) to the right of the start, where
    the way up does not go; coins, the cherries and a checkpoint wait on the ledges."""
    keep = [o for o in c.items if o["type"] in ("Controle_Fase", "View")]
    for o in keep:
        if o["type"] == "View":
            o["properties"] = [prop("comportamento", "int", 2)]
    c.items[:] = keep
    number = room.number
    right = VIEW_W - TILE
    c.block(0, floor, VIEW_W, room.height - floor, "floor")
    c.block(0, 0, TILE, floor, "left wall")
    c.block(right, 0, TILE, floor, "right wall")
    hit_block(c, "Bloco_Moedas", 18 * TILE, floor, "coin block")
    crystal_block(c, number, 22 * TILE, floor)
    c.add("Caixa", 20 * TILE, floor - TILE // 2, name="box")
    snail(c, 24 * TILE + TILE // 2, floor)
    earth_block(c, 16 * TILE, floor)
    c.add("Nuvens", 0, 0, name="clouds", properties=[prop("max_y_nuvem", "float", floor)])
    parallax(c, room, floor)

    stages = (floor - STAGE) // STAGE
    cherry_stages = (stages // 4, stages // 2 + 1, 3 * stages // 4 + 1)
    bottom = floor
    for k in range(stages):
        ladder = LADDERS[k % 2]
        top = bottom - STAGE
        c.add("Escada", ladder, top - OVER_LEDGE, LADDER_W, bottom - top + OVER_LEDGE,
              name="ladder")
        # The ledge runs from this ladder to where the next one stands.
        nxt = LADDERS[(k + 1) % 2]
        left, width = min(ladder, nxt) - TILE, abs(nxt - ladder) + LADDER_W + 2 * TILE
        for px in range(left, left + width, TILE):
            c.platform(px, top, TILE, "ledge")
        middle = (ladder + nxt + LADDER_W) // 2
        if k in cherry_stages:
            numero = cherry_stages.index(k)
            c.add("Cherry", middle, top - CHERRY_OVER_FLOOR, name="cherry %d" % numero,
                  properties=[prop("numero", "int", numero)])
        elif k % 2 == 1:
            coin_row(c, middle - TILE, top - COIN_OVER_FLOOR, 3, "coins on the ledge")
        if k == stages // 2:
            c.add("Checkpoint", middle + 2 * TILE, top, name="checkpoint")
        bottom = top
    end_marker_at(c, LADDERS[stages % 2] + LADDER_W // 2, bottom - 1)


def features(room):
    if room.name in RESERVED:
        return []
    if room.name == CLIMB:
        return [Feature(place=climb)]
    return [Feature(place=weather)]
