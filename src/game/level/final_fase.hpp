#pragma once

#include "engine/instance.hpp"

namespace game {

// The level's end: a player in the vertical line through its x, with nothing solid between
// it and the marker, completes the level.
class Final_Fase : public engine::Instance {};

}  // namespace game
