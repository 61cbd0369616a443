#pragma once

#include "engine/instance.hpp"
#include "game/ui/botao_menu.hpp"

namespace game {

// The pause of a level: an icon while the level runs; once paused, the frozen level darkened
// behind a panel with three items. The level controller makes one when the level starts.
class Pause : public engine::Instance {
  public:
    static constexpr double kProfundidade = -1e8;  // over the level, under the fade

    double pause = 0;          // 1 while the level is paused
    double identificador = 0;  // the item selected, kept from one pause to the next

    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_draw(engine::Canvas& canvas) override;

    void pausar();
    void continuar();

  private:
    void desenhar_nivel_parado(engine::Canvas& canvas);
    void desenhar_painel(engine::Canvas& canvas);
};

// An item of the pause panel: any player's Up, Down and O, or a tap, choose it.
class Item_Pause : public Botao_Menu {
  public:
    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;

    virtual void ativar() = 0;

  protected:
    Pause* pausa();

  private:
    bool selecionado();
    void mover_selecao(int passo);
};

class Pause_Continuar : public Item_Pause {
  public:
    void on_create() override;
    void ativar() override;
};

class Pause_Mapa : public Item_Pause {
  public:
    void on_create() override;
    void on_alarm(int timer) override;
    void ativar() override;
};

class Pause_OnScreen : public Item_Pause {
  public:
    void on_create() override;
    void ativar() override;

  private:
    void rotular();
};

}  // namespace game
