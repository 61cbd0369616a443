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

}  // namespace game
