/*
 * The lever's state is its image frame: 0 until a player's contact sets 1, which further contacts
 * leave unchanged.
 */
#include "game/objects/alavanca.hpp"

#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Alavanca> alavanca_def{
    "Alavanca", "",
    [](auto& t) { t.sprite("spr_Alavanca").contact("Jogador", &Alavanca::tocar_jogador); }};

void Alavanca::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Alavanca::tocar_jogador(Jogador&) {
    image_index = 1;
}

}  // namespace game
