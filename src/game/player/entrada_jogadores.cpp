#include "game/player/entrada_jogadores.hpp"

#include "engine/numbers.hpp"
#include "game/game.hpp"
#include "game/player/jogador.hpp"

namespace game {

void criar_jogadores(engine::World& w, const std::array<PontoInicial, kSlots>& pontos) {
    // A world run without the game (an engine or asset check) has no players to make.
    if (!w.has_context()) return;
    const Estado_Jogo& e = estado(w);
    for (int p = 0; p < kSlots; ++p) {
        if (!engine::num::eq(e.jogador[p], 1)) continue;
        auto* j = w.create<Jogador>(pontos[p].x, pontos[p].y);
        j->jogador = p;
        j->power_up = int(e.power_up[p]);
    }
}

}  // namespace game
