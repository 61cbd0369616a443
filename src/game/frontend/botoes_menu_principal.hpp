#pragma once

#include "game/ui/botao_menu.hpp"

namespace game {

// A button of the main menu: any player's buttons and the pointer select and activate it.
class Botao_Do_Menu_Principal : public Botao_Menu {
  public:
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    // Hidden under the credits panel while it is open.
    void on_draw(engine::Canvas& canvas) override;

  protected:
    virtual void ativar() = 0;
    bool selecionado();
    // Play and Exit leave through the fade once activated.
    void escurecer() { set_timer(0, 1); }

  private:
    void ler_botoes(int slot);
    void mover_selecao(int passo);
};

class Botao_Jogar : public Botao_Do_Menu_Principal {
  public:
    void on_create() override;
    void on_alarm(int timer) override;

  protected:
    void ativar() override;
};

class Botao_Creditos : public Botao_Do_Menu_Principal {
  public:
    void on_create() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_draw_screen(engine::Canvas& canvas) override;

    // Opens or closes the credits panel on every main-menu button.
    void mostrar_creditos(bool mostrar);

  protected:
    void ativar() override;
};

class Botao_Exit : public Botao_Do_Menu_Principal {
  public:
    void on_create() override;
    void on_alarm(int timer) override;

  protected:
    void ativar() override;
};

}  // namespace game
