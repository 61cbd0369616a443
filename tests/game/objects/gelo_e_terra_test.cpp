/*
 * Exercises a falling grass block, a block sliding between walls and an ice ride that moves under
 * its rider. Most tests place a block and a player by exact pixels, step a few frames and compare
 * edges, speeds or removal. ComBlocoMovel and ComPasseio build the shared floors and walls, and
 * the last part covers the ride's timer, which decides by the checkpoint whether the ride stays.
 */
#include <gtest/gtest.h>

#include "game/objects/bloco_gelo.hpp"
#include "game/objects/bloco_gelo_path.hpp"
#include "game/objects/bloco_grama.hpp"
#include "game/objects/bloco_movel_gelo.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

TEST(BlocoGrama, WakesWhenAPlayerPassesUnderAndDropsOnIt) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<game::Bloco_Grama>(1000, kChao - 500);
    b->visible = false;
    // The red power takes the hit in place of the player's life, so `j` is still there to be read
    // after the block lands on it.
    Jogador* j = f.jogador(0, 900, kChao, game::Poder::Vermelho);
    f.quadros(5);
    EXPECT_EQ(b->ativado, 0);
    j->x = 1000;
    f.quadro();
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(f.tocados("snd_Terra_Acordou"), 1);
    // Waking and falling are separate stages: the block shows itself and sounds at once, and
    // `ativado` turns 1 some frames later.
    f.quadros(30);
    EXPECT_EQ(b->ativado, 1);
    for (int i = 0; i < 60 && j->power_up != game::Poder::Nenhum; ++i) f.quadro();
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);  // hurt by the falling block
}

TEST(BlocoGrama, LandsWithDustAndAThud) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<game::Bloco_Grama>(1000, kChao - 400);
    // Starts the block in its falling state, skipping the wake-up, so no player is needed.
    b->ativado = 1;
    b->vs = 10;
    f.quadro();
    EXPECT_EQ(int(b->image_index), 1);
    f.quadros(30);
    EXPECT_DOUBLE_EQ(b->bbox().bottom, kChao);
    EXPECT_EQ(int(b->image_index), 0);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
}

TEST(BlocoGrama, AnInvisibleSleepingBlockStillHurts) {
    FaseObjetos f;
    auto* b = f.criar<game::Bloco_Grama>(1000, 500);
    b->visible = false;
    Jogador* j = f.jogador(0, 1000, 540, game::Poder::Vermelho);
    // There is no floor here, so the contact is judged after a single frame, before the player can
    // drop away.
    f.quadro();
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
}

TEST(BlocoGrama, AStarPlayerBouncesOffAndDefeatsIt) {
    FaseObjetos f;
    auto* b = f.criar<game::Bloco_Grama>(1000, 500);
    const engine::InstanceId id = b->id();
    Jogador* j = f.jogador(0, 1000, 540);
    j->estrela = 1;
    f.quadro();
    EXPECT_TRUE(f.removido(id));
    EXPECT_LT(j->vs, 0);
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
}

// A sliding block 140 px wide between walls 1000 px apart.
struct ComBlocoMovel : FaseObjetos {
    game::Bloco_Movel_Gelo* bloco;
    ComBlocoMovel() {
        chao(kChao);
        // The walls' inner faces are at 570 and 1570, the limits the sliding test compares with.
        solido(500, kChao - 300, 70, 300);
        solido(1570, kChao - 300, 70, 300);
        bloco = criar<game::Bloco_Movel_Gelo>(1000, kChao - 35);
    }
};

TEST(BlocoMovelGelo, SlidesAtEightBetweenWalls) {
    ComBlocoMovel f;
    f.quadro();
    EXPECT_DOUBLE_EQ(f.bloco->x, 992);
    double menor = 1e9, maior = 0;
    // The block has 1000 - 140 = 860 px to travel, about 108 frames at 8 px. From its start the
    // left wall is 360 px or 45 frames away, so 300 frames reach both walls.
    for (int i = 0; i < 300; ++i) {
        f.quadro();
        menor = std::min(menor, f.bloco->bbox().left);
        maior = std::max(maior, f.bloco->bbox().right);
    }
    // It turns at the pixel where it meets a wall and goes back the rest of that frame.
    EXPECT_GE(menor, 570);
    // A turn can fall in the middle of a frame, so the closest edge seen at a frame's end may be
    // short of the wall, but by less than one 8 px step: 570 + 8 = 578.
    EXPECT_LT(menor, 578);
    EXPECT_LE(maior, 1570);
    EXPECT_GT(maior, 1562);
}

TEST(BlocoMovelGelo, CarriesARider) {
    ComBlocoMovel f;
    Jogador* j = f.jogador(0, 1000, kChao - 70);
    f.quadros(10);
    EXPECT_DOUBLE_EQ(j->bbox().bottom, f.bloco->bbox().top);
    EXPECT_NEAR(j->x, f.bloco->x, 0.5);
}

