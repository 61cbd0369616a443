#include "engine/room.hpp"
#include "game/player/entrada_jogadores.hpp"

namespace game {

namespace {

// The room for trying the player: each slot starts on something different, the first on the
// slope up, the second on the slope down, the third under the platform, the fourth at the
// ladder.
void iniciar_sala_de_teste(engine::World& w) {
    criar_jogadores(w, {{{385, 850}, {665, 850}, {945, 900}, {1225, 900}}});
}

const engine::RoomStart sala_de_teste{"rm_Teste", iniciar_sala_de_teste};

}  // namespace

}  // namespace game
