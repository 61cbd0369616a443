#pragma once

#include "engine/instance.hpp"
#include "game/player/jogador.hpp"

namespace game {

// Touched once, it remembers the level, the world and the cherries taken so far; when the
// same level is entered again, the players start here.
class Checkpoint : public engine::Instance {
  public:
    static constexpr int kTimerRestaurar = 0;

    int ativado = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_user(int event) override;

    void tocar_jogador(Jogador& jogador);

  private:
    void restaurar();
    void tirar_cherries_ja_pegas();
    void ajustar_sala();
};

}  // namespace game
