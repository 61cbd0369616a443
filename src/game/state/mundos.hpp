#pragma once

#include <array>
#include <string>

#include "game/state/estado_jogo.hpp"

namespace game {

// One world of the game and the rooms it is played in. The level rooms of a world are
// numbered in a row from `primeira_fase`, level L being `prefixo_fase` followed by L + 1.
struct Mundo {
    const char* sala_mapa;
    int numero_mapa;
    const char* prefixo_fase;
    int primeira_fase;
};

// The Kids world's levels were added before the Candy ones, so they come first in the room
// numbering.
inline constexpr std::array<Mundo, kMundos> kTabelaMundos{{
    {"rm_Menu_Fases_Mundo_1", 4, "rm_Fase_GreenLands_", 10},
    {"rm_Menu_Fases_Mundo_2", 5, "rm_Fase_Ice_", 22},
    {"rm_Menu_Fases_Mundo_3", 6, "rm_Fase_Mushroom_", 34},
    {"rm_Menu_Fases_Mundo_4", 7, "rm_Fase_Candy_", 58},
    {"rm_Menu_Fases_Mundo_5", 8, "rm_Fase_Kids_", 46},
}};

inline constexpr int kMundoCriancas = 4;

std::string nome_sala_fase(int mundo, int fase);
int numero_sala_fase(int mundo, int fase);

// The world and level tables and the world indices at boot.
void Inic_Mundos(Estado_Jogo& e);

// How many progress entries after the first a world's grid gives (12 for two rows of six),
// bounded to the tables the game keeps.
int ultima_entrada(const Estado_Jogo& e, int mundo);

}  // namespace game
