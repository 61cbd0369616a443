/*
 * Moves the fly without gravity each step and, once it is on screen with no dart timer running,
 * draws a new interval and sets both speeds toward the nearest player. The timer has no alarm
 * handler here; on_step only polls whether it is still running.
 */
#include "game/enemies/mosca3.hpp"

#include <array>

#include "game/enemies/mira.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Mosca3> mosca3_def{"Mosca3", "Inimigo_Pai", [](auto& t) {
                                             t.sprite("spr_Mosca3");
                                             campos_inimigo(t);
                                         }};

namespace {

constexpr double kVelocidade = 8;
constexpr int kTimerDardo = 0;
constexpr std::array kMeiosSegundos = {2, 3, 4, 5};  // 1, 1.5, 2 or 2.5 seconds

}  // namespace

void Mosca3::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.4;
}

void Mosca3::on_step() {
    Movimento_Simples(*this, {.gravidade = 0});
    if (removed() || !Dentro_View(*this) || correndo(*this, kTimerDardo)) return;
    engine::World& w = world();
    const int meios = kMeiosSegundos[w.random().integer(int(kMeiosSegundos.size()) - 1)];
    // A draw of 3 at a room speed of 60 gives 3 * 60 / 2.0 = 90 steps.
    set_timer(kTimerDardo, meios * w.room_speed() / 2.0);
    Jogador* j = jogador_mais_proximo(*this);
    if (!j) return;
    const int l = lado_de(*this, *j);
    hs = l * kVelocidade;
    olhar_para(l);
    vs = j->y < y ? -kVelocidade : kVelocidade;
}

}  // namespace game
