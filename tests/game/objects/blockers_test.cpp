/*
 * Checks three kinds of moving platform by placing players on or under them and stepping frames.
 * The plain one falls with its rider after a warning and breaks on a player below. The blue one
 * takes two riders down and jumps back to its start past the view's bottom, and the yellow one
 * rises with its rider until a ceiling holds the rider back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/blocker.hpp"
#include "game/objects/blocker_amarelo.hpp"
#include "game/objects/blocker_azul.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kTopo = 800;  // the blockers' top row; their origin is 17.5 px lower

TEST(Blocker, ARiderIsCarriedDownAfterHalfASecondsWarning) {
    FaseObjetos f;
    auto* b = f.criar<game::Blocker>(1000, kTopo + 17.5);
    Jogador* j = f.jogador(0, 1000, kTopo);
    f.quadro();
    // The sound and the second picture come in the first frame with a rider; caindo is checked
    // only after the warning has run out.
    EXPECT_EQ(f.tocados("snd_Bichos_Caindo"), 1);
    EXPECT_EQ(b->image_index, 1);
    f.quadros(30);
    EXPECT_EQ(b->caindo, 1);
    f.quadros(10);
    EXPECT_GT(b->bbox().top, kTopo + 80);
    EXPECT_NEAR(j->bbox().bottom, b->bbox().top, 2);
}

TEST(Blocker, APlayerUnderItBreaksItIntoATumblingPictureUnhurt) {
    FaseObjetos f;
    f.chao(kTopo + 300);
    auto* b = f.criar<game::Blocker>(1000, kTopo + 17.5);
    const engine::InstanceId id = b->id();
    // Set by hand to skip the rider and the warning, so the fall begins at once.
    b->caindo = 1;
    f.jogador(0, 1000, kTopo + 300);
    for (int i = 0; i < 30 && !f.removido(id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(id));
    const std::vector<game::Inimigo_Destruido*> quadros =
        f.world->all_of<game::Inimigo_Destruido>();
    ASSERT_EQ(quadros.size(), 1u);
    EXPECT_EQ(quadros[0]->sprite_index, f.world->sprite("spr_Blocker"));
    EXPECT_EQ(f.tocados("snd_Atingido") + f.tocados("snd_Jogador_Morto"), 0);
}

TEST(BlockerAzul, TwoRidersRideItAndItReturnsOnceItsTopPassesTheViewsBottomRidersOrNot) {
    FaseObjetos f;
    f.world->view().area = {0, 0, 1920, 1080};
    auto* b = f.criar<game::Blocker_Azul>(1000, kTopo + 17.5);
    Jogador* a = f.jogador(0, 930, kTopo);
    Jogador* c = f.jogador(1, 1070, kTopo);
    f.quadro();
    EXPECT_EQ(f.tocados("snd_Bichos_Caindo"), 1);
    f.quadros(60);
    EXPECT_EQ(b->caindo, 1);
    f.quadros(10);
    EXPECT_NEAR(a->bbox().bottom, b->bbox().top, 2);
    EXPECT_NEAR(c->bbox().bottom, b->bbox().top, 2);
    // Down past the view's bottom edge at 10 px a frame: back at the start the frame its top
    // passes it, although both riders are still on it.
    double mais_baixo = 0;
    for (int i = 0; i < 40; ++i) {
        f.quadro();
        // On the frame of the return the top reads 800 again, so the maximum keeps the last height
        // before it. At 10 px a frame that height must lie within one step of the edge at 1080.
        mais_baixo = std::max(mais_baixo, b->bbox().top);
        if (b->caindo == 0) break;
    }
    EXPECT_EQ(b->caindo, 0);
    EXPECT_DOUBLE_EQ(b->y, kTopo + 17.5);
    EXPECT_GT(mais_baixo, 1070);
    EXPECT_LE(mais_baixo, 1090);
    EXPECT_EQ(b->image_index, 1);
}

TEST(BlockerAmarelo, RisesThreeAFrameAndLeavesARiderUnderACeilingBehind) {
    FaseObjetos f;
    f.chao(kTopo + 300);
    auto* b = f.criar<game::Blocker_Amarelo>(1000, kTopo + 17.5);
    Jogador* j = f.jogador(0, 1000, kTopo);
    // The ceiling's underside is at y 660.
    const double teto = kTopo - 80 - 60;
    f.solido(900, teto - 70, 200, 70);
    f.quadros(10);
    EXPECT_DOUBLE_EQ(b->y, kTopo + 17.5 - 30);
    double mais_alto = j->bbox().top;
    for (int i = 0; i < 60; ++i) {
        f.quadro();
        mais_alto = std::min(mais_alto, j->bbox().top);
    }
    // The rider's head must come within 3 px of the ceiling, one frame's rise, without entering
    // it. The blocker's bottom starts at 835, and 70 frames at 3 px take it to 625, above the
    // underside.
    EXPECT_GE(mais_alto, teto);
    EXPECT_LE(mais_alto, teto + 3);
    EXPECT_LT(b->bbox().bottom, teto);  // it rose on, through the ceiling
    EXPECT_FALSE(f.removido(j->id()));
}

}  // namespace
