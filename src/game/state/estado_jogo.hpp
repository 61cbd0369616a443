#pragma once

#include <array>
#include <string>

#include "engine/types.hpp"

namespace game {

inline constexpr int kSlots = 4;         // player slots 0..3
inline constexpr int kMundos = 5;        // worlds 0..4
inline constexpr int kFases = 12;        // levels of a world, 0..11
inline constexpr int kEntradas = 13;     // progress entries per world, 0..12
inline constexpr int kDispositivos = 9;  // device slots 0..8
inline constexpr int kTextos = 49;       // texts 0..48
inline constexpr int kSemSala = -1;      // a room number that names no room

template <class T, std::size_t N>
using Tabela = std::array<T, N>;
// [level][world], as every level table of the game is indexed.
template <class T>
using PorFase = std::array<std::array<T, kMundos>, kEntradas>;

// The one program-wide record of the game. Numbers are reals as everywhere in the game;
// rooms are room numbers, sprites and music tracks their registry indices, keys their key
// codes. Fields that the game leaves unset at boot hold 0 or "none" until their owner
// writes them.
struct Estado_Jogo {
    // players, by slot
    Tabela<double, kSlots> jogador{};
    Tabela<double, kSlots> personagem_selecionado{};
    double max_personagens = 0;
    Tabela<double, kSlots> finalizou_escolha{};
    Tabela<Tabela<double, 2>, kSlots> vidas{};  // [slot][0] tens, [slot][1] units
    Tabela<double, kSlots> continues_usados{};
    Tabela<double, kSlots> power_up{};

    // team
    Tabela<double, 2> moedas{};  // [0] tens, [1] units

    // worlds and levels
    double mundo_max = 0;
    Tabela<int, kMundos> room_Mundo{};
    Tabela<double, kMundos> numero_linhas_mundo{};
    Tabela<double, kMundos> numero_colunas_mundo{};
    std::array<std::array<int, kMundos>, kFases> fase{};
    PorFase<double> fase_bloqueada{};
    PorFase<double> fase_terminada{};
    PorFase<double> fase_cherry0{};
    PorFase<double> fase_cherry1{};
    PorFase<double> fase_cherry2{};

    // navigation
    double mundo_Atual = 0;
    double mundo_selecionado = 0;
    double numero_fase_selecionada = -1;
    int fase_selecionada = kSemSala;
    double jogador_mapa_x = 0, jogador_mapa_y = 0;
    double identificador = 0;

    // checkpoint
    double checkpoint_status = 0;
    double checkpoint_nivel = 0, checkpoint_mundo = 0;
    double checkpoint_cherry0 = 0, checkpoint_cherry1 = 0, checkpoint_cherry2 = 0;

    // level, settings and presentation
    engine::SoundId musica = engine::kNoSound;
    double transicao = 0;
    double lingua = 0;
    double controles_tela = 0;
    std::string salvo_escolhindo;
    engine::SpriteId botoes_draw = engine::kNoSprite;
    Tabela<std::string, kTextos> traducao{};
    Tabela<std::string, kMundos> nome_mundo{};

    // controls, by device slot
    Tabela<int, kDispositivos> botaoCima{}, botaoEsquerda{}, botaoBaixo{}, botaoDireita{};
    Tabela<int, kDispositivos> botaoO{}, botaoU{}, botaoY{}, botaoA{};
    Tabela<int, kDispositivos> botaoR1{}, botaoR2{}, botaoL1{}, botaoL2{}, botaoStart{};
    Tabela<double, kDispositivos> gamepad{};
    Tabela<double, kDispositivos> tempo{};

    // the secret door's destination, [0][1]; the game itself never fills it
    std::array<std::array<int, 2>, 1> porta{{{kSemSala, kSemSala}}};
};

}  // namespace game
