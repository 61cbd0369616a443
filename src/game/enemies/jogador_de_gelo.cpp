/*
 * Alternates two alarms by whether a block sits on the figure's head: empty, the creating alarm
 * runs; occupied, the throwing one. Each step starts the one that applies and cancels the other,
 * so a block lost early simply begins a new wait.
 */
#include "game/enemies/jogador_de_gelo.hpp"

#include "game/player/bordas.hpp"

namespace game {

const engine::TypeDef<Jogador_De_Gelo> jogador_de_gelo_def{
    "Jogador_De_Gelo", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Jogador_De_Gelo")
            .field("tempo_criar", &Jogador_De_Gelo::tempo_criar)
            .field("tempo_jogar", &Jogador_De_Gelo::tempo_jogar)
            .field("projetil", &Jogador_De_Gelo::projetil);
    }};

namespace {

constexpr double kArremessoLado = 10, kArremessoAlto = -15;

}  // namespace

void Jogador_De_Gelo::on_create() {
    image_speed = 0;
    image_index = 0;
}

// A block touching the line through its x along its top row or the row above it.
bool Jogador_De_Gelo::bloco_na_cabeca() {
    const double topo = bbox().top;
    return pixels(world(), x, topo - 1, x, topo, engine::type<Jogador_De_Gelo_Projetil>()) !=
           nullptr;
}

void Jogador_De_Gelo::on_step() {
    const double segundo = world().room_speed();
    if (bloco_na_cabeca()) {
        alarm[kTimerCriar] = -1;
        if (alarm[kTimerJogar] == -1) set_timer(kTimerJogar, tempo_jogar * segundo);
    } else {
        alarm[kTimerJogar] = -1;
        // Started only when idle, or every step would push it back and it would never fire. At 1.5
        // seconds and a room speed of 60 it waits 90 steps.
        if (alarm[kTimerCriar] == -1) set_timer(kTimerCriar, tempo_criar * segundo);
    }
}

void Jogador_De_Gelo::on_alarm(int timer) {
    engine::World& w = world();
    if (timer == kTimerCriar) {
        // With the origin at mid-height, the block's lower edge meets the top of the head.
        const double meio = w.sprites().get(w.sprite("spr_Jogador_De_Gelo_Projetil")).origin_y;
        projetil.id = w.create<Jogador_De_Gelo_Projetil>(x, bbox().top - meio)->id();
    } else if (timer == kTimerJogar) {
        auto* b = static_cast<Jogador_De_Gelo_Projetil*>(w.get(projetil.id));
        // The block may be gone since it was formed.
        if (!b) return;
        image_index = 1;
        b->vs = kArremessoAlto;
        b->hs = image_xscale < 0 ? -kArremessoLado : kArremessoLado;
        set_timer(kTimerPose, w.room_speed() / 2);
    } else if (timer == kTimerPose) {
        image_index = 0;
    }
}

}  // namespace game
