/*
 * Sets every player's Congelado alarm back to 1, so the hold lapses by itself once the calls stop.
 */
#include "game/bosses/jogadores_parados.hpp"

#include "game/player/jogador.hpp"

namespace game {

void segurar_jogadores(engine::World& w) {
    for (Jogador* j : w.all_of<Jogador>()) j->set_timer(TimerJogador::Congelado, 1);
}

}  // namespace game
