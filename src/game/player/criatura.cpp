/*
 * Sets a creature's movement and status fields to their starting values, leaving `descendo`, the
 * sprites and the colors untouched.
 */
#include "game/player/criatura.hpp"

namespace game {

void Inic_Bichos(Criatura& c) {
    c.hs = 0;
    c.vs = 0;
    c.pulo = 0;
    c.friccao = 1;
    c.friccao_chao = 1;
    c.aceleracao_gravidade = 1;
    c.max_slp = 3;
    c.angulo_morro = 0;
    c.escalando = 0;
    c.nadando = 0;
    c.abaixado = 0;
    c.estrela = 0;
    c.mostrar_estrelas = 0;
    c.jogador = 0;
    c.power_up = -1;
}

}  // namespace game
