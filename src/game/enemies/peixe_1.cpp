/*
 * Moves a swimming enemy one pixel at a time, then lets `comportamento` choose its speed. on_step
 * runs sideways movement, vertical movement, friction and behaviour in that order, so a speed set
 * in comportar is first used in the next step. comportar also keeps the patrol and wave timers
 * running, and on_alarm answers them by reversing hs or vs.
 */
#include "game/enemies/peixe_1.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/derrota.hpp"
#include "game/enemies/mira.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Peixe_1> peixe_1_def{
    "Peixe_1", "Inimigo_Pai", [](auto& t) {
        t.sprite("spr_Peixe_1");
        campos_inimigo(t);
        t.field("_temp_hs", &Peixe_1::_temp_hs).contact("Jogador", &Peixe_1::tocar_jogador);
    }};

namespace {

enum Comportamento { Nadar = 0, Disparar = 1, Patrulhar = 2, Ondular = 3 };

constexpr int kTimerPatrulha = 0, kTimerOnda = 1;
constexpr double kNado = 5, kDisparo = 15, kPatrulha = 8, kOnda = 4;
constexpr double kFriccaoDisparo = 0.3;

// Whole pixels to move for a speed, without its sign: -4.6 gives 5 and 0.3 gives 0.
int passos(double v) {
    return int(num::round_half_away(std::fabs(v)));
}

bool bloqueado(const engine::Instance& e, double x, double y) {
    engine::World& w = e.world();
    return w.place_meeting(e, x, y, Colisor_Pai()) ||
           w.place_meeting(e, x, y, Colisor_Atravessavel());
}

// The pixel past the side it swims toward is at or beyond that side of the view.
bool na_borda_da_view(const engine::Instance& e, int s) {
    const engine::Rect& v = e.world().view().area;
    const engine::Box b = e.bbox();
    return s < 0 ? num::le(b.left - 1, v.x) : num::ge(b.right + 1, v.x + v.w);
}

}  // namespace

void Peixe_1::on_create() {
    Inimigo_Pai::on_create();
    nadando = 1;
    image_alpha = 0.5;
    image_speed = 0.3;
    _temp_hs = -4;
}

void Peixe_1::on_step() {
    nadar_de_lado();
    nadar_na_vertical();
    // Friction stops at zero rather than reversing the fish: 0.2 less 0.3 ends at 0.
    if (num::gt(hs, 0))
        hs = std::max(0.0, hs - friccao);
    else if (num::lt(hs, 0))
        hs = std::min(0.0, hs + friccao);
    comportar();
}

void Peixe_1::nadar_de_lado() {
    const int n = passos(hs);
    for (int i = 0; i < n; ++i) {
        // The sign is read again for each pixel because a turn flips hs inside the loop. With hs 5
        // and a wall after two pixels, the third pass turns and the last two swim back.
        const int s = num::sign(hs);
        if (s == 0) return;
        if (na_borda_da_view(*this, s) || bloqueado(*this, x + s, y)) {
            hs = -hs;
            // The wave behaviour copies _temp_hs into hs every step, so without this flip it would
            // undo the turn.
            _temp_hs = -_temp_hs;
            virar();
        } else {
            x += s;
        }
    }
}

void Peixe_1::nadar_na_vertical() {
    const int n = passos(vs);
    for (int i = 0; i < n; ++i) {
        const int s = num::sign(vs);
        if (s == 0) return;
        if (bloqueado(*this, x, y + s)) {
            vs = 0;
            return;
        }
        y += s;
    }
}

void Peixe_1::comportar() {
    if (comportamento == Patrulhar) {
        // Patrol returns before the activation test, so its timer runs even before the fish has
        // been on screen.
        if (!correndo(*this, kTimerPatrulha)) set_timer(kTimerPatrulha, 2 * world().room_speed());
        return;
    }
    if (!ativado && Dentro_View(*this)) ativado = 1;
    if (!ativado) return;
    switch (comportamento) {
        case Disparar:
            friccao = kFriccaoDisparo;
            // Friction wears a dash of 15 down to zero in about 50 steps (15 / 0.3), and the next
            // dash starts then.
            if (num::eq(hs, 0)) hs = kDisparo * lado();
            break;
        case Ondular:
            hs = _temp_hs;
            if (!correndo(*this, kTimerOnda)) set_timer(kTimerOnda, 2 * world().room_speed());
            break;
        default:
            if (num::eq(hs, 0)) hs = kNado * lado();
            break;
    }
}

void Peixe_1::on_alarm(int timer) {
    if (timer == kTimerPatrulha && comportamento == Patrulhar) {
        hs = num::ge(hs, 0) ? -kPatrulha : kPatrulha;
        virar();
    } else if (timer == kTimerOnda && comportamento == Ondular) {
        // A vs zeroed by an obstacle counts as upward here, so the next stretch goes down at 4.
        vs = num::le(vs, 0) ? kOnda : -kOnda;
    }
}

void Peixe_1::tocar_jogador(Jogador& j) {
    Contato_So_Invencivel(j, *this, Copia::Opacidade);
}

}  // namespace game
