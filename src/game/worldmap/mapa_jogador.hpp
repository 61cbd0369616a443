#pragma once

#include "engine/instance.hpp"

namespace game {

// The figure that stands for the party on a world map. The first player who takes part
// walks it with the directions; the pointer drags it anywhere; a tap on it confirms.
class Mapa_Jogador : public engine::Instance {
  public:
    double jogador = 0;  // the player slot whose buttons drive it
    double mover = 1;    // 1 while holding the pointer may move it

    void on_create() override;
    void on_alarm(int timer) override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_step() override;
    void on_end_step() override;

  private:
    void andar_com_botoes();
    bool passo_livre(double dx, double dy);
    bool colisor_perto(double esquerda, double cima, double direita, double baixo);
    void seguir_ponteiro(double px, double py);
    void parar_na_borda();

    bool andou_com_botoes_ = false;
    bool seguindo_ponteiro_ = false;
};

}  // namespace game
