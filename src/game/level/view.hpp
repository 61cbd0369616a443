#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

// The camera of a level: decides once a frame, after every player has moved, where the view
// goes. `comportamento` 0 follows the players, 1 flips whole screens, 2 only ever climbs.
class View : public engine::Instance {
  public:
    static constexpr double kLargura = 1920, kAltura = 1080;
    static constexpr double kVelocidadeMaxima = 30;

    int comportamento = 0;
    double jogador_max_x = 0, jogador_min_x = 0, jogador_max_y = 0, jogador_min_y = 0;
    double temp_mudanca_x = 0, temp_mudanca_y = 0;
    double temp_mudanca_x_b = 0, temp_mudanca_y_b = 0;
    engine::InstanceRef jogador_view;
    int mover_cima = 0;
    engine::InstanceRef jogador_acima;

    void on_create() override;
    void on_end_step() override;

  private:
    void seguir_jogadores();
    void virar_telas();
    void armar_virada();
    void aplicar_virada();
    void subir();
};

// A camera rail: a level that scrolls by itself makes the view follow this instance while it
// travels its path.
class View_Path : public engine::Instance {};

}  // namespace game
