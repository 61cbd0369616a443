#pragma once

#include "engine/world.hpp"

namespace game {

// True while the music stream plays the track named `faixa`.
bool musica_tocando(engine::World& w, const char* faixa);

// True when the current room is the room of level `fase` of world `mundo`.
bool sala_atual_e_fase(engine::World& w, int mundo, int fase);

}  // namespace game
