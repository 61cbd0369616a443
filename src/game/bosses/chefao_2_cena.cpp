/*
 * Nothing moves until ativado is set; from then on the step holds the players, looks up the
 * captive and draws the beam. Coming into view starts two alarms: a push that repeats each half
 * second, and a count of four seconds to the camera's move. Five seconds after that move the last
 * alarm gives the view back and destroys the instance, about nine seconds after it came into view.
 */
#include "game/bosses/chefao_2_cena.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/bosses/jogadores_parados.hpp"
#include "game/bosses/trilho_camera.hpp"
#include "game/enemies/mira.hpp"
#include "game/level/view.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao_2_Cena> chefao_2_cena_def{
    "Chefao_2_Cena", "", [](auto& t) {
        t.sprite("spr_Chefao_2");
        campos_criatura(t);
        t.field("ativado", &Chefao_2_Cena::ativado).field("alvo", &Chefao_2_Cena::alvo);
    }};

namespace {

constexpr int kParticulasRaio = 18, kParticulasPreso = 10;
constexpr double kAbaixoDoPreso = 20;
constexpr double kAnimacao = 0.3;

engine::ParticleType faisca_branca() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Pixel;
    t.size = {2, 4, 0};
    t.colors = {engine::kWhite};
    t.life_min = 10;
    t.life_max = 20;
    return t;
}

engine::EmitterRegion entre(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

}  // namespace

void Chefao_2_Cena::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    // This comes after Sprites_Jogador so that the boss's picture is the one that stays.
    sprite_index = world().sprite("spr_Chefao_2");
    ativado = 0;
    image_speed = 0;
}

void Chefao_2_Cena::on_step() {
    if (!ativado) return;
    engine::World& w = world();
    segurar_jogadores(w);
    Movimento_Horizontal(*this);
    if (removed()) return;
    Jogador_Levado_Cena* preso = w.first<Jogador_Levado_Cena>();
    // raio() uses this id without testing it, so it is renewed each step and raio() is called only
    // when a captive was found.
    alvo.id = preso ? preso->id() : engine::kNoInstance;
    if (preso) raio();
    // The push re-arms itself when it fires, so this test passes once and the four seconds are not
    // started again.
    if (!correndo(*this, kTimerEmpurrar) && Dentro_View(*this)) {
        set_timer(kTimerEmpurrar, 1);
        if (!correndo(*this, kTimerVoltarCamera)) set_timer(kTimerVoltarCamera, 4 * w.room_speed());
    }
    image_speed = num::eq(hs, 0) ? 0 : kAnimacao;
}

// The beam that holds the captured character, from just below its middle up to the boss.
void Chefao_2_Cena::raio() {
    engine::World& w = world();
    engine::Instance* preso = w.get(alvo.id);
    const int tipo = tipo_efeito(w, "raio_chefao_2", faisca_branca);
    explodir_efeito(w, tipo, entre(preso->x, preso->y + kAbaixoDoPreso, x, y), kParticulasRaio);
    explodir_efeito(w, tipo, caixa_de(*preso), kParticulasPreso);
    preso->sprite_index = w.sprite("spr_Jogador_Levado_Atingido");
}

void Chefao_2_Cena::on_alarm(int timer) {
    engine::World& w = world();
    switch (timer) {
        case kTimerEmpurrar:
            hs = kEmpurrao;
            // The captive gets the same speed in the same alarm, so the two set off together. With
            // no captive the cast gives null and the boss goes alone.
            if (auto* preso = dynamic_cast<Criatura*>(w.get(alvo.id))) preso->hs = kEmpurrao;
            set_timer(kTimerEmpurrar, w.room_speed() / 2);
            break;
        case kTimerVoltarCamera:
            mover_trilho_da_camera(w, kVelocidadeTrilho);
            set_timer(kTimerDevolverCamera, 5 * w.room_speed());
            break;
        case kTimerDevolverCamera:
            if (View* camera = w.first<View>()) {
                w.view().follow = camera->id();
                w.view().hborder = View::kLargura / 2;
                w.view().vborder = View::kAltura / 2;
            }
            destroy();
            break;
        default:
            break;
    }
}

}  // namespace game
