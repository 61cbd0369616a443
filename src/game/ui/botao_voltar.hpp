#pragma once

#include "engine/instance.hpp"

namespace game {

// The Back button of character selection and of the world maps; only the pointer uses it.
class Botao_Voltar : public engine::Instance {
  public:
    double room_mapa = 0;  // 1 on a world map

    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;
};

// Where a screen puts its Back button: a tenth of the view in from its top-left corner, plus
// the button picture's origin.
double botao_voltar_x(engine::World& world);
double botao_voltar_y(engine::World& world);

bool sala_de_mapa(const std::string& sala);

}  // namespace game
