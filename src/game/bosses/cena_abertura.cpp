#include "engine/room.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

// The opening scene plays to the first level's own tune, until the boss silences it.
constexpr int kMusicaDaCena = 0;

const engine::RoomStart cena_abertura{
    "rm_Cena1", [](engine::World& w) { w.audio().music_play(kMusicaDaCena, true); }};

}  // namespace

}  // namespace game
