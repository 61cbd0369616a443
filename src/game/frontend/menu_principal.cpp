/*
 * Prepares the main menu room when it starts: it lets go of slot 1's keys, starts the music, asks
 * for a banner on phones and places three decorative figures.
 */
#include "engine/room.hpp"
#include "engine/world.hpp"
#include "game/frontend/jogador_menu.hpp"
#include "game/input/controles.hpp"
#include "game/state/anuncios.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/som.hpp"
#include "game/ui/toque.hpp"

namespace game {

namespace {

// The touch controls of a level may have left these pressed.
void soltar_toques(engine::World& w) {
    for (int botao :
         {Botao::O, Botao::U, Botao::Esquerda, Botao::Direita, Botao::Cima, Botao::Baixo})
        soltar_tecla_slot1(w, botao);
}

// One character paces under the buttons; two more stand beside them.
void criar_figuras(engine::World& w) {
    Jogador_Menu* andando = w.create<Jogador_Menu>(1500, 1000);
    andando->sprite_index = w.sprite("spr_Jogador1_Andando");
    // Set after create, since the figure's on_create puts its own speed of 0.1.
    andando->image_speed = 1;
    // Only this figure gets a timer, and its first alarm sets it walking; the other two keep hs at
    // 0 and stay in place.
    andando->set_timer(0, 1);
    Jogador_Menu* parado = w.create<Jogador_Menu>(300, 640);
    parado->sprite_index = w.sprite("spr_Jogador2_Parado");
    parado->image_speed = 0.2;
    Jogador_Menu* mola = w.create<Jogador_Menu>(1620, 640);
    mola->sprite_index = w.sprite("spr_Jogador3_Spring");
    mola->image_speed = 0.2;
}

void iniciar_menu_principal(engine::World& w) {
    soltar_toques(w);
    tocar_musica(w, "mus_Intro");
    if (no_telefone(w)) w.ads().add_banner(kAnuncioBanner);
    criar_figuras(w);
}

const engine::RoomStart menu_principal{"rm_Menu_Principal", iniciar_menu_principal};

}  // namespace

}  // namespace game
