#pragma once

#include "engine/instance.hpp"

namespace game {

// A platform that shuttles one way and back, resting two seconds at each end, and carries
// the players standing on it pixel by pixel. It passes through everything; a rider that a
// solid stops stays behind.
struct Plataforma_Movel : engine::Instance {
    double hs = 0, vs = 0;
    double velocidade = 4;
    double tempo_movimento = 3;
    int tamanho = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  protected:
    // The first leg's direction: right for the horizontal platform, up for the vertical one.
    virtual double& velocidade_atual() = 0;
    virtual double primeiro_sentido() const = 0;
    virtual void passo(int sentido) = 0;
};

struct Plataforma_Movel_Horizontal : Plataforma_Movel {
  protected:
    double& velocidade_atual() override { return hs; }
    double primeiro_sentido() const override { return 1; }
    void passo(int sentido) override;
};

struct Plataforma_Movel_Vertical : Plataforma_Movel {
  protected:
    double& velocidade_atual() override { return vs; }
    double primeiro_sentido() const override { return -1; }
    void passo(int sentido) override;
};

}  // namespace game
