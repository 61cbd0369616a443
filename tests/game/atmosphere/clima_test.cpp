#include <gtest/gtest.h>

#include <ostream>

#include "game/atmosphere/chuva.hpp"
#include "game/atmosphere/estrelas.hpp"
#include "game/atmosphere/flocos.hpp"
#include "game/atmosphere/fundo.hpp"
#include "game/atmosphere/neve.hpp"
#include "game/atmosphere/nuvens.hpp"
#include "game/level/fase_de_teste.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

constexpr double kVista = 1920;

class Clima : public ::testing::Test {
  protected:
    void entrar(double largura, std::vector<engine::PlacedInstance> coisas) {
        engine::RoomDef sala = t.sala_plana("rm_Clima", FaseDeTeste::kSalaTeste, std::move(coisas));
        sala.width = largura;
        t.adicionar_sala(std::move(sala));
        t.world->enter_room("rm_Clima");
    }
    FaseDeTeste t;
};

TEST_F(Clima, ARoomThreeViewsWideHasSixteenCloudsAndSixteenStars) {
    entrar(3 * kVista, {colocar("Nuvens", 0, 0), colocar("Estrelas", 0, 0)});
    auto* nuvens = t.world->first<Nuvens>();
    auto* estrelas = t.world->first<Estrelas>();
    t.quadro();
    EXPECT_TRUE(nuvens->nuvens.empty());  // built two frames after creation
    t.quadro();
    EXPECT_EQ(nuvens->nuvens.size(), 16u);
    EXPECT_EQ(estrelas->estrelas.size(), 16u);
}

// The clouds are built after the room's parameters are in place, so these count.
TEST_F(Clima, TheLayersPlacedHeightBoundsEveryCloud) {
    entrar(3 * kVista, {colocar("Nuvens", 0, 0, {{"max_y_nuvem", 200.0}})});
    t.quadros(2);
    for (const Nuvem& n : t.world->first<Nuvens>()->nuvens) {
        EXPECT_LE(n.y, 200);
        EXPECT_GE(n.x, 0);
        EXPECT_LE(n.x, 3 * kVista);
        EXPECT_EQ(n.tamanho, n.velocidade == 0.4 ? 1 : 0.5);
    }
}

TEST_F(Clima, ACloudPastTheLeftEdgeComesBackAtTheRightEdgeAtTheSameHeight) {
    entrar(2 * kVista, {colocar("Nuvens", 0, 0)});
    t.quadros(2);
    Nuvem& n = t.world->first<Nuvens>()->nuvens.at(0);
    n.x = 0.3;
    n.y = 321;
    n.velocidade = 0.4;
    t.quadro();
    EXPECT_EQ(n.x, 2 * kVista);
    EXPECT_EQ(n.y, 321);
    t.quadro();
    EXPECT_NEAR(n.x, 2 * kVista - 0.4, 1e-9);
}

// Stars hang in the view: they move with the camera, drifting slowly up and to the left.
TEST_F(Clima, StarsMoveWithTheCameraAndDriftUpAndLeft) {
    entrar(3 * kVista, {colocar("Estrelas", 0, 0)});
    t.quadros(3);
    auto* estrelas = t.world->first<Estrelas>();
    const Estrelas::Estrela antes = estrelas->estrelas.at(0);
    t.world->view().follow = engine::kNoInstance;
    t.world->view().area.x += 500;
    t.quadro();
    const Estrelas::Estrela& depois = estrelas->estrelas.at(0);
    EXPECT_NEAR(depois.nuvem_x - antes.nuvem_x, 500 - antes.nuvem_velocidade, 1e-9);
    EXPECT_NEAR(depois.nuvem_y - antes.nuvem_y, antes.nuvem_velocidade_y, 1e-9);
}

struct Rajada {
    double hs;
    int abaixado, nadando, pulo, lado;
    double depois;
};

void PrintTo(const Rajada& r, std::ostream* os) {
    *os << "hs " << r.hs << (r.abaixado ? " crouching" : "") << (r.nadando ? " swimming" : "")
        << (r.pulo ? " in the air" : "") << (r.lado ? " wind right" : " wind left");
}

class Vento : public Clima, public ::testing::WithParamInterface<Rajada> {};

