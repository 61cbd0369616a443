#pragma once

#include <string>

#include "engine/keys.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/bolha.hpp"
#include "game/player/inimigo_destruido.hpp"
#include "game/player/jogador.hpp"
#include "sala_teste.hpp"

namespace playertest {

// A small level: the test room with the four characters' animations, the bubble, the game
// state with the desktop key bindings, and players made by the test.
struct FaseTeste : SalaTeste {
    game::Jogo jogo;

    FaseTeste() {
        static const char* const kAnimacoes[] = {"Caindo",   "Andando",      "Pulando", "Parado",
                                                 "Abaixado", "Escorregando", "Nadando", "Escalando",
                                                 "Atingido", "Frente"};
        for (int p = 1; p <= 4; ++p)
            for (const char* a : kAnimacoes)
                sprite("spr_Jogador" + std::to_string(p) + "_" + a, 70, 90, {17, 10, 53, 90}, 35,
                       45);
        sprite("spr_Bolha_2", 120, 120, {20, 20, 100, 100}, 60, 60);
        sprite("spr_Arma_Raios", 44, 24, {0, 0, 44, 24}, 8, 12);
        if (!engine::types().find("Assoprador")) engine::types().add_plain("Assoprador", "");
        entrar(&jogo);  // anew, so that every type registered here is known to the world
        game::Inic_Controles(jogo.estado, engine::PlatformKind::Desktop);
    }

    game::Estado_Jogo& e() { return jogo.estado; }

    void apertar(int key) { tecla(key, true); }
    void soltar(int key) { tecla(key, false); }

    // A player as the level's start code makes one, feet on the row above `chao_y`.
    game::Jogador* jogador(int slot, double x, double chao_y, int power_up = -1) {
        return testsupport::criar_jogador(*world, slot, x, chao_y - kAbaixoOrigem, power_up);
    }
};

// Keys of player 0 (device slot 1) and player 1 (slot 2) on the desktop.
namespace tecla {
inline constexpr int Cima = 'W', Esquerda = 'A', Baixo = 'S', Direita = 'D', Pulo = 'G',
                     Correr = 'T', Bolha = 'Y';
inline constexpr int Direita2 = engine::key::Right, Pulo2 = engine::key::Space;
}  // namespace tecla

}  // namespace playertest
