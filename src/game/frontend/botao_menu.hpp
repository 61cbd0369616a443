#pragma once

#include <string>

#include "engine/instance.hpp"

namespace game {

// The family of menu buttons: a picture whose width pulses while it shows its highlighted
// frame, with a label that turns white then.
class Botao_Menu : public engine::Instance {
  public:
    double menu_creditos = 0;  // 1 while the credits panel is open
    double tamanho_botao = 1;  // horizontal scale, 1 to 1.1
    double aumentando = 1;     // 1 while that scale grows
    engine::Color cor_texto_principal = engine::kBlack;
    double identificador = 0;  // place in its menu
    std::string texto;

    void on_create() override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

    bool destacado() const { return int(image_index) == 1; }

  private:
    void pulsar();
};

// A button of the main menu: any player's buttons and the pointer select and activate it.
class Botao_Do_Menu_Principal : public Botao_Menu {
  public:
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;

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
