/*
 * Sinks a swimming enemy at a capped speed and pushes it toward the nearest player in strokes.
 * on_step moves it, holds it until it is first in view and then keeps the stroke timer running;
 * on_alarm makes the stroke. yinicial, taken at creation, limits how high it may stroke.
 */
#include "game/enemies/sapo_nadador.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/mira.hpp"
#include "game/player/bordas.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Sapo_Nadador> sapo_nadador_def{"Sapo_Nadador", "Inimigo_Pai", [](auto& t) {
                                                         t.sprite("spr_Sapo_Nadador");
                                                         campos_inimigo(t);
                                                         t.field("yinicial",
                                                                 &Sapo_Nadador::yinicial);
                                                     }};

namespace {

constexpr int kTimerBracada = 0;
constexpr double kAfundar = 5;
constexpr double kBracadaLado = 10, kBracadaCima = 9;
constexpr double kFriccao = 0.3;

}  // namespace

void Sapo_Nadador::on_create() {
    Inimigo_Pai::on_create();
    nadando = 1;
    image_alpha = 0.5;
    image_speed = 0;
    // Twice the size by default; Sapo_Pulador overwrites both scales after creating one.
    image_xscale = 2;
    image_yscale = 2;
    yinicial = y;
    ativado = 0;
    friccao = 0;
}

void Sapo_Nadador::on_step() {
    Movimento_Simples(*this, {.queda_maxima = kAfundar});
    if (removed()) return;
    if (!ativado) {
        // Clears the fall speed gained in the movement above, which would otherwise build up
        // during the wait.
        vs = 0;
        if (!Dentro_View(*this)) return;
        ativado = 1;
    }
    if (!correndo(*this, kTimerBracada)) set_timer(kTimerBracada, world().room_speed() / 2.0);
    image_index = num::gt(vs, 0) ? 1 : 0;
}

void Sapo_Nadador::on_alarm(int timer) {
    if (timer != kTimerBracada) return;
    Jogador* j = jogador_mais_proximo(*this);
    if (!j) return;
    const int l = lado_de(*this, *j);
    hs = l * kBracadaLado;
    olhar_para(l);
    // Started at 300 and now at 320, with a player at 250, it strokes up at 9; at 290 it would
    // only stroke sideways.
    if (num::ge(y, yinicial) && j->y < y && !superficie_na_metade_de_baixo()) vs = -kBracadaCima;
    friccao = kFriccao;
}

// A frog whose lower half sticks out of the water has nothing to push against upward.
bool Sapo_Nadador::superficie_na_metade_de_baixo() const {
    const Bordas b = bordas(*this);
    engine::Instance* agua = pixels(world(), b.esquerda, y, b.direita, b.base, Nadando());
    // With y at 100 and the base at 116, a water top at 108 stops the upward stroke and one at 90
    // does not. No water found also gives false.
    return agua && num::gt(agua->bbox().top, y) && num::le(agua->bbox().top, b.base);
}

}  // namespace game
