"""The feature stretches that the object families add to the stand-in courses.

Each family of level objects (devices, enemies, weapons, weather...) keeps its placements in a
module of its own, `tools/features_<family>.py`, found here by its name, so that families never
edit one shared file. Such a module defines

    def features(room) -> list of Feature

where `room` is a RoomInfo. A Feature may widen the course by `width` pixels (its stretch,
laid after the world's own stretch and before the ledge, coin block and snails of the end),
open `gaps` in the floor (pairs of left edge and width, relative to the stretch's start), and
`place(c, x, floor, room)` its objects, with `x` the stretch's start. A feature with no width
places its objects anywhere along the course (clouds, decorations, a torch).

Rooms that no module names are written exactly as before. A module whose family lays out a
whole room with a tool of its own (a boss's arena) lists it in `OWN_ROOMS`, a set of room
names, and the generator leaves that room's file alone.
"""

import glob
import importlib
import os
from dataclasses import dataclass, field
from typing import Callable, List, Tuple


@dataclass
class RoomInfo:
    name: str  # rm_Fase_<World>_<n>
    world: str
    level: int  # 0 to 11
    number: int  # the room number, which picks among a module's choices
    music: int  # the level's music index
    start: Tuple[int, int]  # the right-most start point
    landmarks: object = None  # level_objects.Landmarks, filled in before place() runs
    width: int = 0  # the room's width, filled in before place() runs
    height: int = 0
    # Image layers drawn in front of the sky, far first, as (sprite, top edge): a module that
    # scrolls them sets them while it places its objects.
    backgrounds: List[Tuple[str, int]] = field(default_factory=list)


@dataclass
class Feature:
    place: Callable
    width: int = 0
    gaps: List[Tuple[int, int]] = field(default_factory=list)


def feature_modules():
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(here, "features_*.py")))
    return [importlib.import_module(n) for n in names]


def features_of(room):
    found = []
    for module in feature_modules():
        found.extend(module.features(room))
    return found


def rooms_made_elsewhere():
    return set().union(*(getattr(m, "OWN_ROOMS", set()) for m in feature_modules()))


def end_marker_at(c, x, y):
    """Makes the course's end marker, which the generator adds after every feature has placed
    its objects, stand at (x, y) instead: for a room whose own layout ends elsewhere than at
    the right end of the floor."""
    add = c.add

    def add_moved(kind, *args, **kwargs):
        if kind == "Final_Fase":
            args = (x, y) + args[2:]
        add(kind, *args, **kwargs)

    c.add = add_moved
