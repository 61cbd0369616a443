#pragma once

#include "game/enemies/slime.hpp"

namespace game {

// The blue slime: a green slime that keeps its speed while squashed and, stomped while large,
// splits into four small ones, each briefly squashed; a small one stomped is defeated.
struct Slime_Azul : Slime {
    int pai = 1;
    double image_x_temp = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void pisado(Jogador& j) override;

    static constexpr int kTimerTamanho = 2;

  protected:
    double escala() const override { return image_x_temp; }
    const char* sprite_normal() const override { return "spr_Slime_2"; }
    const char* sprite_esmagado() const override { return "spr_Slime_2_1"; }
    bool sente_agua() const override { return false; }
    bool para_esmagado() const override { return false; }

  private:
    void dividir();
};

}  // namespace game
