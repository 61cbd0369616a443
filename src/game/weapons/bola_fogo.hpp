#pragma once

#include "game/player/criatura.hpp"

namespace game {

struct Inimigo_Pai;
struct Congelado;

// A ball a player throws with the red power (a fireball, frame 0) or the blue one (an ice
// ball, frame 1): it bounces along the ground and defeats or freezes the first enemy it meets.
struct Bola_Fogo : Criatura {
    engine::InstanceRef dono;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;

    void tocar_inimigo(Inimigo_Pai& e);
    void tocar_congelado(Congelado& c);

    bool de_gelo() const { return int(image_index) == 1; }
};

namespace TimerBola {
enum : int { Vida = 0, Mostrar = 1 };
}

// The enemies a ball breaks on without harming or freezing them: the bosses and the kinds
// that say so themselves.
bool imune_a_bola(const Inimigo_Pai& e);

}  // namespace game
