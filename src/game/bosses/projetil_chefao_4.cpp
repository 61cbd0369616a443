/*
 * Aims a fire shot once, at the moment it is fired. Atirar_Fogo creates the shot and then sends it
 * toward a target; on_create starts the life alarm, and on_step only adds flames and never
 * corrects the course. A touch hands the hit to Jogador_Atingido without removing the shot, so
 * just the alarm ends it here.
 */
#include "game/bosses/projetil_chefao_4.hpp"

#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/enemies/alvos.hpp"
#include "game/enemies/mira.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Projetil_Chefao_4> projetil_chefao_4_def{
    "Projetil_Chefao_4", "", [](auto& t) {
        t.sprite("spr_Projetil_Chefao_4").contact("Jogador", &Projetil_Chefao_4::tocar_jogador);
    }};

namespace {

engine::ParticleType chama() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Flare;
    t.size = {0.3, 0.5, -0.005};
    t.colors = {engine::Color::hex(0xFF0000), engine::Color::hex(0xFFA040),
                engine::Color::hex(0xFF0000)};
    t.alphas = {1, 0};
    t.life_min = 30;
    t.life_max = 55;
    return t;
}

}  // namespace

void Projetil_Chefao_4::on_create() {
    world().audio().play("snd_Bola_Fogo");
    // At a room speed of 60 this is 20 * 60 = 1200 steps.
    set_timer(kTimerVida, kSegundosVida * world().room_speed());
}

void Projetil_Chefao_4::on_alarm(int timer) {
    if (timer == kTimerVida) destroy();
}

void Projetil_Chefao_4::on_step() {
    engine::World& w = world();
    const engine::Box b = bbox();
    explodir_efeito(w, tipo_efeito(w, "chama_projetil_chefao", chama),
                    {b.right, b.right, b.bottom, b.bottom}, 1);
}

void Projetil_Chefao_4::tocar_jogador(Jogador& j) {
    Jogador_Atingido(j, *this);
}

Projetil_Chefao_4* Atirar_Fogo(engine::World& w, double x, double y, double velocidade) {
    auto* tiro = w.create<Projetil_Chefao_4>(x, y);
    // The nearest player is measured from the shot itself, so the shot has to exist first.
    if (const Jogador* alvo = jogador_mais_proximo(*tiro)) mover_para(*tiro, *alvo, velocidade);
    return tiro;
}

}  // namespace game
