/*
 * Tests rising lava in a flat room: how long it waits, how fast it climbs, which players it takes
 * and what halts it. The fixture enters the room before creating the lava, and the tests then step
 * frames and read its height and the players left.
 */
#include "game/atmosphere/lava_subindo.hpp"

#include <gtest/gtest.h>

#include "game/level/controle_fase.hpp"
#include "game/level/fase_de_teste.hpp"

namespace game {
namespace {

using teste::FaseDeTeste;

constexpr double kLavaY = 1600;

class LavaSubindo : public ::testing::Test {
  protected:
    LavaSubindo() {
        t.adicionar_sala(t.sala_plana("rm_Lava", FaseDeTeste::kSalaTeste));
        t.world->enter_room("rm_Lava");
        lava = t.world->create<Lava_Subindo>(960, kLavaY);
    }
    FaseDeTeste t;
    Lava_Subindo* lava = nullptr;
};

TEST_F(LavaSubindo, WaitsThreeSecondsThenRisesThreeAndAHalfPixelsAFrame) {
    t.jogador(0, 500, FaseDeTeste::kChaoY - 45);  // on the floor, over the lava
    t.quadros(179);
    EXPECT_EQ(lava->y, kLavaY);
    EXPECT_EQ(lava->ativado, 0);
    t.quadro();
    EXPECT_EQ(lava->ativado, 1);
    t.quadros(10);
    // The 180th frame both activates the lava and moves it, so ten more make 11 steps: 1600 - 38.5
    // = 1561.5.
    EXPECT_NEAR(lava->y, kLavaY - 3.5 * 11, 1e-9);
}

// Only a player whose origin is below the surface is taken, and only once the lava moves.
TEST_F(LavaSubindo, TakesEveryPlayerItOvertakesAndNoneAboveIt) {
    const double chao = FaseDeTeste::kChaoY;
    lava->y = chao - 100;
    t.world->create(engine::types().get("Bloqueio_Reto"), 700, chao - 200);
    Jogador* no_chao = t.jogador(0, 300, chao - 45);
    Jogador* no_bloco = t.jogador(1, 735, chao - 245);
    // The floor player's origin is 55 px under the surface from the start, yet outlasts the wait;
    // the block player's is 145 px above it.
    t.quadros(179);
    EXPECT_EQ(t.jogadores().size(), 2u);
    EXPECT_GT(no_chao->y, lava->y);
    t.quadro();
    const std::vector<Jogador*> vivos = t.jogadores();
    ASSERT_EQ(vivos.size(), 1u);
    EXPECT_EQ(vivos[0], no_bloco);
}

TEST_F(LavaSubindo, StopsWhenTheLevelIsCompleteButStillBurnsBelowItsSurface) {
    t.quadros(200);
    controle_fase(*t.world)->fase_terminada = 1;
    const double parada = lava->y;
    t.quadros(30);
    EXPECT_EQ(lava->y, parada);
    // The origin starts 10 px under the halted surface, so one frame is enough.
    t.jogador(0, 500, parada + 10);
    t.quadro();
    EXPECT_TRUE(t.jogadores().empty());
}

}  // namespace
}  // namespace game
