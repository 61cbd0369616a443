#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

struct Jogador;

// The fish: by `comportamento` it swims steadily (0), dashes (1), patrols (2) or swims up and
// down (3); it turns at walls and at the sides of the view, so it never leaves the screen
// sideways.
struct Peixe_1 : Inimigo_Pai {
    double _temp_hs = -4;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }
    void tocar_jogador(Jogador& j);

  private:
    void nadar_de_lado();
    void nadar_na_vertical();
    void comportar();
};

}  // namespace game
