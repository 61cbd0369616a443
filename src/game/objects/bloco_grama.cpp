/*
 * Holds a block still until a player crosses the line under it, then drops it with the shared
 * movement functions and raises dust where it lands. on_step chooses between vigiar and cair by
 * ativado, which the alarm sets half a second after the sighting and which then stays set, so a
 * block wakes once.
 */
#include "game/objects/bloco_grama.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/derrota.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/bordas.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bloco_Grama> bloco_grama_def{
    "Bloco_Grama", "", [](auto& t) {
        t.sprite("spr_Bloco_Grama");
        campos_criatura(t);
        t.field("ativado", &Bloco_Grama::ativado).contact("Jogador", &Bloco_Grama::tocar_jogador);
    }};

namespace {

constexpr int kTimerAcordar = 0;
constexpr double kAlcance = 600;
constexpr double kQuedaInicial = 10;

engine::ParticleType poeira() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Smoke;
    t.size = {0.3, 0.5, 0};
    t.colors = {engine::Color::hex(0x8B5A2B), engine::Color::hex(0xC8A070)};
    t.alphas = {0.8, 0};
    t.speed = {1, 2, 0};
    t.direction = {0, 180, 0};
    t.life_min = 20;
    t.life_max = 30;
    return t;
}

}  // namespace

void Bloco_Grama::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0;
    image_index = 0;
    ativado = 0;
}

void Bloco_Grama::on_alarm(int timer) {
    if (timer != kTimerAcordar) return;
    ativado = 1;
    // The fall starts at speed and does not build up from rest.
    vs = kQuedaInicial;
}

void Bloco_Grama::on_step() {
    if (ativado)
        cair();
    else
        vigiar();
}

// A player anywhere on the line from its origin to 600 px below wakes it.
void Bloco_Grama::vigiar() {
    // A running timer means the player has been seen already; without this test each further step
    // on the line would restart the delay and the sound.
    if (alarm[kTimerAcordar] != -1) return;
    engine::World& w = world();
    if (!w.collision_line(x, y, x, y + kAlcance, engine::type<Jogador>())) return;
    // A block that was hidden shows itself from the warning on, before it drops.
    visible = true;
    set_timer(kTimerAcordar, world().room_speed() / 2.0);
    w.audio().play("snd_Terra_Acordou");
}

void Bloco_Grama::cair() {
    Movimento_Horizontal(*this);
    // Either movement call may leave the block removed, so this is asked after both before going
    // on.
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    if (num::gt(vs, 2)) {
        image_index = 1;
        caindo_ = true;
        return;
    }
    // A vs of 2 or less counts as landed only if an earlier step was a falling one. That gives one
    // puff and one thud per fall, and none while the block lies still.
    if (!caindo_) return;
    caindo_ = false;
    image_index = 0;
    engine::World& w = world();
    explodir_efeito(w, tipo_efeito(w, "poeira_terra", poeira), pela_base(*this), 4);
    w.audio().play("snd_Stomp");
}

void Bloco_Grama::tocar_jogador(Jogador& j) {
    Contato_So_Invencivel(j, *this, Copia::Nada);
}

}  // namespace game
