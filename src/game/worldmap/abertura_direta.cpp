#include "engine/room.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

// Until the opening scene is played here, its room passes straight on to the level-entry
// screen, which goes on clearing the fade that brought the game in.
const engine::RoomStart abertura{"rm_Cena1",
                                 [](engine::World& w) { w.goto_room("rm_Intro_Fase"); }};

}  // namespace

}  // namespace game
