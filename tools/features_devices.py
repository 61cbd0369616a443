"""The level devices' stretches: what carries, throws, pushes, hurts, kills, slows and opens.

Every stretch stands between the world's own stretch and the end, on the course's floor, so a
runner meets its piece on the way to the end marker and can always get past it: a moving
platform ferries over a gap too wide to jump, a spring or a pusher throws over a wall too
high to jump, the cannon over a higher one, a blower lifts over a third; spikes, lava and
quicksand lie in trenches a running jump clears; the water is a pool with a floor; the
dropping blockers bridge a pit that a jump also crosses; bombs drop, chase and roll where a
jump clears them, and a boulder rolls after a runner into a trench the runner jumps. The secret door of
rm_Fase_GreenLands_6 leads to the bonus room that tools/make_bonus_room.py writes, and back.
"""

from level_features import Feature
from make_rooms import TILE, prop

BONUS_ROOM = "rm_Bonus_1"
DOOR_ROOM = "rm_Fase_GreenLands_6"


def trench(c, x, floor, room, tiles, depth):
    """A floor gap of `tiles` refilled from `depth` below the floor: a trench, not a pit."""
    c.block(x, floor + depth, tiles * TILE, room.height - floor - depth, "trench floor")


def wall(c, x, floor, tiles_high, name):
    c.block(x, floor - tiles_high * TILE, 2 * TILE, tiles_high * TILE, name)


def platform_ride(tempo=2):
    """A horizontal platform ferrying over a gap of ten tiles, its top level with the floor."""
    def place(c, x, floor, room):
        c.add("Plataforma_Movel_Horizontal", x + 2 * TILE, floor, 3 * TILE, 35,
              name="moving platform", properties=[prop("tempo_movimento", "float", tempo)])
    return Feature(place, 14 * TILE, [(2 * TILE, 10 * TILE)])


def lift(tiles_high=4):
    """A vertical platform in front of a ledge too high to jump; it rises by 480 px."""
    def place(c, x, floor, room):
        c.add("Plataforma_Movel_Vertical", x + 2 * TILE, floor - 35, 2 * TILE, 35,
              name="lift", properties=[prop("tempo_movimento", "float", 2)])
        c.block(x + 4 * TILE, floor - tiles_high * TILE, 4 * TILE, tiles_high * TILE,
                "ledge over the lift")
    return Feature(place, 10 * TILE)


