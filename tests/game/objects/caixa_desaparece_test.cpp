/*
 * Exercises a box that cycles through shrinking and growing while a player stands on it. A shared
 * fixture builds the floor, box, view and rider; each test advances frames and reads the box's
 * flag, scales and edges. One test covers the timing on both axes, the other checks that a rider
 * stays in contact when only the height changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/caixa_desaparece.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Caixa_Desaparece;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

// A shrinking box standing on the floor, in view, with a player on it.
struct ComCaixa : FaseObjetos {
    Caixa_Desaparece* c = nullptr;
    Jogador* j = nullptr;
    explicit ComCaixa(int mudar_x = 1, int mudar_y = 1) {
        chao(kChao);
        // The box is placed by its centre, so 35 px above the floor rests it there and puts its
        // top at kChao - 70, where the player's feet start.
        c = criar<Caixa_Desaparece>(1000, kChao - 35);
        c->mudar_x = mudar_x;
        c->mudar_y = mudar_y;
        world->view().area = {0, 0, 1920, 1080};
        j = jogador(0, 1000, kChao - 70);
    }
};

TEST(CaixaDesaparece, StaysFullThreeSecondsThenShrinksForOneAndGrowsBack) {
    ComCaixa f;
    f.quadros(179);
    EXPECT_EQ(f.c->diminuir, 0);
    EXPECT_DOUBLE_EQ(f.c->image_yscale, 1);
    f.quadros(2);
    EXPECT_EQ(f.c->diminuir, 1);
    f.quadros(30);
    EXPECT_NEAR(f.c->image_yscale, 0.3, 1e-9);  // never below a third
    EXPECT_NEAR(f.c->image_xscale, 0.3, 1e-9);
    f.quadros(30);
    EXPECT_EQ(f.c->diminuir, 0);
    f.quadros(20);
    EXPECT_DOUBLE_EQ(f.c->image_yscale, 1);
    EXPECT_DOUBLE_EQ(f.c->image_xscale, 1);
}

TEST(CaixaDesaparece, ItsRiderGoesDownAndUpWithItsTop) {
    ComCaixa f(0, 1);
    f.quadros(5);
    ASSERT_EQ(f.j->bbox().bottom, f.c->bbox().top);
    double mais_baixo = 0;
    for (int i = 0; i < 240; ++i) {
        f.quadro();
        const double folga = f.c->bbox().top - f.j->bbox().bottom;
        EXPECT_GE(folga, 0) << i;  // never inside the box
        EXPECT_LT(folga, 2) << i;  // nor left hanging over it
        mais_baixo = std::max(mais_baixo, f.j->bbox().bottom);
    }
    // The box scales about its centre at 965, so at 0.3 its top is 10.5 px above that, at 954.5.
    // The tolerance of 2 matches the gap allowed to the rider.
    EXPECT_NEAR(mais_baixo, kChao - 70 * 0.3 / 2 - 35, 2);
    EXPECT_EQ(f.j->bbox().bottom, f.c->bbox().top);
    EXPECT_DOUBLE_EQ(f.c->image_xscale, 1);  // its width kept
}

}  // namespace
