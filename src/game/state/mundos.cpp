/*
 * Fills the world and level tables with their starting values and works out level rooms from
 * kTabelaMundos, with worlds and levels counted from 0.
 */
#include "game/state/mundos.hpp"

#include <algorithm>

namespace game {

std::string nome_sala_fase(int mundo, int fase) {
    return kTabelaMundos[mundo].prefixo_fase + std::to_string(fase + 1);
}

int numero_sala_fase(int mundo, int fase) {
    return kTabelaMundos[mundo].primeira_fase + fase;
}

int ultima_entrada(const Estado_Jogo& e, int mundo) {
    double n = (e.numero_linhas_mundo[mundo] + 1) * (e.numero_colunas_mundo[mundo] + 1);
    // Written as a negation so that NaN also gives 1.
    if (!(n >= 1)) return 1;
    return int(std::min(n, double(kEntradas - 1)));
}

void Inic_Mundos(Estado_Jogo& e) {
    e.mundo_selecionado = 0;
    e.mundo_max = 4;
    e.mundo_Atual = 0;
    for (int w = 0; w < kMundos; ++w) {
        e.room_Mundo[w] = kTabelaMundos[w].numero_mapa;
        e.numero_linhas_mundo[w] = 1;
        e.numero_colunas_mundo[w] = 5;
        // The grid size must be set first, since ultima_entrada reads it: 2 * 6 = 12, so entries 0
        // to 12 are reset.
        for (int i = 0; i <= ultima_entrada(e, w); ++i) {
            e.fase_bloqueada[i][w] = w == kMundoCriancas ? 0 : 1;
            e.fase_terminada[i][w] = 0;
            e.fase_cherry0[i][w] = 0;
            e.fase_cherry1[i][w] = 0;
            e.fase_cherry2[i][w] = 0;
        }
        // Entry 0 starts open in every world.
        e.fase_bloqueada[0][w] = 0;
        for (int l = 0; l < kFases; ++l) e.fase[l][w] = numero_sala_fase(w, l);
    }
}

}  // namespace game
