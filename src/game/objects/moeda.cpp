/*
 * Coins that a player collects by touch. For a Moeda, caixa separates a placed coin, which on_step
 * leaves still, from one out of a box, which waits for its timer and then moves and bounces.
 * on_create clears caixa, so a box coin needs caixa and ant_pulo set after that.
 */
#include "game/objects/moeda.hpp"

#include "engine/numbers.hpp"
#include "game/player/contatos_jogador.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Moeda> moeda_def{"Moeda", "", [](auto& t) {
                                           t.sprite("spr_Moeda");
                                           campos_criatura(t);
                                           t.field("caixa", &Moeda::caixa)
                                               .field("ant_pulo", &Moeda::ant_pulo)
                                               .contact("Jogador", &Moeda::tocar_jogador);
                                       }};

const engine::TypeDef<Moeda_Prateada> moeda_prateada_def{
    "Moeda_Prateada", "", [](auto& t) {
        t.sprite("spr_Moeda_Prateada").contact("Jogador", &Moeda_Prateada::tocar_jogador);
    }};

namespace {

constexpr int kTimerSoltar = 0;
constexpr int kQuadrosPresa = 5;

}  // namespace

void Moeda::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0.2;
    caixa = 0;
    set_timer(kTimerSoltar, kQuadrosPresa);
}

void Moeda::on_alarm(int timer) {
    // The timer runs for placed coins too; caixa makes them ignore it.
    if (timer != kTimerSoltar || !caixa) return;
    pulo = 1;
    friccao = 0.3;
}

void Moeda::on_step() {
    if (!caixa || alarm[kTimerSoltar] > 0) return;
    Movimento_Horizontal(*this);
    // Either move can remove the coin, and the step ends at once when that happens.
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    // pulo at 0 means the coin has landed. From ant_pulo 8 it bounces at 8, 4 and 2; the halving
    // then leaves 1, which is not above 1, so it rests.
    if (pulo == 0 && num::gt(ant_pulo, 1)) {
        pulo = 1;
        vs -= ant_pulo;
        ant_pulo /= 2;
    }
}

// Counted at any time, also while a box coin still hangs at the box.
void Moeda::tocar_jogador(Jogador& j) {
    brilho_de_pegar(j, *this, "spr_Moeda");
    world().audio().play("snd_Pegou_Moeda");
    Adicionar_Moeda(world());
    destroy();
}

void Moeda_Prateada::tocar_jogador(Jogador& j) {
    brilho_de_pegar(j, *this, "spr_Moeda_Prateada");
    destroy();
}

}  // namespace game
