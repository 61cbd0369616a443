#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

struct Jogador;

// Half a saw fixed in the ground: it never moves and hurts any player it touches unless the
// player is star-powered or held by a cutscene.
struct Half_Spinner : Inimigo_Pai {
    void on_create() override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }
    void tocar_jogador(Jogador& j);
};

}  // namespace game
