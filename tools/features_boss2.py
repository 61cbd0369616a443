"""The second boss's level, rm_Fase_Ice_12, is laid out whole by tools/make_ice_12_room.py:
the course generator leaves it alone, and no family places anything along it."""

OWN_ROOMS = {"rm_Fase_Ice_12"}


def features(room):
    return []
