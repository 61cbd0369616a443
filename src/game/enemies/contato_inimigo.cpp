/*
 * Settles a touch between a player and something hostile: the player is hit, or bounces while the
 * other falls. Contato_Jogador_Inimigo judges by the enemy's own rule and ends in its pisado,
 * whereas Contato_So_Invencivel asks only for invincibility and ends in Derrotar.
 */
#include "game/enemies/contato_inimigo.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/derrota.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

constexpr double kQuique = -12;
constexpr double kPesoFere = 3;

}  // namespace

bool invencivel(const Jogador& j) {
    return j.estrela || !j.timer_parado(TimerJogador::Congelado);
}

bool condicao_pisada(const Jogador& j, const engine::Instance& alvo) {
    // y grows downward: feet at 90 over a box that ends at 100 count as above, feet at 100 do not.
    const bool caindo = num::gt(j.vs, 0) && num::lt(j.bbox().bottom, alvo.bbox().bottom);
    return caindo || j.escorregando() || invencivel(j);
}

void quicar(Jogador& j) {
    j.particulas.explodir_em(j.world(), Particula::Flash, j.x, j.y, 1);
    j.vs = kQuique;
    j.pulo = 0;
}

void Contato_Jogador_Inimigo(Jogador& j, Inimigo_Pai& e) {
    if (!j.visible || !e.tocavel()) return;
    bool pisou = false;
    switch (e.regra()) {
        // Returns before the stomp code, so nobody bounces off a weight; it hurts only when
        // falling faster than 3.
        case RegraContato::Peso:
            // A resting weight can be stood on.
            if (num::gt(e.vs, kPesoFere) && !invencivel(j)) Jogador_Atingido(j, e);
            return;
        case RegraContato::Impisavel:
            pisou = invencivel(j);
            break;
        case RegraContato::Pisavel:
            pisou = condicao_pisada(j, e);
            break;
    }
    if (!pisou) {
        Jogador_Atingido(j, e);
        return;
    }
    quicar(j);
    e.pisado(j);
}

void Contato_So_Invencivel(Jogador& j, engine::Instance& e, unsigned copia) {
    if (!invencivel(j)) {
        Jogador_Atingido(j, e);
        return;
    }
    // A hidden invincible player neither bounces nor defeats anything.
    if (!j.visible) return;
    quicar(j);
    j.world().audio().play("snd_Stomp");
    Derrotar(e, copia);
}

}  // namespace game
