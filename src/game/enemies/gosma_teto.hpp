#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The ceiling goo: crawls along the ceiling at 4 px a frame, drops onto a player passing under
// it with nothing solid between them, and crawls on along the floor.
struct Gosma_Teto : Inimigo_Pai {
    void on_create() override;
    void on_step() override;
    void pousou() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void vigiar();
};

}  // namespace game
