/*
 * Emits one particle per call at the shot's position, with an effect type named after the trail's
 * colour.
 */
#include "game/enemies/rastro.hpp"

#include <string>

#include "game/objects/efeitos.hpp"

namespace game {

namespace {

engine::ParticleType rastro(engine::Color cor) {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.1, 0.15, -0.004};
    t.colors = {cor};
    t.alphas = {0.8, 0};
    t.life_min = 15;
    t.life_max = 20;
    return t;
}

}  // namespace

void deixar_rastro(const engine::Instance& tiro, engine::Color cor) {
    engine::World& w = tiro.world();
    // The colour is part of the name so that trails of different colours do not share a type: 0,
    // 0, 0 gives "rastro_0_0_0".
    const std::string nome = "rastro_" + std::to_string(cor.r) + "_" + std::to_string(cor.g) + "_" +
                             std::to_string(cor.b);
    explodir_efeito(w, tipo_efeito(w, nome, [cor] { return rastro(cor); }),
                    {tiro.x, tiro.x, tiro.y, tiro.y}, 1);
}

}  // namespace game
