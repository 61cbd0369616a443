#pragma once

#include <string>

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// The cold of a level: players lose warmth away from torches, gain it back beside one, and
// freeze to death when it runs out. A message asks them to keep warm as the level opens.
struct Temperatura : engine::Instance {
    static constexpr double kRaioCalor = 180;
    static constexpr double kPerda = 0.3, kGanho = 1;

    std::string texto;
    double alpha_texto = 1;

    void on_create() override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    bool perto_de_tocha(const Jogador& j) const;
};

// Leaves the player's frozen figure where it stood, for good, and takes the player.
void Congelar_Jogador(Jogador& j);

}  // namespace game
