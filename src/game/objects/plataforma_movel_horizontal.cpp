/*
 * Registers the horizontal platform in the Colisor_Atravessavel family, with hs as its current
 * speed beside the fields for leg speed, leg time and width.
 */
#include "game/objects/plataforma_movel.hpp"

namespace game {

const engine::TypeDef<Plataforma_Movel_Horizontal> plataforma_movel_horizontal_def{
    "Plataforma_Movel_Horizontal", "Colisor_Atravessavel", [](auto& t) {
        t.sprite("spr_Plataforma_Movel")
            .field("hs", &Plataforma_Movel::hs)
            .field("velocidade", &Plataforma_Movel::velocidade)
            .field("tempo_movimento", &Plataforma_Movel::tempo_movimento)
            .field("tamanho", &Plataforma_Movel::tamanho);
    }};

}  // namespace game
