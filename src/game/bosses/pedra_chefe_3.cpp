#include "game/bosses/pedra_chefe_3.hpp"

#include "engine/numbers.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Pedra_Chefe_3> pedra_chefe_3_def{"Pedra_Chefe_3", "Inimigo_Pai", [](auto& t) {
                                                           t.sprite("spr_Pedra_Chefe_3");
                                                           campos_inimigo(t);
                                                       }};

namespace {

constexpr double kQuedaMaxima = 30;

}  // namespace

void Pedra_Chefe_3::on_create() {
    Inimigo_Pai::on_create();
    hs = 0;
    friccao = 0;
}

// Nothing gives it a sideways speed, and nothing stops its fall: it passes floors and
// platforms alike.
void Pedra_Chefe_3::on_step() {
    y += vs;
    if (num::lt(vs, kQuedaMaxima)) vs += 1;
    if (num::gt(y, world().room_height())) destroy();
}

}  // namespace game
