#pragma once

#include <functional>
#include <string>

#include "engine/particles.hpp"
#include "engine/world.hpp"

namespace game {

// The particle system of level objects' effects (shards, splinters, dust, sparkles), whose
// types are made once per run and shared: an object that bursts as it goes cannot keep a
// particle type of its own.
struct Efeitos : engine::Instance {
    int sistema = 0;

    void on_create() override { persistent = true; }
    void on_draw(engine::Canvas&) override {}
};

// The effect named `nome`, made by `fazer` the first time it is asked for.
int tipo_efeito(engine::World& w, const std::string& nome,
                const std::function<engine::ParticleType()>& fazer);

// n particles of an effect over an area, drawn over the level's pieces.
void explodir_efeito(engine::World& w, int tipo, const engine::EmitterRegion& area, int n);

engine::EmitterRegion caixa_de(const engine::Instance& i);

// The shards that a piece of ice scatters as it breaks.
int lascas_de_gelo(engine::World& w);

}  // namespace game
