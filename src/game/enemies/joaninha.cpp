/*
 * Chains three alarms for the hunt and none for the mimic. cacar() keeps the turn and look alarms
 * running; a look that finds a player cancels the turning and starts the leap alarm, which re-arms
 * itself after every leap. Landing resets the leap count, and once a leap is refused cacar() takes
 * over again.
 */
#include "game/enemies/joaninha.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/alvos.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Joaninha> joaninha_def{"Joaninha", "Inimigo_Pai", [](auto& t) {
                                                 t.sprite("spr_Joaninha_1");
                                                 campos_inimigo(t);
                                             }};

namespace {

constexpr double kAlcanceCaca = 640, kAlcanceImitar = 320;
constexpr double kSaltoLado = 20, kSaltoAltura = -20, kFriccaoNoAr = 0.3;
constexpr double kPuloImitado = -12;
constexpr int kSaltosNoAr = 3;

}  // namespace

void Joaninha::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
}

void Joaninha::pousou() {
    // Gravity presses a standing ladybug down again after each move, so this runs on every
    // grounded step, not just the first.
    vs = 0;
    pulo = 0;
    friccao = 0;
    hs = 0;
    sprite_index = world().sprite("spr_Joaninha_1");
}

void Joaninha::on_alarm(int timer) {
    const double segundo = world().room_speed();
    if (timer == TimerJoaninha::Virar) {
        virar();
    } else if (timer == TimerJoaninha::Olhar) {
        Jogador* j = jogador_mais_proximo(*this);
        if (!j || !num::lt(distancia_caixas(bbox(), j->bbox()), kAlcanceCaca)) return;
        image_speed = 0;
        // Left running, it could turn the ladybug away during the half second of aiming.
        alarm[TimerJoaninha::Virar] = -1;
        set_timer(TimerJoaninha::Salto, segundo / 2);
        olhar_para(lado_de(*this, *j));
    } else if (timer == TimerJoaninha::Salto) {
        Jogador* j = jogador_mais_proximo(*this);
        // Returning without re-arming ends the chain; the count reaches 3 only without a landing
        // between leaps.
        if (!j || pulo >= kSaltosNoAr) return;
        const int l = lado_de(*this, *j);
        olhar_para(l);
        saltar_para(l * kSaltoLado, kSaltoAltura);
        image_speed = 0.5;
        // Takes 0.3 off the sideways 20 each step, so 60 steps of flight leave about 2.
        friccao = kFriccaoNoAr;
        pulo += 1;
        set_timer(TimerJoaninha::Salto, segundo);
    }
}

void Joaninha::saltar_para(double hs_salto, double vs_salto) {
    sprite_index = world().sprite("spr_Joaninha1_1");
    hs = hs_salto;
    vs = vs_salto;
}

void Joaninha::on_step() {
    Movimento_Simples(*this);
    if (removed()) return;
    if (comportamento == 1)
        imitar();
    else
        cacar();
}

void Joaninha::cacar() {
    if (alarm[TimerJoaninha::Salto] != -1) return;
    const double segundo = world().room_speed();
    if (alarm[TimerJoaninha::Virar] == -1) set_timer(TimerJoaninha::Virar, segundo);
    if (alarm[TimerJoaninha::Olhar] == -1) set_timer(TimerJoaninha::Olhar, segundo);
}

void Joaninha::imitar() {
    Jogador* j = jogador_mais_proximo(*this);
    if (!j || !num::lt(distancia_caixas(bbox(), j->bbox()), kAlcanceImitar)) return;
    olhar_para(lado_de(*this, *j));
    // Tests the player's state, not the moment it jumps, so a player already in the air sets it
    // off too.
    if (j->pulo == 0 || pulo != 0) return;
    pulo = 1;
    image_speed = 0.3;
    saltar_para(0, kPuloImitado);
}

}  // namespace game
