#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// A falling weight: it hangs until a player passes in the column under it with nothing to
// stand on between them, then drops, breaking the bricks it meets. It hurts only while it
// falls fast; a landed weight is harmless and cannot be stomped.
struct Peso : Inimigo_Pai {
    void on_create() override;
    void on_step() override;
    void pousou() override;
    RegraContato regra() const override { return RegraContato::Peso; }

  private:
    bool jogador_embaixo() const;
};

}  // namespace game
