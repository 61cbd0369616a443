/*
 * Covers a mushroom that throws a player upwards on a fast enough landing while it is in view. The
 * first test calls the step directly with chosen speeds, and the others run whole frames for a
 * real drop and a walk past. The sound count and the image index show whether a throw happened.
 */
#include <gtest/gtest.h>

#include "game/objects/cogumelo_pulador.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

// A mushroom on the floor, its cap 60 px over it, in a view that sees it or not.
struct ComCogumelo : FaseObjetos {
    game::Cogumelo_Pulador* c = nullptr;
    explicit ComCogumelo(bool a_vista = true) {
        chao(kChao);
        c = criar<game::Cogumelo_Pulador>(1000, kChao);
        // The out-of-view case starts the view at x 3000, well right of the mushroom at 1000.
        world->view().area = {a_vista ? 0.0 : 3000.0, 0, 1920, 1080};
    }
    double topo() const { return c->bbox().top; }
};

TEST(CogumeloPulador, ThrowsOnlyAPlayerOnItsCapFallingFasterThanTwo) {
    struct Caso {
        double vs;
        bool a_vista;
        double depois;
    };
    // The limit is strict: 2 stays 2, while 2.5 becomes -30. A rising player keeps -10, and even a
    // fall of 8 does nothing out of view.
    for (const Caso k :
         {Caso{2, true, 2}, Caso{2.5, true, -30}, Caso{-10, true, -10}, Caso{8, false, 8}}) {
        ComCogumelo f(k.a_vista);
        Jogador* j = f.jogador(0, 1000, f.topo());  // resting on the cap, one pixel from it
        j->vs = k.vs;
        // Calling only the mushroom's step keeps gravity and landing from altering vs before it is
        // compared.
        f.c->on_step();
        EXPECT_DOUBLE_EQ(j->vs, k.depois) << k.vs << " " << k.a_vista;
        const bool jogou = k.depois == -30;
        EXPECT_EQ(f.tocados("snd_Cogumelo_Pulador"), jogou ? 1 : 0) << k.vs;
        EXPECT_EQ(f.c->image_index, jogou ? 1 : 0) << k.vs;
    }
}

TEST(CogumeloPulador, ADropOntoItThrowsOnceAndItRelaxesAQuarterSecondLater) {
    ComCogumelo f;
    Jogador* j = f.jogador(0, 1000, f.topo() - 200);
    int quadros = 0;
    while (f.tocados("snd_Cogumelo_Pulador") == 0 && quadros < 60) {
        f.quadro();
        ++quadros;
    }
    ASSERT_LT(quadros, 60);
    EXPECT_EQ(f.c->image_index, 1);
    // The loop ended in the frame of the throw. 14 frames later the cap is still pressed and after
    // 16 it is not, which brackets a quarter second of 15 frames.
    f.quadros(14);
    EXPECT_EQ(f.c->image_index, 1);
    f.quadros(2);
    EXPECT_EQ(f.c->image_index, 0);
    EXPECT_LT(j->bbox().bottom, f.topo() - 250);
    EXPECT_EQ(f.tocados("snd_Cogumelo_Pulador"), 1);
}

TEST(CogumeloPulador, WalkingOverItThrowsNothing) {
    ComCogumelo f;
    Jogador* j = f.jogador(0, 800, kChao);
    f.apertar('D');
    f.quadros(60);
    // Going from 800 to beyond 1100 shows the player passed the mushroom at 1000 and did not stop
    // short of it.
    EXPECT_GT(j->x, 1100);
    EXPECT_EQ(f.tocados("snd_Cogumelo_Pulador"), 0);
    EXPECT_EQ(f.c->image_index, 0);
}

}  // namespace