TEST_P(Vento, TheGustPushesAsThePlayersStanceAllows) {
    const Rajada c = GetParam();
    entrar(3 * kVista, {});
    Jogador* j = t.jogador(0, 500, FaseDeTeste::kChaoY - 45);
    j->hs = c.hs;
    j->abaixado = c.abaixado;
    j->nadando = c.nadando;
    j->pulo = c.pulo;
    Soprar(*j, c.lado);
    EXPECT_NEAR(j->hs, c.depois, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Vento,
    ::testing::Values(Rajada{12, 0, 0, 0, 1, 12},      // a runner at the wind's pace
                      Rajada{11.5, 0, 0, 0, 1, 13.5},  // below it: pushed past it once
                      Rajada{-7, 0, 0, 0, 1, -5},      // a walker against it, on the ground
                      Rajada{-7, 0, 0, 1, 1, -4},      // in the air
                      Rajada{20, 1, 0, 0, 1, 20.3},    // crouching: no limit
                      Rajada{3, 0, 1, 0, 0, 2.7},      // swimming, wind to the left
                      Rajada{-12, 0, 0, 0, 0, -12},    // the left wind's limit
                      Rajada{7, 0, 0, 0, 0, 5}));      // a walker against the left wind

class Neve_ : public Clima {
  protected:
    Neve* neve() { return t.world->first<Neve>(); }
};

// Ten calm seconds, then four of gust, first to the left, then alternately; the drift eases
// back by one a frame when it stops.
TEST_F(Neve_, GustsBlowFourSecondsAfterEveryTenCalmOnesAlternatingFromTheLeft) {
    entrar(3 * kVista, {colocar("Neve", 0, 0)});
    t.quadros(600);  // the clock starts in the first frame's step
    EXPECT_EQ(neve()->ativado, 0);
    t.quadro();
    EXPECT_EQ(neve()->ativado, 1);
    EXPECT_EQ(neve()->lado, 0);
    EXPECT_EQ(neve()->particula_velocidade_x, -16);
    EXPECT_TRUE(t.world->audio().is_playing("snd_Vento"));
    // The clock is started again a frame after it ran out, as a timer reads 0 through the
    // frame it ran out in.
    t.quadros(240);
    EXPECT_EQ(neve()->ativado, 1);
    t.quadro();
    EXPECT_EQ(neve()->ativado, 0);
    EXPECT_FALSE(t.world->audio().is_playing("snd_Vento"));
    EXPECT_EQ(neve()->particula_velocidade_x, -15);
    t.quadros(5);
    EXPECT_EQ(neve()->particula_velocidade_x, -10);
    t.quadros(20);
    EXPECT_EQ(neve()->particula_velocidade_x, 0);
    t.quadros(575);
    EXPECT_EQ(neve()->ativado, 0);
    t.quadro();
    EXPECT_EQ(neve()->ativado, 1);
    EXPECT_EQ(neve()->lado, 1);
    EXPECT_EQ(neve()->particula_velocidade_x, 16);
}

TEST_F(Neve_, AGustBlowsAStandingPlayerAlongAndTheCalmLeavesItBe) {
    entrar(3 * kVista, {colocar("Neve", 0, 0)});
    Jogador* j = t.jogador(0, 3000, FaseDeTeste::kChaoY - 45);
    t.quadros(599);
    EXPECT_EQ(j->x, 3000);
    t.quadros(60);
    EXPECT_LT(j->x, 3000 - 100);  // the first gust blows to the left
}

TEST_F(Neve_, AfterTheSecondBossTheSnowFallsStraightAndNoGustComes) {
    entrar(3 * kVista, {colocar("Neve", 0, 0, {{"desativado", 1.0}})});
    Jogador* j = t.jogador(0, 3000, FaseDeTeste::kChaoY - 45);
    t.quadros(1300);
    EXPECT_EQ(neve()->ativado, 0);
    EXPECT_EQ(neve()->particula_velocidade_x, 0);
    EXPECT_FALSE(t.world->audio().is_playing("snd_Vento"));
    EXPECT_EQ(j->x, 3000);
}

TEST_F(Neve_, StoppedDuringAGustTheWindFallsSilentAndStopsBlowing) {
    entrar(3 * kVista, {colocar("Neve", 0, 0)});
    Jogador* j = t.jogador(0, 3000, FaseDeTeste::kChaoY - 45);
    t.quadros(640);
    ASSERT_EQ(neve()->ativado, 1);
    ASSERT_TRUE(t.world->audio().is_playing("snd_Vento"));
    neve()->desativado = 1;
    t.quadros(2);
    EXPECT_EQ(neve()->ativado, 0);
    EXPECT_FALSE(t.world->audio().is_playing("snd_Vento"));
    j->hs = 0;
    const double x = j->x;
    t.quadros(600);
    EXPECT_EQ(j->x, x);
    EXPECT_FALSE(t.world->audio().is_playing("snd_Vento"));
}

// However far the camera goes, the flakes are inside the view a few frames later.
TEST_F(Neve_, FlakesLeavingTheViewComeBackInsideIt) {
    entrar(3 * kVista, {colocar("Neve", 0, 0), colocar("Chuva", 0, 0)});
    t.quadro();
    t.world->view().follow = engine::kNoInstance;
    engine::Rect& v = t.world->view().area;
    for (const engine::Rect nova :
         {engine::Rect{1500, v.y, v.w, v.h}, engine::Rect{200, v.y - 400, v.w, v.h},
          engine::Rect{200, v.y + 400, v.w, v.h}}) {
        v = nova;
        t.quadros(2);
        for (const auto* flocos : {&neve()->flocos, &t.world->first<Chuva>()->gotas})
            for (const Floco& f : *flocos) {
                EXPECT_GE(f.particula_x, v.left() - 16);
                EXPECT_LE(f.particula_x, v.right() + 16);
                EXPECT_GE(f.particula_y, v.top());
                EXPECT_LE(f.particula_y, v.bottom() + 11);
            }
    }
}

struct Saida {
    double x, y, deriva;
    double x_depois;  // y comes back at the top when below, anywhere inside when at a side
    bool no_topo;
};

void PrintTo(const Saida& s, std::ostream* os) {
    *os << "flake at " << s.x << ", " << s.y << " drifting " << s.deriva;
}

class Volta : public ::testing::TestWithParam<Saida> {};

TEST_P(Volta, AFlakeLeavingAtOneSideComesBackAtTheOther) {
    const Saida c = GetParam();
    const engine::Rect v{1000, 500, 1920, 1080};
    engine::Random r(5);
    Floco f{c.x, c.y, 3};
    Mover_Floco(f, c.deriva, v, r);
    EXPECT_NEAR(f.particula_x, c.x_depois, 1e-9);
    if (c.no_topo) {
        EXPECT_EQ(f.particula_y, v.top());
    } else {
        EXPECT_GE(f.particula_y, v.top());
        EXPECT_LE(f.particula_y, v.bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Volta,
                         ::testing::Values(Saida{1010, 1579, 0, 1010, true},
                                           Saida{1005, 900, -16, 1005 - 16 + 1920, false},
                                           Saida{2915, 900, 16, 2915 + 16 - 1920, false}));

// Layer 1 drifts past at a tenth of the camera's speed, layer 2 at three tenths.
TEST_F(Clima, TheBackgroundLayersScrollSlowerThanTheCamera) {
    engine::RoomDef sala =
        t.sala_plana("rm_Fundo", FaseDeTeste::kSalaTeste, {colocar("Fundo", 0, 0)});
    for (int i = 0; i < 3; ++i) {
        engine::BackgroundDef b;
        b.sprite = t.sprites.find("spr_Fundo_1");
        sala.backgrounds.push_back(b);
    }
    t.adicionar_sala(std::move(sala));
    t.world->enter_room("rm_Fundo");
    t.world->view().follow = engine::kNoInstance;
    t.world->view().area.x = 1000;
    t.quadro();
    const std::vector<engine::Background>& camadas = t.world->backgrounds();
    EXPECT_EQ(camadas[0].offset_x, 0);
    EXPECT_EQ(camadas[1].offset_x, 900);
    EXPECT_EQ(camadas[2].offset_x, 800);
}

}  // namespace
}  // namespace game
