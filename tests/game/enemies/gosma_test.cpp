/*
 * Steps small scenes frame by frame to check a rolling goo ball, the spawner that lets such balls
 * out, and a goo that crawls under a ceiling. Each test builds its own stage, places one enemy,
 * and runs an exact number of frames, 60 to the second. An Inimigo_Destruido in the world is how
 * the tests tell a splash from a silent removal.
 */
#include <gtest/gtest.h>

#include "game/enemies/criador_gosma_rolante.hpp"
#include "game/enemies/gosma_rolante.hpp"
#include "game/enemies/gosma_teto.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Criador_Gosma_Rolante;
using game::Gosma_Rolante;
using game::Gosma_Teto;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPesBola = 28;

TEST(GosmaRolante, PressesAgainstAWallUntilItsTenSecondsAreOutAndSplashes) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1200, kChao - 210, 70, 210);
    auto* g = f.criar<Gosma_Rolante>(1100, kChao - kPesBola);
    const engine::InstanceId id = g->id();
    f.quadros(60);
    EXPECT_DOUBLE_EQ(g->bbox().right, 1200);
    EXPECT_DOUBLE_EQ(g->hs, 8);
    // 60 + 538 = 598 frames so far, two short of ten seconds; the two after the checks reach 600.
    f.quadros(538);
    EXPECT_FALSE(f.removido(id));
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 0);
    f.quadros(2);
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
}

TEST(GosmaRolante, AFountainDropFallingBackOntoItsSpawnerVanishesWithoutASplash) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Criador_Gosma_Rolante>(1000, kChao - 35);
    c->comportamento = 1;
    c->velocidade = -25;
    c->tempo = 5;
    f.quadros(61);
    ASSERT_EQ(f.quantos("Gosma_Rolante"), 1);
    EXPECT_EQ(f.tocados("snd_Criador_Gosma_Rolante"), 1);
    EXPECT_LT(f.world->first<Gosma_Rolante>()->vs, -20);
    f.quadros(80);
    // A splat would also bring the count of balls to 0, so the check for no Inimigo_Destruido is
    // needed beside this one.
    EXPECT_EQ(f.quantos("Gosma_Rolante"), 0);
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 0);
}

TEST(GosmaRolante, AFountainDropLandingBesideItsSpawnerSplats) {
    FaseObjetos f;
    f.chao(kChao);
    auto* g = f.criar<Gosma_Rolante>(1500, kChao - kPesBola - 1);
    g->comportamento = 1;
    g->velocidade = -25;
    const engine::InstanceId id = g->id();
    f.quadros(3);
    EXPECT_LT(g->y, kChao - 60);
    f.quadros(60);
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
}

TEST(CriadorGosmaRolante, OutOfViewItCreatesNothingButKeepsItsClock) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Criador_Gosma_Rolante>(3000, kChao - 35);
    c->velocidade = -10;
    f.quadros(130);
    EXPECT_EQ(f.quantos("Gosma_Rolante"), 0);
    // The view comes at frame 130. A clock that had waited for it would let the first ball out at
    // frame 190; one that kept running does so at 180, hence 49 empty frames and one more.
    f.world->view().area.x = 2000;
    f.quadros(49);
    EXPECT_EQ(f.quantos("Gosma_Rolante"), 0);
    f.quadro();  // its third second, not a second after the view came
    ASSERT_EQ(f.quantos("Gosma_Rolante"), 1);
    auto* g = f.world->first<Gosma_Rolante>();
    EXPECT_DOUBLE_EQ(g->velocidade, -10);
    EXPECT_DOUBLE_EQ(g->bbox().bottom, c->bbox().top - 1);
}

TEST(CriadorGosmaRolante, TurnedOverItLetsTheBallsOutBelow) {
    FaseObjetos f;
    auto* c = f.criar<Criador_Gosma_Rolante>(1000, 300);
    c->image_yscale = -1;
    f.quadros(60);
    ASSERT_EQ(f.quantos("Gosma_Rolante"), 1);
    EXPECT_DOUBLE_EQ(f.world->first<Gosma_Rolante>()->y, c->bbox().bottom + kPesBola + 1);
}

// A ceiling from 300 to 370 with the goo under it, a player on the floor below.
struct Teto {
    FaseObjetos f;
    Gosma_Teto* g;
    Teto() {
        f.chao(kChao);
        f.solido(700, 300, 800, 70);
        g = f.criar<Gosma_Teto>(1100, 370 + 14);
    }
};

TEST(GosmaTeto, CrawlsLeftAlongTheCeilingAndDropsOnAPlayerUnderIt) {
    Teto t;
    t.f.jogador(0, 1000, kChao);
    t.f.quadros(10);
    EXPECT_DOUBLE_EQ(t.g->bbox().top, 370);
    EXPECT_EQ(t.g->ativado, 0);
    // The player's column is 100 px to the left, 25 frames at that speed, and the first 10 are
    // already spent.
    t.f.quadros(25);  // 4 px a frame to the player's column
    EXPECT_EQ(t.g->ativado, 1);
    t.f.quadros(60);
    EXPECT_DOUBLE_EQ(t.g->bbox().bottom, kChao);
}

TEST(GosmaTeto, DoesNotDropThroughASolidBetweenItAndThePlayer) {
    Teto t;
    // The slab covers x 700 to 1500, and the player stands exactly under the goo's start, so only
    // the slab can hold it up.
    t.f.solido(700, 700, 800, 70);
    t.f.jogador(0, 1100, kChao);
    t.f.quadros(10);
    EXPECT_EQ(t.g->ativado, 0);
    EXPECT_DOUBLE_EQ(t.g->bbox().top, 370);
}

}  // namespace
