#include "game/enemies/mosca2.hpp"

#include "game/enemies/mira.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Mosca2> mosca2_def{"Mosca2", "Inimigo_Pai", [](auto& t) {
                                             t.sprite("spr_Mosca2");
                                             campos_inimigo(t);
                                         }};

namespace {

constexpr double kAlcance = 900;
constexpr double kVelocidade = 10;
constexpr int kTimerAvancar = 0, kTimerParar = 1;
constexpr int kQuadrosSemAlvo = 2;

}  // namespace

void Mosca2::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
}

// Without a player in range the dash clock is held at two frames, so that it sets off within
// two frames of one coming in.
void Mosca2::on_step() {
    Jogador* j = jogador_no_circulo(world(), x, y, kAlcance);
    alvo.id = j ? j->id() : engine::kNoInstance;
    if (!j)
        set_timer(kTimerAvancar, kQuadrosSemAlvo);
    else if (!correndo(*this, kTimerAvancar) && !correndo(*this, kTimerParar))
        set_timer(kTimerAvancar, world().room_speed());
}

void Mosca2::on_alarm(int timer) {
    if (timer == kTimerParar) {
        set_speed(0);
        return;
    }
    if (timer != kTimerAvancar) return;
    engine::Instance* a = world().get(alvo.id);
    if (!a) {
        set_speed(0);
        return;
    }
    mover_para(*this, *a, kVelocidade);
    olhar_para(lado_de(*this, *a));
    set_timer(kTimerParar, 3 * world().room_speed());
}

}  // namespace game
