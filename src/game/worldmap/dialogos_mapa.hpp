#pragma once

#include "engine/instance.hpp"
#include "game/worldmap/continues.hpp"

namespace game {

// What the world maps and the level-select grid share: the continues panel given on entry
// and closed once counted, and the erase-data dialog, both answering any player's buttons.
class Dialogos_Mapa : public engine::Instance {
  public:
    double mostrar_menu_continues = 0;
    double erase_data = 0;
    Lista_Continues jogador_continue{-1, -1, -1, -1};

    bool continues_contados() const { return contados_; }
    // The walker and the nodes keep still while the panel or the dialog is up.
    bool dialogo_aberto() const;

  protected:
    static constexpr int kTimerContinues = 1;

    // Gives the continues of the slots out of lives and opens the panel if anyone got one.
    void abrir_continues();
    // The continues timer: the continues are counted and saved.
    void contar_continues();
    // True when the panel or the dialog is up and took the slot's buttons.
    bool ler_dialogos(int slot);
    // After the save data was erased.
    virtual void depois_de_apagar() {}

  private:
    bool contados_ = false;
};

}  // namespace game
