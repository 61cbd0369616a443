/*
 * Runs the two dialogs that the maps and the level grid inherit. abrir_continues gives the lives
 * at once and opens the panel, and the panel answers a button only after contar_continues has
 * counted and saved them. The derived class must call contar_continues from the kTimerContinues
 * alarm, or the panel never closes.
 */
#include "game/worldmap/dialogos_mapa.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/state/save_file.hpp"
#include "game/ui/som.hpp"

namespace game {

namespace num = engine::num;

bool Dialogos_Mapa::dialogo_aberto() const {
    return num::truthy(mostrar_menu_continues) || num::truthy(erase_data);
}

void Dialogos_Mapa::abrir_continues() {
    mostrar_menu_continues = 0;
    if (!Dar_Continues(estado(world()), jogador_continue)) return;
    mostrar_menu_continues = 1;
    set_timer(kTimerContinues, 2 * world().room_speed());
}

void Dialogos_Mapa::contar_continues() {
    engine::World& w = world();
    Contar_Continues(estado(w), jogador_continue);
    contados_ = true;
    Salvar_Jogo(w, estado(w).salvo_escolhindo);
}

bool Dialogos_Mapa::ler_dialogos(int slot) {
    engine::World& w = world();
    auto apertou = [&](int botao) { return Checar_Botao(w, slot, Modo::Pressionado, botao); };
    if (num::truthy(mostrar_menu_continues)) {
        if (contados_ && apertou(Botao::O)) {
            mostrar_menu_continues = 0;
            tocar(w, "snd_Confirma_Opcao");
        }
        // True even on the press that closes the panel, so the same O does not also enter a level.
        return true;
    }
    if (!num::truthy(erase_data)) return false;
    if (apertou(Botao::Y)) {
        // If nothing was erased the dialog stays open, and A still cancels it.
        if (Apagar_Dados(w)) {
            erase_data = 0;
            tocar(w, "snd_Confirma_Opcao");
            depois_de_apagar();
        }
    } else if (apertou(Botao::A)) {
        erase_data = 0;
        tocar(w, "snd_Cancela_Opcao");
    }
    return true;
}

}  // namespace game
