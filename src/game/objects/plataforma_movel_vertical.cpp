/*
 * Registers the vertical platform in the Colisor_Atravessavel family; its current speed is vs, and
 * the other fields come from the shared base.
 */
#include "game/objects/plataforma_movel.hpp"

namespace game {

const engine::TypeDef<Plataforma_Movel_Vertical> plataforma_movel_vertical_def{
    "Plataforma_Movel_Vertical", "Colisor_Atravessavel", [](auto& t) {
        t.sprite("spr_Plataforma_Movel")
            .field("vs", &Plataforma_Movel::vs)
            .field("velocidade", &Plataforma_Movel::velocidade)
            .field("tempo_movimento", &Plataforma_Movel::tempo_movimento)
            .field("tamanho", &Plataforma_Movel::tamanho);
    }};

}  // namespace game
