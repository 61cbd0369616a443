/*
 * Builds the teleport puff from a particle type kept under a name, so that repeated puffs share
 * one type.
 */
#include "game/bosses/fumaca_teleporte.hpp"

#include "engine/particles.hpp"
#include "game/objects/efeitos.hpp"

namespace game {

namespace {

constexpr int kAneis = 3;

engine::ParticleType anel_escuro() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.4, 0.6, 0.03};
    t.colors = {engine::kBlack, engine::Color::hex(0x404040), engine::kBlack};
    t.alphas = {1, 0};
    t.orientation = {0, 360, 6};
    t.life_min = 20;
    t.life_max = 30;
    return t;
}

}  // namespace

int aneis_escuros(engine::World& w) {
    return tipo_efeito(w, "aneis_escuros", anel_escuro);
}

void Fumaca_Teleporte(engine::World& w, double x, double y) {
    w.audio().play("snd_Portal");
    // The box has no width or height, so the rings all start from the same point.
    explodir_efeito(w, aneis_escuros(w), {x, x, y, y}, kAneis);
}

}  // namespace game
