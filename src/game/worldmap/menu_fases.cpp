/*
 * Registers a start handler that plays the intro music when rm_Menu_Fases starts.
 */
#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/ui/som.hpp"

namespace game {

namespace {
const engine::RoomStart menu_fases{"rm_Menu_Fases",
                                   [](engine::World& w) { tocar_musica(w, "mus_Intro"); }};
}

}  // namespace game
