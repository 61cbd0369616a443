#pragma once

#include "engine/instance.hpp"

namespace game {

// The darkness of a level: a veil over the view, drawn small on a surface an eighth of the
// view's size and stretched over it, with soft holes cut where light sources stand.
struct Iluminacao : engine::Instance {
    static constexpr double kReducao = 8;
    static constexpr int kLargura = 240, kAltura = 135;
    static constexpr double kPerto = 60;  // how far outside the view a light still shows

    double alpha_escuridao = 0.5;
    int iluminar_jogadores = 0;
    int sempre_iluminar_inimigos = 1;
    int iluminar_inimigos = 0;
    int surface = -1;

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void montar_veu(engine::Canvas& canvas);
    void luz(engine::Canvas& canvas, double x, double y, int quadro, double escala) const;
    void luzes_de(engine::Canvas& canvas, const char* tipo, double escala, bool fogo = false) const;
    bool perto(double x, double y) const;
};

}  // namespace game