TEST(BlocoMovelGelo, PushesAPlayerAndCrushesItOnlyAgainstAWall) {
    ComBlocoMovel f;
    Jogador* j = f.jogador(0, 850, kChao);
    const engine::InstanceId id = j->id();
    // The block's left edge starts at 930 and is at 850 after ten frames, right where the player
    // stood, so the player must have been pushed by then.
    f.quadros(10);
    ASSERT_FALSE(f.removido(id));
    EXPECT_LE(j->bbox().right, f.bloco->bbox().left + 1);
    for (int i = 0; i < 60 && !f.removido(id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(id));  // against the left wall
    // After 30 steps the left edge is at 1000 - 70 - 240 = 690, still 120 px from the wall, so an
    // earlier death would mean that pushing alone kills.
    EXPECT_GE(f.world->frame(), 30);
}

// A ride 210 px wide on the floor, a wall far to its right.
struct ComPasseio : FaseObjetos {
    game::Bloco_Gelo_Path* passeio;
    ComPasseio() {
        chao(kChao);
        solido(2000, kChao - 300, 70, 300);
        passeio = criar<game::Bloco_Gelo_Path>(1000, kChao - 35);
    }
};

TEST(BlocoGeloPath, SpeedsUpWhileRiddenAndCarriesTheRider) {
    ComPasseio f;
    Jogador* j = f.jogador(0, 1000, kChao - 70);
    f.quadros(20);
    EXPECT_EQ(f.passeio->ativado, 1);
    EXPECT_DOUBLE_EQ(f.passeio->hs, 6);
    EXPECT_GT(f.passeio->x, 1000);
    EXPECT_NEAR(j->x - f.passeio->x, 0, 1);
}

TEST(BlocoGeloPath, CoastsToAStopWithNobodyOnIt) {
    ComPasseio f;
    f.passeio->hs = 2;
    f.quadro();
    EXPECT_DOUBLE_EQ(f.passeio->hs, 1.8);
    // Losing a tenth of the speed each frame would also give 1.8 at first, but would never come to
    // exactly 0; a steady loss of 0.2 gets there in nine more frames.
    f.quadros(20);
    EXPECT_DOUBLE_EQ(f.passeio->hs, 0);
}

TEST(BlocoGeloPath, StopsDeadAtAWall) {
    ComPasseio f;
    f.passeio->hs = 6;
    // Half the ride's width is 105, so its right edge starts 3 px short of the wall and a full
    // step would go through it.
    f.passeio->x = 2000 - 105 - 3;
    f.quadro();
    EXPECT_DOUBLE_EQ(f.passeio->bbox().right, 2000);
    EXPECT_DOUBLE_EQ(f.passeio->hs, 0);
}

TEST(BlocoGeloPath, ShattersTheIceBlocksItMeets) {
    ComPasseio f;
    // The ride's right edge is at 1105 and the ice block is 35 px to each side of its origin,
    // which leaves a gap of 2 px, less than one step at speed 4.
    auto* g = f.criar<game::Bloco_Gelo>(1105 + 35 + 2, kChao - 35);
    const engine::InstanceId id = g->id();
    f.passeio->hs = 4;
    f.quadro();
    EXPECT_TRUE(f.removido(id));
}

// A ride the level's statements put in only for a level resumed from its checkpoint: a second
// after they start its timer it goes unless the checkpoint was reached.
enum class Marco { Nenhum, NaoAlcancado, Alcancado };

// The pair holds the state of the checkpoint and whether the ride is expected to stay.
class PasseioDoCheckpoint : public ::testing::TestWithParam<std::pair<Marco, bool>> {};

TEST_P(PasseioDoCheckpoint, TheRideStaysOnlyWhenTheCheckpointWasReached) {
    auto [marco, fica] = GetParam();
    ComPasseio f;
    if (marco != Marco::Nenhum) f.criar("Checkpoint", 3000, kChao - 70);
    if (marco == Marco::Alcancado) {
        // Reached means the flag is set and the recorded level and world are the selected ones.
        f.e().checkpoint_status = 1;
        f.e().checkpoint_nivel = f.e().numero_fase_selecionada;
        f.e().checkpoint_mundo = f.e().mundo_selecionado;
    }
    const engine::InstanceId id = f.passeio->id();
    f.passeio->set_timer(1, 60);
    f.quadros(59);
    ASSERT_FALSE(f.removido(id));
    f.quadro();
    EXPECT_EQ(f.removido(id), !fica);
    // Two more seconds show that the decision is made once and does not change later.
    f.quadros(120);
    EXPECT_EQ(f.removido(id), !fica);
}

INSTANTIATE_TEST_SUITE_P(Gelo, PasseioDoCheckpoint,
                         ::testing::Values(std::pair{Marco::Nenhum, false},
                                           std::pair{Marco::NaoAlcancado, false},
                                           std::pair{Marco::Alcancado, true}));

// Without its timer started a ride never asks about the checkpoint.
TEST(BlocoGeloPath, ARideWhoseTimerIsNotStartedStays) {
    ComPasseio f;
    const engine::InstanceId id = f.passeio->id();
    // Three times the 60 frames used above, so a timer running by itself would have shown.
    f.quadros(180);
    EXPECT_FALSE(f.removido(id));
}

}  // namespace
