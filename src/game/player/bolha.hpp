#pragma once

#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

struct Jogador;

// The rescue bubble of a player who is out of the level: it floats inside the view, dashes
// toward the nearest player, and a player who touches it brings its player back.
struct Bolha : engine::Instance {
    int jogador = 0;
    int ativado = 0;
    engine::InstanceRef salvador;
    double hs = 0, vs = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(engine::Canvas& canvas) override;
    void tocar_jogador(Jogador& j);

  private:
    void encolher();
    void crescer_e_salvar();
    void salvar(Jogador& salvador);
    void flutuar();
    void ritmo_do_impulso();
    void ficar_na_view();
    Jogador* mais_proximo() const;

    double achatamento_ = 1;                      // the last vertical squash drawn
    int estouro_tipo_ = 0, estouro_sistema_ = 0;  // the pop when it goes
};

// A bubble for `slot` at (x, y).
Bolha* criar_bolha(engine::World& w, int slot, double x, double y);

namespace TimerBolha {
enum : int {
    ProprioJogador = 0,  // one frame after creation: is its player still in the level?
    Impulso = 2,         // the next dash
    Intocavel = 3,       // cannot be caught yet
    Gemea = 11,          // one frame after creation: is there another bubble for the slot?
};
}

}  // namespace game
