#pragma once

#include <vector>

#include "engine/instance.hpp"

namespace game {

// The night sky: stars that hang in the view, drift slowly up and to the left and twinkle.
struct Estrelas : engine::Instance {
    struct Estrela {
        double temp_x = 0, temp_y = 0;  // from the view's top-left corner
        double nuvem_x = 0, nuvem_y = 0;
        double nuvem_velocidade = 0.2, nuvem_velocidade_y = -0.2, nuvem_tamanho = 0.2;
        engine::Color cor = engine::kWhite;
    };

    double max_y_nuvem = 1080;
    int max_nuvens = 0;
    std::vector<Estrela> estrelas;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_end_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void montar();
    void piscar();
};

}  // namespace game
