"""The first boss's level, rm_Fase_GreenLands_11, is laid out whole by tools/make_boss1_room.py:
the generator leaves its file alone and no family places anything in it."""

OWN_ROOMS = {"rm_Fase_GreenLands_11"}


def features(room):
    return []
