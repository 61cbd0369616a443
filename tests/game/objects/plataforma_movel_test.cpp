#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/objects/fase_objetos.hpp"
#include "game/objects/plataforma_movel.hpp"

namespace {

using game::Jogador;
using game::Plataforma_Movel;
using objetostest::FaseObjetos;

constexpr double kTopo = 800, kChao = 1500;

// A floor far below, and a platform three tiles wide whose top row is kTopo.
struct ComPlataforma : FaseObjetos {
    Plataforma_Movel* plataforma = nullptr;

    explicit ComPlataforma(const char* tipo) {
        chao(kChao);
        plataforma = static_cast<Plataforma_Movel*>(criar(tipo, 900, kTopo));
        plataforma->image_xscale = 3;
    }
    // The first leg starts in the next frame.
    void partir() { plataforma->alarm[0] = 1; }
};

TEST(PlataformaMovel, WaitsThreeSecondsThenShuttlesTheSameDistanceEachWayWithoutCreeping) {
    for (const bool horizontal : {true, false}) {
        ComPlataforma f(horizontal ? "Plataforma_Movel_Horizontal" : "Plataforma_Movel_Vertical");
        Plataforma_Movel& p = *f.plataforma;
        p.tempo_movimento = 1;
        auto pos = [&] { return horizontal ? double(p.x) : double(p.y); };
        const double inicio = pos();
        const double fim = inicio + (horizontal ? 1 : -1) * 4 * 60;  // one second's leg
        f.quadros(179);
        EXPECT_DOUBLE_EQ(pos(), inicio) << horizontal;  // still waiting
        int paradas_no_fim = 0, paradas_no_inicio = 0;
        double anterior = pos();
        for (int i = 0; i < 6 * 360; ++i) {
            f.quadro();
            const double agora = pos();
            EXPECT_LE(std::abs(agora - anterior), 4) << horizontal << " frame " << i;
            EXPECT_LE(std::min(inicio, fim), agora) << horizontal << " frame " << i;
            EXPECT_GE(std::max(inicio, fim), agora) << horizontal << " frame " << i;
            if (agora == anterior && agora == fim) ++paradas_no_fim;
            if (agora == anterior && agora == inicio) ++paradas_no_inicio;
            anterior = agora;
        }
        // Six round trips, each resting two seconds at each end, every rest exactly there.
        EXPECT_GE(paradas_no_fim, 6 * 119) << horizontal;
        EXPECT_GE(paradas_no_inicio, 5 * 119) << horizontal;
    }
}

TEST(PlataformaMovel, ARiderCarriedTowardAWallIsHeldThereWhileThePlatformSlidesOn) {
    ComPlataforma f("Plataforma_Movel_Horizontal");
    Jogador* j = f.jogador(0, 1000, kTopo);
    f.solido(1100, kTopo - 300, 70, 290);  // a wall over the platform's far end
    f.quadros(2);
    f.partir();
    f.quadros(40);
    EXPECT_DOUBLE_EQ(j->bbox().right, 1100);
    EXPECT_GT(f.plataforma->x, 900 + 4 * 38);
    f.quadros(40);
    EXPECT_DOUBLE_EQ(j->bbox().right, 1100);
    EXPECT_EQ(f.tocados("snd_Atingido"), 0);
}

TEST(PlataformaMovel, ALowCeilingLeavesTheRiderBehindUncrushed) {
    ComPlataforma f("Plataforma_Movel_Vertical");
    Jogador* j = f.jogador(0, 1000, kTopo);
    const double teto = kTopo - 80 - 40;  // 40 px over the rider's head
    f.solido(960, teto - 70, 80, 70);
    f.quadros(2);
    f.partir();
    double mais_alto = j->bbox().top;
    for (int i = 0; i < 40; ++i) {
        f.quadro();
        mais_alto = std::min(mais_alto, j->bbox().top);
    }
    EXPECT_GE(mais_alto, teto);  // carried up to the ceiling, never into it
    EXPECT_LE(mais_alto, teto + 4);
    EXPECT_LT(f.plataforma->y, kTopo - 4 * 38);  // on up, through the rider it left
    EXPECT_FALSE(f.removido(j->id()));
    EXPECT_EQ(f.tocados("snd_Atingido"), 0);
    EXPECT_EQ(f.tocados("snd_Jogador_Morto"), 0);
}

TEST(PlataformaMovel, TwoRidersAndOneAPixelOverTheSurfaceAreAllCarried) {
    ComPlataforma f("Plataforma_Movel_Horizontal");
    Jogador* a = f.jogador(0, 930, kTopo);
    Jogador* b = f.jogador(1, 1070, kTopo);
    f.quadros(2);
    f.partir();
    f.quadro();
    const double a0 = a->x, b0 = b->x, p0 = f.plataforma->x;
    f.quadros(10);
    EXPECT_DOUBLE_EQ(f.plataforma->x - p0, 40);
    EXPECT_DOUBLE_EQ(a->x - a0, 40);
    EXPECT_DOUBLE_EQ(b->x - b0, 40);
    // In the air a pixel over it, within the strip under the feet: carried by this frame's
    // four pixels all the same.
    b->y -= 1;
    b->vs = 0;
    const double b1 = b->x;
    f.quadro();
    EXPECT_DOUBLE_EQ(b->x - b1, 4);
}

}  // namespace
