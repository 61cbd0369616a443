#pragma once

#include "engine/instance.hpp"

namespace game {

// The language flag of the main menu: Left and Right of any player, a tap on the flag or a
// swipe anywhere step the language; the menu then takes the new texts and the game saves.
class Bandeira : public engine::Instance {
  public:
    double _x = 0;  // the pointer's x at the last press anywhere

    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_user(int event) override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void avancar();
    void voltar();
};

// The language one step forward or back; with two languages both toggle.
void Avancar_Lingua(double& lingua);
void Voltar_Lingua(double& lingua);

}  // namespace game
