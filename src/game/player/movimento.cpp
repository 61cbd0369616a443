/*
 * Gives a creature its walking and jumping speeds, its floor friction and a way out of solids.
 * Andar and Pular leave the position alone: they write hs and vs, which Movimento_Horizontal and
 * Movimento_Vertical turn into pixel steps.
 */
#include "game/player/movimento.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "game/player/familias.hpp"

namespace game {

namespace num = engine::num;

void Andar(Criatura& c, int direcao, double aceleracao, double velocidade_maxima) {
    // friccao_chao is a percentage: an acceleration of 2 adds 2 per call at 100, but only 0.6 on
    // ice at 30.
    const double passo = aceleracao / 100 * std::fabs(c.friccao_chao);
    if (direcao == 0) {
        if (num::gt(c.hs, -velocidade_maxima)) c.hs -= passo;
    } else {
        if (num::lt(c.hs, velocidade_maxima)) c.hs += passo;
    }
}

void Pular(Criatura& c, int modo, double velocidade) {
    if (c.pulo != 0 && !c.nadando) return;
    c.pulo = 1;
    if (modo == kPularSalto) {
        c.vs = -velocidade;
    } else {
        c.set_timer(kTimerAtravessar, 1);
        c.vs = velocidade;
        c.abaixado = 0;
    }
}

namespace {

bool algum_abaixo(Criatura& c, std::span<const engine::ObjectType* const> kinds) {
    for (const engine::ObjectType* t : kinds)
        if (c.world().place_meeting(c, c.x, c.y + 1, *t)) return true;
    return false;
}

}  // namespace

void Mudar_Friccao(Criatura& c) {
    // Ice counts only when no normal floor is touched, so a creature straddling both keeps full
    // grip.
    if (!algum_abaixo(c, chao_normal()) && algum_abaixo(c, chao_gelo())) {
        c.friccao = 0.5;
        c.friccao_chao = 30;
    } else {
        c.friccao = 1;
        c.friccao_chao = 100;
    }
}

void Sair_Solido(Criatura& c) {
    for (int i = 0; i < 10; ++i)
        if (c.world().place_meeting(c, c.x, c.y, Colisor_Pai())) c.y -= 1;
}

int Dentro_View(const engine::Instance& i) {
    return i.world().inside_view(i.x, i.y) ? 1 : 0;
}

bool janela_aberta(const Criatura& c) {
    return c.alarm[kTimerAtravessar] != -1;
}

}  // namespace game
