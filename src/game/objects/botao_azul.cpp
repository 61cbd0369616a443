/*
 * Holds the sprite still on frame 0 until a player's touch moves it to frame 1; further touches
 * then find nothing to change.
 */
#include "game/objects/botao_azul.hpp"

#include "engine/numbers.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Botao_Azul> botao_azul_def{
    "Botao_Azul", "",
    [](auto& t) { t.sprite("spr_Botao_Azul").contact("Jogador", &Botao_Azul::tocar_jogador); }};

void Botao_Azul::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Botao_Azul::tocar_jogador(Jogador&) {
    if (engine::num::eq(image_index, 0)) image_index = 1;
}

}  // namespace game
