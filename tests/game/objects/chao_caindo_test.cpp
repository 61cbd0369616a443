/*
 * Follows a floor that gives a warning when stood on, waits, then drops at a steady speed with its
 * riders until it is below the room. The fixture holds one such floor with no ground under it;
 * tests add players or a ledge and compare heights after exact frame counts.
 */
#include <gtest/gtest.h>

#include "game/objects/chao_caindo.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Chao_Caindo;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kTopo = 800;

struct ComChao : FaseObjetos {
    Chao_Caindo* chao_caindo;
    ComChao() {
        chao_caindo = criar<Chao_Caindo>(900, kTopo);
        chao_caindo->image_xscale = 3;  // 210 px wide
    }
};

TEST(ChaoCaindo, AWarningOfOneSecondThenItFallsAtThreePixels) {
    ComChao f;
    f.jogador(0, 1000, kTopo);
    f.quadro();
    EXPECT_EQ(f.tocados("snd_Pedra_Caindo"), 1);
    EXPECT_EQ(f.chao_caindo->caindo, 0);
    // Frames 1 to 60 leave the floor still and frame 61 moves it the first 3 px. Ten more make 11
    // moves, hence 33 px.
    f.quadros(59);
    EXPECT_DOUBLE_EQ(f.chao_caindo->y, kTopo);
    f.quadro();
    EXPECT_EQ(f.chao_caindo->caindo, 1);
    EXPECT_DOUBLE_EQ(f.chao_caindo->y, kTopo + 3);
    f.quadros(10);
    EXPECT_DOUBLE_EQ(f.chao_caindo->y, kTopo + 33);
    EXPECT_EQ(f.tocados("snd_Pedra_Caindo"), 1);
}

TEST(ChaoCaindo, CarriesTwoRidersDown) {
    ComChao f;
    Jogador* a = f.jogador(0, 930, kTopo);
    Jogador* b = f.jogador(1, 1070, kTopo);
    // 61 frames include the first move, so 30 more give 31 moves, or 93 px, past the 80 checked
    // below.
    f.quadros(61 + 30);
    const double topo = f.chao_caindo->bbox().top;
    EXPECT_GT(topo, kTopo + 80);
    EXPECT_DOUBLE_EQ(a->bbox().bottom, topo);
    EXPECT_DOUBLE_EQ(b->bbox().bottom, topo);
}

TEST(ChaoCaindo, ASolidUnderARiderHoldsThatOneBack) {
    ComChao f;
    // A ledge 30 px below the floor's top, under the right rider only: the floor falls
    // through it, the rider does not.
    f.solido(1040, kTopo + 30, 200, 70);
    Jogador* a = f.jogador(0, 930, kTopo);
    Jogador* b = f.jogador(1, 1070, kTopo);
    f.quadros(61 + 40);
    EXPECT_GT(a->bbox().bottom, kTopo + 100);
    EXPECT_DOUBLE_EQ(b->bbox().bottom, kTopo + 30);
}

TEST(ChaoCaindo, GoesOnceBelowTheRoom) {
    ComChao f;
    f.chao_caindo->caindo = 1;
    const engine::InstanceId id = f.chao_caindo->id();
    // Setting caindo skips the warning. The division is cut to a whole number, so the 2 extra
    // frames cover the lost fraction and the step past the room's edge.
    const int quadros = int((f.kAltura - kTopo) / 3) + 2;
    f.quadros(quadros);
    EXPECT_TRUE(f.removido(id));
}

TEST(ChaoCaindo, WalkingUnderOrBesideItDoesNotStartIt) {
    ComChao f;
    f.jogador(0, 700, kTopo);
    f.quadros(5);
    // An alarm of -1 is not counting, so the warning never began.
    EXPECT_EQ(f.chao_caindo->alarm[0], -1);
}

}  // namespace