def spring_wall():
    """A spring before a wall of four tiles: a jump onto the spring throws over the wall."""
    def place(c, x, floor, room):
        c.add("Pulador", x + 3 * TILE + TILE // 2, floor, name="spring")
        wall(c, x + 5 * TILE, floor, 4, "wall after the spring")
    return Feature(place, 11 * TILE)


def cannon_wall():
    """The cannon before a wall of ten tiles, which nothing else gets a player over."""
    def place(c, x, floor, room):
        c.add("Atirador", x + 2 * TILE, floor - 40, name="cannon")
        wall(c, x + 6 * TILE, floor, 10, "wall after the cannon")
    return Feature(place, 24 * TILE)


def secret_door(destino):
    def place(c, x, floor, room):
        c.add("Porta_Secreta_0", x + 2 * TILE, floor, name="secret door",
              properties=[prop("destino", "string", destino)])
    return Feature(place, 5 * TILE)


def spikes(esconde=0):
    """Spikes filling a trench of three tiles, their points a little under the floor."""
    def place(c, x, floor, room):
        trench(c, x + 2 * TILE, floor, room, 3, TILE)
        for i in range(3):
            c.add("Espinhos", x + 2 * TILE + TILE * i + TILE // 2, floor + TILE // 2,
                  name="spikes", properties=[prop("esconde", "int", esconde)])
    return Feature(place, 7 * TILE, [(2 * TILE, 3 * TILE)])


def water_pool():
    """A pool of six tiles, three deep: in by falling, out by swimming up and jumping."""
    def place(c, x, floor, room):
        trench(c, x + 2 * TILE, floor, room, 6, 3 * TILE)
        c.add("Nadando", x + 2 * TILE, floor, 6 * TILE, TILE, name="water")
    return Feature(place, 10 * TILE, [(2 * TILE, 6 * TILE)])


def lava_pit():
    def place(c, x, floor, room):
        trench(c, x + 2 * TILE, floor, room, 3, TILE)
        c.add("Lava", x + 2 * TILE, floor, 3 * TILE, TILE, name="lava")
    return Feature(place, 7 * TILE, [(2 * TILE, 3 * TILE)])


def quicksand():
    def place(c, x, floor, room):
        trench(c, x + 2 * TILE, floor, room, 3, 2 * TILE)
        c.add("Areia_Movedica", x + 2 * TILE, floor, 3 * TILE, 2 * TILE, name="quicksand")
    return Feature(place, 7 * TILE, [(2 * TILE, 3 * TILE)])


def blower_shaft():
    """A blower of two tiles before a wall of six: its updraft lifts over the wall. It blows only
    while on screen, so it lifts a player about half a view's height over itself."""
    def place(c, x, floor, room):
        c.add("Assoprador", x + 2 * TILE, floor - 35, 2 * TILE, 35, name="blower")
        wall(c, x + 5 * TILE, floor, 6, "wall after the blower")
    return Feature(place, 12 * TILE)


def pusher(angulo=0):
    """A pusher before a wall of six tiles: it flings a player touching it over the wall."""
    def place(c, x, floor, room):
        c.add("Empurrador", x + 3 * TILE, floor - TILE // 2, name="pusher",
              properties=[prop("angulo", "float", angulo)])
        wall(c, x + 5 * TILE, floor, 6, "wall after the pusher")
    return Feature(place, 11 * TILE)


def ice_spikes():
    """Icicles under a low ceiling a jump reaches, ice spikes in a trench after it, and a
    falling icicle over the floor further on."""
    def place(c, x, floor, room):
        c.block(x + 2 * TILE, floor - 5 * TILE, 3 * TILE, TILE, "ceiling with icicles")
        for i in range(3):
            c.add("Espinhos_Gelo", x + 2 * TILE + TILE * i + TILE // 2, floor - 4 * TILE + 35,
                  name="icicle")
        trench(c, x + 7 * TILE, floor, room, 2, TILE)
        for i in range(2):
            c.add("Espinhos_Gelo", x + 7 * TILE + TILE * i + TILE // 2, floor + 35,
                  name="ice spikes", properties=[prop("yscale", "float", -1)])
        c.block(x + 12 * TILE, floor - 8 * TILE, 2 * TILE, TILE, "ceiling with a falling icicle")
        c.add("Espinho_Cai", x + 13 * TILE, floor - 7 * TILE + 35, name="falling icicle")
    return Feature(place, 16 * TILE, [(7 * TILE, 2 * TILE)])


def blocker_bridge(kind, tiles=6):
    """A pit bridged in its middle by a blocker; a jump from it or over it reaches the far side."""
    def place(c, x, floor, room):
        c.add(kind, x + 2 * TILE + tiles * TILE // 2, floor + 17.5, name="blocker")
    return Feature(place, (tiles + 4) * TILE, [(2 * TILE, tiles * TILE)])


def yellow_blocker():
    """The rising platform on the floor a few steps from the start, where the players see it
    set off at once: it lifts whoever steps on it in time, rising for ever, and the course
    goes on under it."""
    def place(c, x, floor, room):
        c.add("Blocker_Amarelo", room.start[0] + 4 * TILE, floor - 17.5, name="rising platform")
    return Feature(place)


def bombs():
    """A bomb hanging high over the floor, which drops and chases a player crossing its watch
    line, and a launcher on a block at the stretch's end firing bombs back along the floor,
    which a jump clears."""
    def place(c, x, floor, room):
        c.add("Bomba", x + 8 * TILE, floor - 9 * TILE, name="dropping bomb")
        c.block(x + 16 * TILE, floor - TILE, 2 * TILE, TILE, "launcher's block")
        c.add("Atirador_Bombas", x + 17 * TILE, floor - TILE - 35, name="bomb launcher",
              properties=[prop("xscale", "float", -1)])
    return Feature(place, 19 * TILE)


def bomb_over_yellow_blocker():
    """A bomb high over the rising yellow blocker by the start: they meet, and it goes off."""
    def place(c, x, floor, room):
        c.add("Bomba", room.start[0] + 4 * TILE, floor - 12 * TILE, name="bomb over the blocker")
    return Feature(place)


def boulder():
    """A boulder that rolls after a player passing it, into a trench the player jumps."""
    def place(c, x, floor, room):
        c.add("Pedra_Rolante", x + TILE, floor - TILE, name="boulder")
        trench(c, x + 6 * TILE, floor, room, 3, 2 * TILE)
    return Feature(place, 11 * TILE, [(6 * TILE, 3 * TILE)])


def switch(kind):
    def place(c, x, floor, room):
        c.add(kind, x + 2 * TILE, floor, name=kind.lower())
    return Feature(place, 4 * TILE)


def run_out():
    """Flat floor after the last device, where the end's snail walks its round."""
    return Feature(lambda c, x, floor, room: None, 8 * TILE)


# The rooms' stretches, in the order a runner meets them. A course whose last stretch ends near
# the end's snail gets a run-out of flat floor after it.
ROOMS = {
    "rm_Fase_GreenLands_2": lambda: [spikes(), spikes(1), water_pool(), switch("Botao_Azul"),
                                     run_out()],
    "rm_Fase_GreenLands_6": lambda: [platform_ride(), spring_wall(), secret_door(BONUS_ROOM),
                                     cannon_wall()],
    "rm_Fase_GreenLands_10": lambda: [lift(), blocker_bridge("Blocker"), switch("Alavanca"),
                                      bombs(), run_out()],
    "rm_Fase_Ice_2": lambda: [ice_spikes(), run_out()],
    "rm_Fase_Ice_3": lambda: [blocker_bridge("Blocker_Azul"), switch("Alavanca"), boulder(),
                              run_out()],
    "rm_Fase_Mushroom_3": lambda: [blower_shaft(), spikes(1), run_out()],
    "rm_Fase_Mushroom_4": lambda: [lava_pit(), pusher(), run_out()],
    "rm_Fase_Candy_2": lambda: [quicksand(), yellow_blocker(), bomb_over_yellow_blocker(),
                                run_out()],
    "rm_Fase_Candy_3": lambda: [lava_pit(), pusher(), water_pool(), run_out()],
    "rm_Fase_Kids_2": lambda: [spring_wall(), platform_ride(3), run_out()],
    "rm_Fase_Kids_3": lambda: [lift(), spikes(1), switch("Botao_Azul"), run_out()],
}


def features(room):
    make = ROOMS.get(room.name)
    return make() if make else []
