#pragma once

#include "engine/instance.hpp"

namespace game {

// The map's ground, houses and trees only choose their drawing order and show a picture of
// their sprite picked at random: lower on the screen is drawn over higher, and at equal height
// grass, houses, nodes, the walker, trees.
class Mapa_Cenario : public engine::Instance {
  public:
    void on_room_start() override;
};

class Mapa_Grama : public Mapa_Cenario {
  public:
    void on_create() override;
};

class Mapa_Casas : public Mapa_Cenario {
  public:
    void on_create() override;
};

class Mapa_Arvores : public Mapa_Cenario {
  public:
    void on_create() override;
};

// An invisible fence the walker's buttons cannot cross (the pointer can).
class Mapa_Colisor : public engine::Instance {
  public:
    void on_create() override;
};

}  // namespace game
