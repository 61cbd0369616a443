#include <gtest/gtest.h>

#include "game/objects/fase_objetos.hpp"
#include "game/objects/peso.hpp"

namespace {

using game::Jogador;
using game::Peso;
using objetostest::FaseObjetos;

constexpr double kChao = 900, kX = 1000;
constexpr double kMeio = 35;

struct ComPeso : FaseObjetos {
    Peso* p;
    explicit ComPeso(double topo = kChao - 500) {
        chao(kChao);
        p = criar<Peso>(kX, topo + kMeio);
    }
};

// Released by a player in the column under it, unless a solid or a one-way platform lies on
// the line between them; a player beside the column does not release it.
TEST(Peso, DropsOnAPlayerBelowUnlessSomethingToStandOnLiesBetween) {
    struct Caso {
        const char* entre;  // what lies between, or nullptr
        double jogador_x;
        bool solto;
    };
    for (const Caso c :
         {Caso{nullptr, kX, true}, Caso{nullptr, kX + 50, true}, Caso{nullptr, kX + 100, false},
          Caso{"Bloqueio_Reto_Atravessavel", kX, false}, Caso{"Bloqueio_Reto", kX, false}}) {
        ComPeso f;
        if (c.entre) {
            engine::Instance* b = f.criar(c.entre, kX - 100, kChao - 250);
            b->image_xscale = 200.0 / 70;
        }
        f.jogador(0, c.jogador_x, kChao);
        f.quadros(3);
        EXPECT_EQ(f.p->ativado, c.solto ? 1 : 0) << (c.entre ? c.entre : "nothing") << c.jogador_x;
        EXPECT_EQ(f.p->image_index, c.solto ? 1 : 0);
        if (!c.solto) {
            EXPECT_EQ(f.p->y, kChao - 500 + kMeio);
        }
    }
}

TEST(Peso, FallsFasterEachFrameAndLandsOnceWithAThud) {
    ComPeso f;
    f.p->ativado = 1;
    double antes = f.p->y;
    for (int k = 0; k < 10; ++k) {
        f.quadro();
        EXPECT_EQ(f.p->y - antes, k) << k;  // 0, 1, 2, ... pixels
        antes = f.p->y;
    }
    f.quadros(60);
    EXPECT_EQ(f.p->bbox().bottom, kChao);
    EXPECT_EQ(f.p->vs, 1);  // gravity's pixel, stopped again every frame
    EXPECT_EQ(f.p->pulo, 0);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
}

// Touching a weight hurts only while it falls faster than 3 px a frame: one landed, or one
// just let go over a head, is harmless.
TEST(Peso, HurtsOnlyWhileFallingFasterThanThree) {
    struct Caso {
        double vs;
        bool fere;
    };
    for (const Caso c : {Caso{0, false}, Caso{3, false}, Caso{4, true}, Caso{20, true}}) {
        FaseObjetos f;
        f.chao(kChao);
        Jogador* j = f.jogador(0, kX, kChao, 1);
        f.quadros(3);  // standing
        auto* p = f.criar<Peso>(kX, j->bbox().top + 10);
        p->ativado = 1;
        p->vs = c.vs;
        f.quadro();
        EXPECT_EQ(j->power_up, c.fere ? game::Poder::Nenhum : 1) << c.vs;
        EXPECT_EQ(f.tocados("snd_Atingido"), c.fere ? 1 : 0) << c.vs;
    }
}

TEST(Peso, APlayerWalksThroughALandedWeightUnhurt) {
    ComPeso f(kChao - 70);
    f.p->ativado = 1;
    f.quadros(5);
    Jogador* j = f.jogador(0, kX - 200, kChao, 1);
    f.apertar(game::tecla(f.e(), 1, game::Botao::Direita));
    f.quadros(60);
    EXPECT_GT(j->x, kX + 100);
    EXPECT_EQ(j->power_up, 1);
    EXPECT_EQ(f.tocados("snd_Atingido"), 0);
}

// Bricks under it break one after another, so it falls on through them to the floor.
TEST(Peso, BreaksTheBricksUnderItAndFallsOnThrough) {
    ComPeso f;
    for (double y : {kChao - 280, kChao - 140}) f.criar("Tijolo", kX - 35, y);
    f.p->ativado = 1;
    f.quadros(120);
    EXPECT_EQ(f.quantos("Tijolo"), 0);
    EXPECT_EQ(f.p->bbox().bottom, kChao);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
}

}  // namespace
