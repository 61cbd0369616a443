#pragma once

#include "engine/instance.hpp"
#include "engine/room.hpp"

namespace engine {

double path_length(const PathDef& path);
// The point at `position` (0 to 1) along the path, by distance travelled.
PathPoint path_point_at(const PathDef& path, double position);

// Puts the instance on the path at its start (its end for a negative speed). A relative
// path is shifted so that its first point is where the instance stands.
void path_start(Instance& inst, const PathDef& path, double speed, PathEnd end, bool absolute);
void path_end(Instance& inst);
// Moves the instance along its path by its speed; called by the world's motion phase.
void path_advance(Instance& inst);

}  // namespace engine
