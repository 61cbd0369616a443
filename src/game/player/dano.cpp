/*
 * Decides what a hit costs a player. Jogador_Atingido filters hits, then either strips the
 * power-up and knocks the player back or hands over to Morrer, which takes a life and may leave a
 * bubble. Virar_Bolha swaps the player for a bubble without touching the lives.
 */
#include "game/player/dano.hpp"

#include "game/game.hpp"
#include "game/player/bolha.hpp"
#include "game/player/jogador.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

bool pode_ser_atingido(Jogador& j) {
    return !fase_terminada(j.world()) && j.atingido == 0 && j.timer_parado(TimerJogador::Imune) &&
           j.timer_parado(TimerJogador::Trava) && !j.estrela && j.visible;
}

namespace {

void perder_poder(Jogador& j, const engine::Instance& atacante) {
    engine::World& w = j.world();
    const int fps = w.room_speed();
    w.audio().play("snd_Atingido");
    // Must come before the power-up is cleared, since the test reads it.
    if (j.power_up == Poder::Luz) iluminar_inimigos(w, 0);
    j.power_up = Poder::Nenhum;
    j.cor = j.cor_personagem;
    j.set_timer(TimerJogador::Trava, fps / 2.0);
    j.set_timer(TimerJogador::Imune, fps);
    j.escalando = 0;
    j.sprite_index = j.sprite_atingido;
    j.vs = -10;
    // An attacker at exactly the same x pushes the player right.
    j.hs = atacante.x > j.x ? -14 : 14;  // away from the hitter
}

// Lives are two digits, tens and units; true if one was there to lose.
bool perder_vida(Tabela<double, 2>& vidas) {
    if (vidas[1] > 0) {
        vidas[1] -= 1;
        return true;
    }
    // Borrows from the tens: 1,0 becomes 0,9, while 0,0 is left as it is.
    if (vidas[0] > 0) {
        vidas[0] -= 1;
        vidas[1] = 9;
        return true;
    }
    return false;
}

}  // namespace

void Jogador_Atingido(Jogador& vitima, const engine::Instance& atacante) {
    if (!pode_ser_atingido(vitima)) return;
    vitima.atingido = 1;
    if (vitima.power_up != Poder::Nenhum) {
        perder_poder(vitima, atacante);
        return;
    }
    vitima.world().audio().play("snd_Morrer");
    Morrer(vitima);
}

void Morrer(Jogador& j) {
    engine::World& w = j.world();
    // The slot is checked before it indexes the lives. The bubble depends on a life having been
    // there to lose, so dropping from one to zero still brings one.
    if (j.jogador >= 0 && j.jogador < kSlots && perder_vida(estado(w).vidas[j.jogador])) {
        const engine::Rect& v = w.view().area;
        criar_bolha(w, j.jogador, v.x + 0.9 * v.w, v.y + 0.5 * v.h);
    }
    w.audio().play("snd_Jogador_Morto");
    j.destroy();
}

void Virar_Bolha(Jogador& j) {
    engine::World& w = j.world();
    Bolha* b = criar_bolha(w, j.jogador, j.x, j.y);
    w.audio().play("snd_Criar_Bolha");
    // Replaces the size set on creation; encolher brings it down to 0.5 in 30 steps.
    b->image_xscale = 2;
    b->image_yscale = 2;
    j.criar_bolha = 1;
    j.destroy();
}

}  // namespace game
