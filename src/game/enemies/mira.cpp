/*
 * Finds a player in a circle and turns positions into engine motion for the enemies that aim.
 */
#include "game/enemies/mira.hpp"

#include <cmath>
#include <numbers>

#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

Jogador* jogador_no_circulo(engine::World& w, double x, double y, double raio) {
    return static_cast<Jogador*>(w.collision_circle(x, y, raio, engine::type<Jogador>()));
}

double direcao_para(const engine::Instance& de, double x, double y) {
    // y grows downward, so its difference is taken reversed: a target straight above gives 90.
    return std::atan2(de.y - y, x - de.x) * 180 / std::numbers::pi;
}

void mover_para(engine::Instance& e, const engine::Instance& alvo, double velocidade) {
    e.motion_set(direcao_para(e, alvo.x, alvo.y), velocidade);
}

}  // namespace game
