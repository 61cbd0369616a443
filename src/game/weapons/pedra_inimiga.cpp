/*
 * Runs the rock as a cycle of leap, slam and rest, with pulo at 1 from the leap until the landing.
 * on_step starts a leap towards the nearest player and may later turn it into a slam, pousou ends
 * it and starts the rest, and an alarm reading -1 is one that is not running.
 */
#include "game/weapons/pedra_inimiga.hpp"

#include "engine/numbers.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Pedra_Inimiga> pedra_inimiga_def{"Pedra_Inimiga", "Inimigo_Pai", [](auto& t) {
                                                           t.sprite("spr_Pedra_Inimiga");
                                                           campos_inimigo(t);
                                                       }};

namespace {

constexpr double kSalto = -25, kAvanco = 15, kPancada = 20;
constexpr double kAlcancePancada = 300;

}  // namespace

void Pedra_Inimiga::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0;
    friccao = 0.3;
    pulo = 0;
}

// Landing from a leap starts its rest.
void Pedra_Inimiga::pousou() {
    if (pulo != 1) return;
    pulo = 0;
    image_index = 0;
    set_timer(TimerPedra::Descanso, world().room_speed());
}

void Pedra_Inimiga::on_step() {
    Movimento_Simples(*this);
    if (removed() || !Dentro_View(*this)) return;
    engine::Instance* alvo = world().nearest(x, y, engine::type<Jogador>());
    this->alvo.id = alvo ? alvo->id() : engine::kNoInstance;
    if (alvo && pulo == 0 && alarm[TimerPedra::Descanso] == -1) saltar(*alvo);
    if (pulo == 1 && alarm[TimerPedra::Salto] == -1 && jogador_abaixo()) {
        // A fall already faster than 20 keeps its speed; a rising or slower rock is set to 20, so
        // -10 becomes 20.
        if (num::lt(vs, kPancada)) vs = kPancada;
        image_index = 1;
        hs = 0;
    }
}

void Pedra_Inimiga::saltar(const engine::Instance& a) {
    pulo = 1;
    vs = kSalto;
    set_timer(TimerPedra::Salto, world().room_speed() / 3.0);
    const int l = num::lt(a.x, x) ? -1 : 1;
    hs = kAvanco * l;
    olhar_para(l);
}

bool Pedra_Inimiga::jogador_abaixo() const {
    const engine::Box b = bbox();
    // The rock's own box stretched 300 downwards, so a player already overlapping the rock counts
    // too.
    return world().collision_rect(b.left, b.top, b.right, b.bottom + kAlcancePancada,
                                  engine::type<Jogador>()) != nullptr;
}

}  // namespace game
