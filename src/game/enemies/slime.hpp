#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The green slime: hops at the nearest player every two seconds while it is in view; a stomp
// squashes it for three seconds, in which it neither hurts nor can be squashed again.
struct Slime : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void pousou() override;
    bool tocavel() const override { return !esmagado(); }
    void pisado(Jogador& j) override;

    bool esmagado() const { return alarm[kTimerEsmagado] != -1; }

    static constexpr int kTimerEsmagado = 0, kTimerPulo = 1;

  protected:
    // What the blue slime does otherwise.
    virtual double escala() const { return 1; }
    virtual const char* sprite_normal() const { return "spr_Slime_1"; }
    virtual const char* sprite_esmagado() const { return "spr_Slime_1_1"; }
    virtual bool sente_agua() const { return true; }
    virtual bool para_esmagado() const { return true; }

    void virar_para(int l) { image_xscale = l * escala(); }

  private:
    void na_view();
    void pular();
};

}  // namespace game
