#pragma once

#include <string>

#include "engine/world.hpp"

namespace game {

// The player's side of objects that other parts of the level own (the level controller, the
// lighting, shots, cannons, blowers, airplanes). They are found by type name and reached
// through their field tables, so a level without them simply has none.

// The first live instance of a type, or nullptr when the type or the instance is missing.
engine::Instance* primeiro(engine::World& w, const char* tipo);

// A field read as a number: 0 when the type has no such field or it holds text.
double ler_campo(const engine::Instance& i, const std::string& nome);
// Writes a number into a field; false when the type has no such field.
bool escrever_campo(engine::Instance& i, const std::string& nome, double valor);

// The level controller's flag: 1 once the level is over, failed or completed.
bool fase_terminada(engine::World& w);

// The lighting object's flag that gives enemies a light while a player holds the light power.
void iluminar_inimigos(engine::World& w, int valor);

// A shot fired by a player: a fireball, or with frame 1 an ice ball.
engine::Instance* criar_tiro(engine::World& w, double x, double y, engine::InstanceId dono,
                             double hs, int frame);

}  // namespace game
