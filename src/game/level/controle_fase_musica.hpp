#pragma once

#include "engine/instance.hpp"

namespace game {

// The wall of fire of the final chase: while the chase music plays it advances, never more
// than a fifth of the view behind it, and every player it reaches dies.
class Controle_Fase_Musica : public engine::Instance {
  public:
    static constexpr double kAvanco = 12;
    static constexpr int kChamasPorQuadro = 30;

    void on_create() override;
    void on_step() override;

  private:
    void avancar();
    void queimar_jogadores();

    int tipo_fogo_ = 0;
    int sistema_ = 0;
};

}  // namespace game
