#include <gtest/gtest.h>

#include "engine/timeline.hpp"
#include "game/objects/caixa_subidora.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Caixa_Subidora;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1600, kX = 2000;
constexpr double kMeio = 35;  // half the box's height

// A rising box on the floor given the route of its level, and a player standing on it or not.
struct ComCaixa : FaseObjetos {
    Caixa_Subidora* c;
    Jogador* j = nullptr;
    explicit ComCaixa(bool montado = true, bool com_rota = true) {
        chao(kChao);
        c = criar<Caixa_Subidora>(kX, kChao - kMeio);
        if (com_rota)
            engine::timeline_give(*c, *engine::timelines().find("tl_Caixa_Subidora_Mushroom2"));
        if (montado) j = jogador(0, kX, kChao - 2 * kMeio);
    }
};

TEST(CaixaSubidora, WaitsForAPlayerToStandOnIt) {
    ComCaixa f(false);
    Jogador* j = f.jogador(0, kX - 300, kChao);
    f.quadros(60);
    j->x += f.c->bbox().left - j->bbox().right;  // touching its side on the floor
    f.quadros(60);
    EXPECT_EQ(f.c->ativado, 0);
    EXPECT_FALSE(f.c->timeline.running);
    EXPECT_EQ(f.c->y, kChao - kMeio);
    j->x = kX;
    j->y = kChao - 2 * kMeio - testsupport::kAbaixoOrigem;
    f.quadro();
    EXPECT_EQ(f.c->ativado, 1);
    EXPECT_TRUE(f.c->timeline.running);
}

// Up, left, up, right, up, left, up at 3 px a frame, then it stops for good; its rider goes
// with it all the way, standing on its top.
TEST(CaixaSubidora, CarriesItsRiderAlongTheZigzagRouteToItsEnd) {
    struct Perna {
        int quadros;
        double dx, dy;
    };
    ComCaixa f;
    f.quadro();  // stood on: the route starts with the next frame
    const Perna rota[] = {{45, 0, -135}, {30, -90, 0}, {45, 0, -135}, {30, 90, 0},
                          {45, 0, -135}, {30, -90, 0}, {45, 0, -135}};
    for (const Perna& p : rota) {
        const double cx = f.c->x, cy = f.c->y, jx = f.j->x;
        f.quadros(p.quadros);
        EXPECT_EQ(f.c->x - cx, p.dx) << p.quadros;
        EXPECT_EQ(f.c->y - cy, p.dy) << p.quadros;
        EXPECT_EQ(f.j->x - jx, p.dx);
        EXPECT_EQ(f.j->bbox().bottom, f.c->bbox().top);
    }
    const double x = f.c->x, y = f.c->y;
    EXPECT_EQ(x, kX - 90);
    EXPECT_EQ(y, kChao - kMeio - 540);
    f.quadros(120);
    EXPECT_EQ(f.c->x, x);
    EXPECT_EQ(f.c->y, y);
    EXPECT_FALSE(f.c->timeline.running);
}

TEST(CaixaSubidora, WithoutARouteItNeverMoves) {
    ComCaixa f(true, false);
    f.quadros(120);
    EXPECT_EQ(f.c->ativado, 0);
    EXPECT_EQ(f.c->y, kChao - kMeio);
}

// Its route starts once: stepping off and back on at the top starts nothing again.
TEST(CaixaSubidora, ItsRoutePlaysOnceAndItStaysAtTheEnd) {
    ComCaixa f;
    f.quadros(400);
    const double y = f.c->y;
    f.j->y -= 200;
    f.quadros(60);
    EXPECT_EQ(f.c->y, y);
    EXPECT_FALSE(f.c->timeline.running);
}

TEST(CaixaSubidora, PressesARiderIntoACeilingToDeath) {
    ComCaixa f;
    f.solido(kX - 200, f.j->bbox().top - 60 - 70, 400, 70);  // 60 px over the rider's head
    f.quadros(40);
    EXPECT_EQ(f.quantos("Jogador"), 0);
    EXPECT_EQ(f.tocados("snd_Jogador_Morto"), 1);
}

// A box moving sideways pushes a player at its side along, and crushes one with a wall behind.
TEST(CaixaSubidora, PushesAPlayerAtItsSideOrCrushesItAgainstAWall) {
    for (bool parede : {false, true}) {
        ComCaixa f(false, false);
        Jogador* j = f.jogador(0, 0, kChao);
        j->x += f.c->bbox().left - j->bbox().right;
        if (parede) f.solido(j->bbox().left - 20 - 70, kChao - 300, 70, 300);
        const double x0 = j->x;
        f.c->hs = -3;
        f.quadros(10);
        if (parede) {
            EXPECT_EQ(f.quantos("Jogador"), 0);
            continue;
        }
        EXPECT_EQ(f.c->x, kX - 30);
        EXPECT_EQ(j->x, x0 - 30);
        EXPECT_EQ(j->bbox().right, f.c->bbox().left);
    }
}

}  // namespace
