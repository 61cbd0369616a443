#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/mundos.hpp"
#include "game/state/save_file.hpp"
#include "game/ui/som.hpp"
#include "game/worldmap/mapa_jogador.hpp"

namespace game {

namespace {

// The walker belongs to the first player who takes part; with nobody taking part the map
// still runs without one.
void criar_walker(engine::World& w) {
    Estado_Jogo& e = estado(w);
    for (int p = 0; p < kSlots; ++p) {
        if (e.jogador[p] < 0.5) continue;
        Mapa_Jogador* walker = w.create<Mapa_Jogador>(e.jogador_mapa_x, e.jogador_mapa_y);
        walker->jogador = p;
        return;
    }
}

// Every map room, on every entry: after the placed instances (the controller first) exist.
void iniciar_mapa(engine::World& w) {
    tocar_musica(w, "mus_Mapa");
    criar_walker(w);
    Salvar_Jogo(w, estado(w).salvo_escolhindo);
}

const engine::RoomStart mapa_1{kTabelaMundos[0].sala_mapa, iniciar_mapa};
const engine::RoomStart mapa_2{kTabelaMundos[1].sala_mapa, iniciar_mapa};
const engine::RoomStart mapa_3{kTabelaMundos[2].sala_mapa, iniciar_mapa};
const engine::RoomStart mapa_4{kTabelaMundos[3].sala_mapa, iniciar_mapa};
const engine::RoomStart mapa_5{kTabelaMundos[4].sala_mapa, iniciar_mapa};

}  // namespace

}  // namespace game
