#pragma once

#include "engine/particles.hpp"
#include "engine/world.hpp"

namespace game {

// The player's particle types, numbered as the game names them.
namespace Particula {
enum : int {
    Respingo = 1,  // water splash
    Brilho = 2,    // pickup sparkle; its sprite is switched per pickup
    Chama = 3,     // red power
    Gelo = 4,      // blue power
    Flash = 5,     // stomp
    Poder = 6,     // power-up burst; shape and colours set per crystal
    Poeira = 7,    // running, sliding, wall slide, dive landing; direction set at each use
    Estrela = 8,   // star sparkle
    Mergulho = 9,  // dive trail
    Faisca = 10,   // yellow power
    Luz = 12,      // light power glow
    Total = 13
};
}

// One player's particle effects: its types and the system they are drawn in. The types are
// kept by set number for the whole run: a player made later with the same set (the next
// level, or the next life) takes them over rather than making new ones.
struct ParticulasJogador {
    int conjunto = 0;
    int sistema = 0;
    int tipos[Particula::Total] = {};

    void criar(engine::World& w, double depth, int conjunto_livre);

    void explodir(engine::World& w, int tipo, const engine::EmitterRegion& area, int n) const;
    void explodir_em(engine::World& w, int tipo, double x, double y, int n) const;
    // Dust goes the way it is told each time.
    void poeira(engine::World& w, const engine::EmitterRegion& area, double direcao, int n) const;
};

// Regions around a collision box.
engine::EmitterRegion sobre_a_caixa(const engine::Instance& i);
engine::EmitterRegion pela_base(const engine::Instance& i);

}  // namespace game
