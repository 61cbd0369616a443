"""A portal pair a plane flies through, in rm_Fase_Ice_8.

The long drop the plane crosses begins with a column of ice across the room's whole height,
which no plane gets over or through. A portal before it at cruising height takes the pilot and
the plane together to its partner beyond the column, where the flight goes on.

The partner stands where the stretch, portal and all, is flown in exactly four flaps' time: a
plane flapped at the steady cruising rhythm reaches every wall, can and cherry of the drop
after it at the same point of its rise and fall as it would without the stretch, four flaps
later.
"""

from level_features import Feature
from make_rooms import TILE, prop

ROOMS = {"rm_Fase_Ice_8"}
STRETCH = 28 * TILE
PORTAL_AT = 6 * TILE
COLUMN_AT = 12 * TILE
COLUMN_TILES = 2
# A pilot meets the first portal once their boxes' half-widths (48 pixels together) overlap:
# at a plane's 8 pixels a frame, 40 pixels short of the portal's centre. The partner stands as
# far on as makes the stretch flown in four flaps fewer (a flap every 31 frames) than without.
MEETS_SHORT_BY = 40
SAVED = 4 * 31 * 8
PARTNER_AT = PORTAL_AT - MEETS_SHORT_BY + STRETCH - SAVED
# The first portal hangs at the middle of a cruising plane's rise and fall, so that it takes
# the plane wherever in its swing it comes; the partner at the bottom of the swing, where the
# plane flaps, so that a plane flapped at the steady rhythm comes out at the height it came in
# and rises and falls on as before.
PORTAL_OVER_FLOOR = 360
PARTNER_OVER_FLOOR = 310


def portal_column(c, x, floor, room):
    c.block(x + COLUMN_AT, 0, COLUMN_TILES * TILE, room.height, "column the portals pass")
    for px, over, name in ((x + PORTAL_AT, PORTAL_OVER_FLOOR, "portal before the column"),
                           (x + PARTNER_AT, PARTNER_OVER_FLOOR, "portal beyond the column")):
        c.add("Portal", px, floor - over, name=name, properties=[prop("numero", "int", 1)])


def features(room):
    if room.name in ROOMS:
        return [Feature(place=portal_column, width=STRETCH, gaps=[(0, STRETCH)])]
    return []
