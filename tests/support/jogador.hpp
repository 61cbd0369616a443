#pragma once

#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace testsupport {

// The player's collision box: 36 x 80 around an origin 35 px below its top.
inline constexpr double kMeioLargura = 18, kAcimaOrigem = 35, kAbaixoOrigem = 45;

// A player as a level's start code makes one: the slot and power-up set after creation.
inline game::Jogador* criar_jogador(engine::World& world, int slot, double x, double y,
                                    int power_up) {
    auto* j = world.create<game::Jogador>(x, y);
    j->jogador = slot;
    j->power_up = power_up;
    return j;
}

// How many of the player's particles of one kind are alive.
inline int particulas(engine::World& world, const game::Jogador& j, int particula) {
    return world.particles().particle_count(j.particulas.sistema, j.particulas.tipos[particula]);
}

}  // namespace testsupport
