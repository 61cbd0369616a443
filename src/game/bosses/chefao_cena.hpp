#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador_Levado_Cena;

// The first boss as the opening scene shows it: it teleports in over the fourth character,
// which links itself to the boss on contact, and flies off carrying it.
struct Chefao_Cena : engine::Instance {
    engine::InstanceRef objeto;

    void on_create() override;
    void on_end_step() override;
    void tocar_levado(Jogador_Levado_Cena& levado);
};

}  // namespace game
