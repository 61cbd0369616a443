#pragma once

#include "engine/world.hpp"

namespace game {

// What a teleporting figure leaves where it vanishes or shows up, and where it calls a rock:
// the portal sound and three dark rings growing and spinning as they fade.
void Fumaca_Teleporte(engine::World& w, double x, double y);

// The dark rings' particle type, made the first time it is asked for.
int aneis_escuros(engine::World& w);

}  // namespace game
