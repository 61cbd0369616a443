#include "game/objects/areia_movedica.hpp"

#include "engine/numbers.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Areia_Movedica> areia_movedica_def{
    "Areia_Movedica", "", [](auto& t) {
        t.sprite("spr_Areia_Movedica").contact("Jogador", &Areia_Movedica::tocar_jogador);
    }};

namespace {

constexpr double kAfundar = 1;

}  // namespace

void Areia_Movedica::on_create() {
    image_speed = 0.1;
}

void Areia_Movedica::tocar_jogador(Jogador& j) {
    j.pulo = 0;
    if (num::gt(j.vs, kAfundar)) j.vs = kAfundar;
}

}  // namespace game
