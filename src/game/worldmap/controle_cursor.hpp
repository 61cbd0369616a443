#pragma once

#include "engine/instance.hpp"
#include "game/worldmap/dialogos_mapa.hpp"

namespace game {

// The level-select grid: twelve level buttons of one world, a cursor on the direction
// buttons, the shoulder buttons to change worlds, and the map's continues panel and erase
// dialog with fixed English words.
class Controle_Cursor : public Dialogos_Mapa {
  public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;
    void on_user(int event) override;
    void on_draw(engine::Canvas& canvas) override;
    void on_draw_screen(engine::Canvas& canvas) override;

  private:
    void ler_grade(int slot);
    void mover_cursor(int destino);
    void trocar_mundo(int passo);
    void entrar_na_fase();
    void desenhar_continues(engine::Canvas& canvas);
    void desenhar_apagar(engine::Canvas& canvas);
    void desenhar_rodape(engine::Canvas& canvas);
};

// A level's button on the grid: its number, locked or open, and the cursor over it.
class Botao_Fase : public engine::Instance {
  public:
    double fase = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_user(int event) override;
    void on_draw(engine::Canvas& canvas) override;

    bool bloqueada();
};

}  // namespace game
