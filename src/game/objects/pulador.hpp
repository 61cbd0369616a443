#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A spring: a player falling onto it is thrown high; it stays pressed a quarter second.
struct Pulador : engine::Instance {
    void on_create() override;
    void on_alarm(int timer) override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
