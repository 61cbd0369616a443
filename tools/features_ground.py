"""The ground enemies' stretches: pens, cages and ceilings along the courses of the rooms they
own, each holding one of them where a runner meets it on the way to the end marker.

A pen is a stretch of floor between two posts two tiles high: a player jumps them, the
walkers, hoppers and rollers inside bounce off them, so a rat, a slime or a shell never roams
down the course, and the ice double's blocks shatter on the post behind it. A saw going up and
down turns in a cage, a solid roof a few tiles over the floor that a player runs under while
the saw is up. The ceiling goo crawls under a roof with a hanging block at each end, so that it
turns there instead of crawling off the edge. Pokers and barnacles stand in the open floor; a
goo spawner stands in a pen of its own.
"""

from level_features import Feature
from make_rooms import TILE, prop

POST = 2 * TILE  # a jump clears it; a slime's hop (120 px) and a shell do not
PEN = 12 * TILE  # from post to post
CAGE_ROOF = 6 * TILE  # the roof's top over the floor; its bottom a tile lower: a saw at the top clears a runner
CEILING_ROOF = 4 * TILE
GAP = 3 * TILE  # open floor between two pieces


def post(c, x, floor):
    c.block(x, floor - POST, TILE, POST, "post")


def pen(width=PEN):
    """A place function's frame: posts at both ends, `inside(c, x0, floor)` between them."""
    def frame(inside):
        def place(c, x, floor, room):
            post(c, x, floor)
            post(c, x + width + TILE, floor)
            inside(c, x + TILE, floor)
        return width + 2 * TILE + GAP, place
    return frame


def enemy(c, kind, x, y, name, **props):
    kinds = {int: "int", float: "float"}
    properties = [prop(k, kinds[type(v)], v) for k, v in props.items()]
    c.add(kind, x, y, name=name, properties=properties)


# Each enemy's look: the origin over its feet (its box's bottom below its origin).
FEET = {"Rato": 25, "Slime": 24, "Slime_Azul": 24, "Joaninha": 25, "Caracol_Casco": 28,
        "Jogador_De_Gelo": 45, "Half_Spinner": 0, "Barnacle": 40}


def walker(kind, at=PEN // 2, **props):
    def inside(c, x, floor):
        enemy(c, kind, x + at, floor - FEET[kind], kind.lower(), **props)
    return pen()(inside)


def ice_double():
    """It faces left, toward the runner: its blocks slide back to the post the runner jumped."""
    def inside(c, x, floor):
        c.add("Jogador_De_Gelo", x + PEN - 2 * TILE, floor - FEET["Jogador_De_Gelo"],
              name="ice double", properties=[prop("xscale", "float", -1)])
    return pen()(inside)


def goo_spawner(comportamento, velocidade, tempo):
    def inside(c, x, floor):
        c.add("Criador_Gosma_Rolante", x + 2 * TILE, floor - TILE // 2, name="goo spawner",
              properties=[prop("comportamento", "int", comportamento),
                          prop("velocidade", "float", velocidade),
                          prop("tempo", "float", tempo),
                          prop("timer_0_seconds", "float", tempo)])
    return pen()(inside)


def cage(comportamento):
    """A saw between the floor and a roof two tiles wide."""
    def place(c, x, floor, room):
        c.block(x, floor - CAGE_ROOF, 2 * TILE, TILE, "saw cage roof")
        enemy(c, "Spinner", x + TILE, floor - 2 * TILE, "saw", comportamento=comportamento)
    return 2 * TILE + GAP, place


def side_saw():
    """A saw sliding left and right along the floor of a pen."""
    def inside(c, x, floor):
        enemy(c, "Spinner", x + TILE, floor - 41, "saw", comportamento=2)
    return pen()(inside)


def ceiling_goo():
    width = 10 * TILE

    def place(c, x, floor, room):
        top = floor - CEILING_ROOF
        c.block(x, top, width, TILE, "goo ceiling")
        c.block(x, top + TILE, TILE, TILE, "goo ceiling end")
        c.block(x + width - TILE, top + TILE, TILE, TILE, "goo ceiling end")
        c.add("Gosma_Teto", x + width - 3 * TILE, top + TILE + 14, name="ceiling goo")
    return width + GAP, place


def floor_piece(kind, y_over_floor, **props):
    def place(c, x, floor, room):
        enemy(c, kind, x + TILE, floor - y_over_floor, kind.lower(), **props)
    return 2 * TILE + GAP, place


def poker():
    """Hidden under the floor's top row; it rises by the height above its origin."""
    def place(c, x, floor, room):
        c.add("Poker", x + TILE, floor + 70, name="poker",
              properties=[prop("depth", "float", 10)])
    return 2 * TILE + GAP, place


RUN_OUT = 8 * TILE  # open floor after the last piece, where the end's snail walks


def stretch(*pieces):
    pieces = pieces + ((RUN_OUT, lambda c, x, floor, room: None),)

    def place(c, x, floor, room):
        for width, put in pieces:
            put(c, x, floor, room)
            x += width
    return Feature(place=place, width=sum(w for w, _ in pieces))


ROOMS = {
    "rm_Fase_GreenLands_7": lambda: stretch(walker("Rato", at=PEN - 2 * TILE), walker("Joaninha", comportamento=1),
                                            walker("Slime"), cage(0),
                                            walker("Caracol_Casco", hs=6.0)),
    "rm_Fase_GreenLands_8": lambda: stretch(walker("Slime"), walker("Rato"), poker(),
                                            floor_piece("Half_Spinner", 0),
                                            walker("Joaninha", at=PEN - TILE)),
    "rm_Fase_Ice_5": lambda: stretch(walker("Slime_Azul"), ice_double(), side_saw(),
                                     walker("Caracol_Casco", hs=-5.0)),
    "rm_Fase_Mushroom_5": lambda: stretch(ceiling_goo(), goo_spawner(1, -25.0, 2.0), poker(),
                                          floor_piece("Barnacle", 40), cage(1)),
    "rm_Fase_Candy_1": lambda: stretch(walker("Slime_Azul"), floor_piece("Half_Spinner", 0),
                                       goo_spawner(0, 10.0, 2.0), floor_piece("Barnacle", 40)),
    "rm_Fase_Candy_4": lambda: stretch(goo_spawner(0, 10.0, 2.0), floor_piece("Barnacle", 40),
                                       cage(1)),
    "rm_Fase_Kids_4": lambda: stretch(ice_double(), walker("Joaninha", comportamento=1),
                                      ceiling_goo()),
}


def features(room):
    make = ROOMS.get(room.name)
    return [make()] if make else []
