#include <gtest/gtest.h>

#include "game/objects/como_movedor.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Como_Movedor;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1600;
constexpr double kMeio = 35;

// An arrow block whose top is at `topo`, showing `lado`, and a player standing on it.
struct ComBloco : FaseObjetos {
    Como_Movedor* b = nullptr;
    Jogador* j = nullptr;
    ComBloco(int lado, double topo, bool montado = true) {
        chao(kChao);
        b = criar<Como_Movedor>(1000, topo + kMeio);
        b->lado = lado;
        if (montado) j = jogador(0, 1000, topo);
    }
};

TEST(ComoMovedor, ItsArrowTurnsEveryHalfSecondWhileNobodyStandsOnIt) {
    ComBloco f(0, kChao - 400, false);
    for (int volta : {1, 2, 3, 0, 1}) {
        f.quadros(30);
        EXPECT_EQ(f.b->lado, volta);
    }
    EXPECT_EQ(f.b->y, kChao - 400 + kMeio);  // nobody under it, it stays put
}

TEST(ComoMovedor, CarriesItsRiderUpAtSevenAFrameUntilItsHeadroomMeetsASolid) {
    constexpr double kTeto = 600;  // the ceiling's bottom
    ComBloco f(3, kChao - 70);
    f.solido(800, kTeto - 70, 400, 70);
    double antes = f.b->y;
    f.quadros(5);
    EXPECT_EQ(antes - f.b->y, 5 * 7);
    EXPECT_EQ(f.j->bbox().bottom, f.b->bbox().top);
    f.quadros(200);
    EXPECT_EQ(f.b->bbox().top - 100, kTeto);  // stopped with exactly its headroom left
    EXPECT_EQ(f.j->bbox().bottom, f.b->bbox().top);
    EXPECT_EQ(f.b->lado, 3);  // the arrow stays while ridden
    antes = f.b->y;
    f.quadro();
    EXPECT_EQ(f.b->y, antes);
}

TEST(ComoMovedor, CarriesItsRiderSidewaysUntilAWallIsInItsWay) {
    struct Caso {
        int lado;
        double sentido;
    };
    for (const Caso c : {Caso{0, 1}, Caso{2, -1}}) {
        ComBloco f(c.lado, kChao - 300);
        const double parede = 1000 + c.sentido * 400;  // the wall's near face
        f.solido(c.sentido > 0 ? parede : parede - 70, kChao - 800, 70, 800);
        const double x0 = f.j->x;
        f.quadros(4);
        EXPECT_EQ(f.b->x, 1000 + c.sentido * 28) << c.lado;
        EXPECT_EQ(f.j->x, x0 + c.sentido * 28) << c.lado;
        f.quadros(100);
        EXPECT_EQ(f.b->x + c.sentido * kMeio, parede) << c.lado;
        EXPECT_EQ(f.j->bbox().bottom, f.b->bbox().top) << c.lado;
    }
}

TEST(ComoMovedor, DropsOntoAPlayerWalkingUnderItAndRestsOnItsHead) {
    ComBloco f(0, kChao - 400, false);
    Jogador* j = f.jogador(0, 700, kChao);
    f.apertar('D');
    int quadros = 0;
    while (j->x < 1000 - 60 && quadros < 120) {
        f.quadro();
        ++quadros;
    }
    f.soltar('D');
    for (int i = 0; i < 40; ++i) {
        f.quadro();
        EXPECT_FALSE(f.world->overlapping(*f.b, *j)) << i;
    }
    EXPECT_EQ(f.b->lado, 1);
    EXPECT_GT(f.b->y, kChao - 400 + kMeio);
    EXPECT_EQ(f.b->bbox().bottom, j->bbox().top);
}

TEST(ComoMovedor, DoesNotDropWithAnotherArrowBlockInTheColumnUnderIt) {
    ComBloco f(0, kChao - 600, false);
    f.criar<Como_Movedor>(1000, kChao - 250 + kMeio);
    f.jogador(0, 1000, kChao);
    f.quadros(20);
    EXPECT_EQ(f.b->y, kChao - 600 + kMeio);
    EXPECT_EQ(f.b->vs, 0);
}

// Another arrow block stops it only when their sides would touch or it lies within 85 px
// above or below the path; one further down lets it pass over to the wall.
TEST(ComoMovedor, StopsAtAnotherArrowBlockAheadOrCloseBelowItsPath) {
    struct Caso {
        double abaixo;  // the other block's offset down from this one
        double ate;
    };
    for (const Caso c : {Caso{0, 1185}, Caso{150, 1185}, Caso{200, 1565}}) {
        ComBloco f(0, kChao - 500);
        f.criar<Como_Movedor>(1255, kChao - 500 + kMeio + c.abaixo);
        f.solido(1600, kChao - 900, 70, 900);
        f.quadros(90);
        EXPECT_EQ(f.b->x, c.ate) << c.abaixo;
    }
}

}  // namespace
