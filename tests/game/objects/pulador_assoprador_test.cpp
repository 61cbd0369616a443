/*
 * Checks three devices that push the player: a spring that throws on a fall, a blower that lifts
 * steadily, and a launcher that acts by its angle. Single calls to tocar_jogador or on_step pin
 * down exact speeds, because no other movement runs in between. Whole frames then show how the
 * push combines with gravity, input, the view's top edge and the timers that return the sprites to
 * rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/assoprador.hpp"
#include "game/objects/empurrador.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/pulador.hpp"
#include "support/jogador.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

TEST(Pulador, ThrowsOnlyAPlayerFallingFasterThanTwo) {
    struct Caso {
        double vs;
        double depois;
    };
    // The limit is strict: a fall of 2 is left alone and 3 becomes a throw of -30. A rising player
    // keeps its -10, so a throw cannot be repeated on the way up.
    for (const Caso c : {Caso{2, 2}, Caso{3, -30}, Caso{-10, -10}}) {
        FaseObjetos f;
        f.chao(kChao);
        auto* mola = f.criar<game::Pulador>(1000, kChao);
        Jogador* j = f.jogador(0, 1000, kChao);
        j->vs = c.vs;
        mola->tocar_jogador(*j);
        EXPECT_DOUBLE_EQ(j->vs, c.depois) << c.vs;
        EXPECT_EQ(f.tocados("snd_Pulador"), c.depois == -30 ? 1 : 0) << c.vs;
    }
}

TEST(Pulador, ADropOntoItThrowsOnceAndItRelaxesAQuarterSecondLater) {
    FaseObjetos f;
    f.chao(kChao);
    auto* mola = f.criar<game::Pulador>(1000, kChao);
    Jogador* j = f.jogador(0, 1000, kChao - 200);
    int quadro_do_arremesso = -1;
    for (int i = 0; i < 60 && quadro_do_arremesso < 0; ++i) {
        f.quadro();
        if (f.tocados("snd_Pulador") == 1) quadro_do_arremesso = i;
    }
    ASSERT_GE(quadro_do_arremesso, 0);
    EXPECT_EQ(mola->image_index, 1);
    // The bound is looser than the throw's -30, leaving room for gravity within the frame.
    EXPECT_LT(j->vs, -25);
    // 15 frames are a quarter of a second at 60 frames a second.
    f.quadros(15);
    EXPECT_EQ(mola->image_index, 0);
    EXPECT_LT(j->bbox().bottom, kChao - 250);  // well up, and not thrown twice
    EXPECT_EQ(f.tocados("snd_Pulador"), 1);
}

TEST(Pulador, WalkingOntoItThrowsNothing) {
    FaseObjetos f;
    f.chao(kChao);
    f.criar<game::Pulador>(1000, kChao);
    // Starting 100 px to the side at floor level, the player reaches the spring without the fall
    // that a throw needs.
    f.jogador(0, 900, kChao);
    f.apertar('D');
    f.quadros(40);
    EXPECT_EQ(f.tocados("snd_Pulador"), 0);
}

// A blower on a floor, seen by a view whose top edge is `topo_vista`.
struct ComAssoprador : FaseObjetos {
    Jogador* j = nullptr;
    explicit ComAssoprador(double topo_vista = 0) {
        chao(kChao);
        auto* a = criar<game::Assoprador>(930, kChao - 35);
        a->image_xscale = 2;
        // The view is placed by hand because the blower stops pushing at its top edge, so the
        // tests need to know where that is.
        world->view().area = {0, topo_vista, 1920, 1080};
        j = jogador(0, 1000, kChao - 300);
        // The player starts 300 px above the floor and is marked as airborne.
        j->pulo = 1;
    }
};

TEST(Assoprador, LiftsAPlayerOverItAtUpToTenPixelsAFrame) {
    ComAssoprador f;
    double menor = 0;
    for (int i = 0; i < 120; ++i) {
        f.quadro();
        // Upward speeds are negative, so the smallest vs is the strongest lift.
        menor = std::min(menor, double(f.j->vs));
    }
    EXPECT_LT(f.j->y, kChao - 600);
    EXPECT_GE(menor, -11);
    EXPECT_GE(f.tocados("snd_Empurador_Pra_Cima"), 1);
}

TEST(Assoprador, HoldingDownSinksWithTheFallCappedAtTenAndLettingGoRisesAgain) {
    ComAssoprador f;
    f.quadros(60);
    f.apertar('S');
    double maior = 0;
    const double alto = f.j->y;
    for (int i = 0; i < 40; ++i) {
        f.quadro();
        maior = std::max(maior, double(f.j->vs));
    }
    // y grows downward, so a larger y than at the key press means the player sank by more than 100
    // px.
    EXPECT_GT(f.j->y, alto + 100);
    EXPECT_LE(maior, 12);  // capped at 10 by the blower, then one frame of gravity
    f.soltar('S');
    const double baixo = f.j->y;
    f.quadros(60);
    EXPECT_LT(f.j->y, baixo - 100);
}

TEST(Assoprador, StopsPushingAtTheViewsTopSoThePlayerHoversBelowIt) {
    constexpr double kTopoVista = 300;
    ComAssoprador f(kTopoVista);
    double mais_alto = 1e9;
    for (int i = 0; i < 240; ++i) {
        f.quadro();
        f.world->view().area.y = kTopoVista;  // held still, as a camera rail would hold it
        // The first 120 or so frames are left out to let the climb settle. After that the highest
        // point must lie between y 240 and 500, around the view's top at 300.
        if (i > 120) mais_alto = std::min(mais_alto, double(f.j->y));
    }
    EXPECT_GT(mais_alto, kTopoVista - 60);
    EXPECT_LT(mais_alto, kTopoVista + 200);
}

TEST(Empurrador, LaunchesByItsAngleAndNinetyOnlyAnimates) {
    struct Caso {
        double angulo;
        double vs, hs;
        int pulo;
    };
    // Angle 0 throws straight up and keeps hs at 5. Positive diagonals go left and negative ones
    // right, upward at 45 and downward at 135. At 90 both speeds and pulo stay as they were,
    // though the sprite and sound still run.
    for (const Caso c : {Caso{0, -40, 5, 1}, Caso{45, -20, -40, 1}, Caso{-45, -20, 40, 1},
                         Caso{135, 20, -40, 1}, Caso{-135, 20, 40, 1}, Caso{90, 7, 5, 0}}) {
        FaseObjetos f;
        auto* e = f.criar<game::Empurrador>(1000, 1000);
        e->angulo = c.angulo;
        Jogador* j = f.jogador(0, 1000, 1500);
        // The box top is at 1000 - 35 = 965 and the feet are 45 px below the player's y, so y 922
        // puts them at 967, 2 px inside.
        j->y = 1000 - 35 - 45 + 2;  // feet just inside its box, from above
        j->vs = 7;
        j->hs = 5;
        j->pulo = 0;
        e->on_step();
        EXPECT_DOUBLE_EQ(j->vs, c.vs) << c.angulo;
        EXPECT_DOUBLE_EQ(j->hs, c.hs) << c.angulo;
        EXPECT_EQ(j->pulo, c.pulo) << c.angulo;
        EXPECT_EQ(e->image_index, 1) << c.angulo;
        EXPECT_EQ(f.tocados("snd_Empurrador"), 1) << c.angulo;
        e->on_step();  // fired again on the next frame of contact, without its sound
        EXPECT_EQ(f.tocados("snd_Empurrador"), 1) << c.angulo;
    }
}

TEST(Empurrador, ReachesFivePixelsOverItsTopAndRestsHalfASecondAfterTheLastContact) {
    FaseObjetos f;
    auto* e = f.criar<game::Empurrador>(1000, 1000);
    Jogador* j = f.jogador(0, 1000, 1000 - 35 - 4);  // feet 4 px over its top
    f.quadro();
    EXPECT_EQ(e->image_index, 1);
    // Moving the player away ends the contact, and the half second of 30 frames runs from there:
    // still animated after 29 more frames, at rest after 31.
    j->x = 3000;
    f.quadros(29);
    EXPECT_EQ(e->image_index, 1);
    f.quadros(2);
    EXPECT_EQ(e->image_index, 0);
}

}  // namespace
