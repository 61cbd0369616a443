#include "game/enemies/caracol.hpp"

#include "engine/numbers.hpp"
#include "game/player/bordas.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Caracol> caracol_def{"Caracol", "Inimigo_Pai",
                                           [](auto& t) { t.sprite("spr_Caracol"); }};

namespace {

constexpr double kVelocidade = 3;
constexpr int kTimerVirar = 0;

}  // namespace

void Caracol::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    hs = 0;
    friccao = 0;
    set_timer(kTimerVirar, 1);
}

// The first turn, one frame after creation, sets it walking left whatever way it faces.
void Caracol::on_alarm(int timer) {
    if (timer != kTimerVirar) return;
    hs = num::lt(hs, 0) ? kVelocidade : -kVelocidade;
    virar();
    set_timer(kTimerVirar, 2 * world().room_speed());
}

void Caracol::bateu_de_lado() {
    virar();
    set_timer(kTimerVirar, 2 * world().room_speed());
}

void Caracol::on_step() {
    Movimento_Simples(*this);
    if (removed()) return;
    ver_bordas();
}

// In the air there is ground under neither corner, and it heads left.
void Caracol::ver_bordas() {
    const Bordas b = bordas(*this);
    if (!chao_em(world(), b.direita + 1, b.base + 1)) {
        hs = -kVelocidade;
        olhar_para(-1);
    } else if (!chao_em(world(), b.esquerda - 1, b.base + 1)) {
        hs = kVelocidade;
        olhar_para(1);
    }
}

}  // namespace game
