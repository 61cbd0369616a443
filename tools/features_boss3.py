"""The third boss's family: its arena, rm_Fase_Mushroom_12, is laid out by
tools/make_boss3_room.py, and the captured character the bosses carry off turns up on a few
courses between the first boss and the third, standing on the floor before the end marker: it
runs off to the right as a player comes near and stops against the end wall. It is no obstacle
and moves nothing: players, shots and enemies pass through it.
"""

from level_features import Feature
from make_rooms import TILE

OWN_ROOMS = {"rm_Fase_Mushroom_12"}
FEET = 45  # from its origin down to its feet
# Courses whose last stretch before the end is flat floor with no pit.
SIGHTINGS = {"rm_Fase_Ice_3", "rm_Fase_Ice_9", "rm_Fase_Mushroom_9"}
BEFORE_THE_END = 3 * TILE  # left of the end marker: past the ledge, the block and the snail


def captured_character():
    def place(c, x, floor, room):
        c.add("Jogador_Levado_Cena", room.landmarks.end - BEFORE_THE_END, floor - FEET,
              name="captured character")
    return Feature(place)


def features(room):
    return [captured_character()] if room.name in SIGHTINGS else []
