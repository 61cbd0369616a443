/*
 * Checks a vent that blows players along its column in the direction it faces. One test records
 * the frames on which it switches itself on and off. The others set its state by hand and call its
 * on_step directly on a player hung in the air, so that the vent's push is the only thing that can
 * change vs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/bolhador.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Bolhador;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kVentoTopo = 500;  // the vent's top edge, hung in the air

// A vent two tiles wide hung in the air, facing up (1) or down (-1), already blowing.
struct ComBolhador : FaseObjetos {
    Bolhador* b = nullptr;
    explicit ComBolhador(double escala) {
        chao(kChao);
        b = criar<Bolhador>(1000, kVentoTopo + 17.5);
        b->image_yscale = escala;
        // A new vent starts with two seconds off, so it is switched on by hand. The view set below
        // must contain it, since it blows nothing out of sight.
        b->ativado = 1;
        world->view().area = {0, 0, 1920, 1080};
    }
};

TEST(Bolhador, IsOffTwoSecondsThenOnFiveEndlessly) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<Bolhador>(1000, kVentoTopo + 17.5);
    std::vector<int> mudancas;  // the frames on which it switches
    int antes = b->ativado;
    // Switches fall near frames 120, 420, 540 and 840, so 1000 frames are enough for the four
    // checked below. The first may be a frame off, but the gaps between them must be exact.
    for (int i = 1; i <= 1000; ++i) {
        f.quadro();
        if (b->ativado != antes) mudancas.push_back(i);
        antes = b->ativado;
    }
    ASSERT_GE(mudancas.size(), 4u);
    EXPECT_NEAR(mudancas[0], 120, 1);
    EXPECT_EQ(mudancas[1] - mudancas[0], 300);
    EXPECT_EQ(mudancas[2] - mudancas[1], 120);
    EXPECT_EQ(mudancas[3] - mudancas[2], 300);
}

TEST(Bolhador, PushesAPlayerInItsColumnByThreeUpToFifteen) {
    struct Caso {
        double escala;
        double y_jogador;  // the player's origin, over or under the vent
        double vs_antes, vs_depois;
    };
    // Distances below are taken from the vent's lower edge, 35 px under its top. On the blowing
    // side 100 px is within reach and 300 px is not.
    const double acima = kVentoTopo - 100, abaixo = kVentoTopo + 35 + 100;
    const double longe_acima = kVentoTopo - 300, longe_abaixo = kVentoTopo + 35 + 300;
    // The limit is tested before the push and not after it: -14 is still short of 15 and goes on
    // to -17, while -15 is left alone.
    for (const Caso c :
         {Caso{1, acima, 0, -3}, Caso{1, acima, -14, -17}, Caso{1, acima, -15, -15},
          Caso{1, longe_acima, 0, 0}, Caso{1, abaixo, 0, 0}, Caso{-1, abaixo, 0, 3},
          Caso{-1, abaixo, 15, 15}, Caso{-1, longe_abaixo, 0, 0}, Caso{-1, acima, 0, 0}}) {
        ComBolhador f(c.escala);
        Jogador* j = testsupport::criar_jogador(*f.world, 0, 1000, c.y_jogador, -1);
        j->vs = c.vs_antes;
        j->pulo = 0;
        f.b->on_step();
        EXPECT_DOUBLE_EQ(j->vs, c.vs_depois) << c.escala << " " << c.y_jogador << " " << c.vs_antes;
        // A player pushed upward starts with pulo 0 and must come out with 1; the downward cases
        // do not check it.
        if (c.escala > 0 && c.vs_depois != c.vs_antes) {
            EXPECT_EQ(j->pulo, 1);
        }
    }
}

TEST(Bolhador, BlowsNothingWhileOffOrOutOfView) {
    for (const bool ligado : {false, true}) {
        // Each pass breaks one condition: first the vent is off but in view, then it is on with
        // the view moved to x 3000, away from the vent at 1000.
        ComBolhador f(1);
        f.b->ativado = ligado ? 1 : 0;
        if (ligado) f.world->view().area = {3000, 0, 1920, 1080};
        Jogador* j = testsupport::criar_jogador(*f.world, 0, 1000, kVentoTopo - 100, -1);
        j->vs = 0;
        f.b->on_step();
        EXPECT_DOUBLE_EQ(j->vs, 0) << ligado;
    }
}

}  // namespace
