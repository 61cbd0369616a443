#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

class Mapa_Jogador;

// A level's node on the world map: locked, open or finished; the walker's player enters an
// open one with confirm.
class Mapa_Fase : public engine::Instance {
  public:
    double fase = 0;
    double mundo = 2;
    double ativado = 0;  // 1 while the walker stands on it
    engine::InstanceRef info_mapa;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

    bool bloqueada();
    int indice_fase() const;
    int indice_mundo() const;

  private:
    void entrar();
};

// Whether the walker stands on `inst`: near its position and touching it.
bool walker_sobre(engine::Instance& inst, const Mapa_Jogador* walker);

// The room a level is entered through: the opening scene before the very first level, the
// level-entry screen before every other.
const char* sala_de_entrada(int fase, int mundo);

}  // namespace game
