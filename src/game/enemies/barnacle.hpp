#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

struct Jogador;

// Bobs up out of its place at 6 px a frame for 100 px, coasts, falls back and rises again; it
// cannot be stomped and shots break on it.
struct Barnacle : Inimigo_Pai {
    double inicialY = 0;
    double tempVs = 0;

    void on_create() override;
    void on_step() override;
    void bateu_de_lado() override {}
    RegraContato regra() const override { return RegraContato::Impisavel; }
    bool imune_a_bolas() const override { return true; }
    void tocar_jogador(Jogador& j);
};

}  // namespace game
