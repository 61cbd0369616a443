#pragma once

#include <vector>

#include "engine/instance.hpp"

namespace game {

// One drifting thing of a sky layer: a cloud, or a star of the star field.
struct Nuvem {
    double x = 0, y = 0, velocidade = 0.2, tamanho = 0.5;
    int imagem = 0;
};

// The cloud layer: clouds drifting left across the whole room, each coming back at the room's
// right end at the height it left. Built two frames late, so that a room's parameters and its
// start code have set the layer's height and colour first.
struct Nuvens : engine::Instance {
    double max_y_nuvem = 1080;
    double cor_nuvem = 0xFFFFFF;
    int max_nuvens = 0;
    std::vector<Nuvem> nuvens;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;
};

// Skies draw behind everything in the room but its background pictures.
inline constexpr double kProfundidadeCeu = 9999000;

// How many clouds or stars minus one a layer holds: five for each view width of the room.
int Quantas_Nuvens(const engine::World& w);

}  // namespace game
