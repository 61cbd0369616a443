#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/world.hpp"

namespace cli {

// The world after a run: frame, room, the game state (given), every instance with its fields,
// the sounds started and the music.
nlohmann::json dump_world(engine::World& world, const nlohmann::json& estado);

// A check value of everything that decides what happens next: instances, game state, the
// random generator. Two runs that agree on it have played the same.
std::string state_check(engine::World& world, const nlohmann::json& estado);

}  // namespace cli
