#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// A rock the third boss calls down: it falls through everything and out of the room, hurting
// whoever it touches; only the star or a cutscene's hold breaks it.
struct Pedra_Chefe_3 : Inimigo_Pai {
    void on_create() override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }
};

}  // namespace game
