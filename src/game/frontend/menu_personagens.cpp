/*
 * Prepares the character selection room when it starts: it adds the back button, sets every entry
 * of jogador to 0, starts the music and takes down the phone's banner.
 */
#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/ui/botao_voltar.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/som.hpp"

namespace game {

namespace {

void iniciar_selecao(engine::World& w) {
    w.create<Botao_Voltar>(botao_voltar_x(w), botao_voltar_y(w));
    for (double& j : estado(w).jogador) j = 0;
    tocar_musica(w, "mus_Intro");
    if (no_telefone(w)) w.ads().remove_banner();
}

const engine::RoomStart menu_personagens{"rm_Menu_Personagens", iniciar_selecao};

}  // namespace

}  // namespace game
