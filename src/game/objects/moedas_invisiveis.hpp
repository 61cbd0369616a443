#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A hidden coin, revealed for a while by the show-coins button of its group; a touch counts it
// even while it is hidden.
struct Moeda_Invisivel : engine::Instance {
    int numero = 0;
    double y_inicial = 0;
    int subindo = 1;

    void on_create() override;
    void on_step() override;
    void tocar_jogador(Jogador& j);
};

// The button that reveals its group's hidden coins for 16 seconds, with a clock that ticks
// faster as the time runs out.
struct Botao_Mostrar_Moedas : engine::Instance {
    int numero = 0;
    int pitch = 1;
    int relogio = 0;  // the clock's sound emitter while it runs, else 0

    void on_create() override;
    void on_alarm(int timer) override;
    void tocar_jogador(Jogador& j);
    void parar_relogio();

  private:
    void revelar();
    void acelerar();
    void acabar_tempo();
};

}  // namespace game
