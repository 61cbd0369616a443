/*
 * Checks what breaks bricks and ice blocks, and what a falling ice block does to players and in
 * water. Tests place the objects, set speeds or states by hand and run frames until contact.
 * Removal is then checked by id, since a removed object must not be read through its pointer. The
 * last test covers the maker that drops new ice blocks on a timer.
 */
#include <gtest/gtest.h>

#include "game/objects/bloco_gelo.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/tijolo.hpp"

namespace {

using game::Bloco_Gelo;
using game::Jogador;
using game::Tijolo;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

TEST(Tijolo, AHeadBreaksItAndStopsTheRise) {
    FaseObjetos f;
    f.chao(kChao);
    // A brick is placed by its top edge: y 730 plus its 70 px height puts the bottom at 800.
    auto* t = f.criar<Tijolo>(965, kChao - 200 - 70);  // its bottom 200 px above the floor
    Jogador* j = f.jogador(0, 1000, kChao);
    // One frame lets the player settle on the floor before the jump speed is set.
    f.quadro();
    j->vs = -20;
    j->pulo = 1;
    double topo_mais_alto = j->bbox().top;
    const engine::InstanceId t_id = t->id();
    for (int i = 0; i < 20 && !f.removido(t_id); ++i) {
        f.quadro();
        topo_mais_alto = std::min(topo_mais_alto, j->bbox().top);
    }
    ASSERT_TRUE(f.removido(t_id));
    // The highest point of the head over the whole rise must not pass the brick's bottom at 800,
    // so the break may not let the player go through in the same frame.
    EXPECT_GE(topo_mais_alto, kChao - 200);
    EXPECT_GE(j->vs, 0);
    EXPECT_EQ(f.tocados("snd_Muro_Destruido"), 1);
}

// The brick stands in the player's way on the floor.
struct ComParede : FaseObjetos {
    Tijolo* tijolo;
    Bloco_Gelo* gelo;
    Jogador* j;
    engine::InstanceId tijolo_id, gelo_id;
    ComParede() {
        chao(kChao);
        tijolo = criar<Tijolo>(1100, kChao - 70);
        gelo = criar<Bloco_Gelo>(1300, kChao - 35);
        j = jogador(0, 1100 - 19, kChao);  // one pixel short of the brick
        tijolo_id = tijolo->id();
        gelo_id = gelo->id();
    }
};

TEST(Tijolo, AStarPlayerWalkingIntoBricksAndIceBreaksThem) {
    ComParede f;
    f.j->estrela = 1;
    for (int i = 0; i < 60; ++i) {
        // The speed is set again before each frame, so that stopping at the brick does not end the
        // walk and the player can go on to the ice 200 px further.
        f.j->hs = 9;
        f.quadro();
    }
    EXPECT_TRUE(f.removido(f.tijolo_id));
    EXPECT_TRUE(f.removido(f.gelo_id));
    EXPECT_EQ(f.tocados("snd_Quebrando_Gelo"), 1);
}

TEST(Tijolo, ASlidingPlayerBreaksBricksButNotIce) {
    ComParede f;
    for (int i = 0; i < 60; ++i) {
        f.j->hs = 9;
        // The slide is recognised by the player's sprite, which is therefore set again each frame
        // along with the speed.
        f.j->sprite_index = f.j->sprite_escorregando;
        f.quadro();
    }
    EXPECT_TRUE(f.removido(f.tijolo_id));
    EXPECT_FALSE(f.removido(f.gelo_id));
}

TEST(Tijolo, WalkingIntoItWithoutStarOrSlideDoesNothing) {
    ComParede f;
    for (int i = 0; i < 30; ++i) {
        f.j->hs = 9;
        f.quadro();
    }
    EXPECT_FALSE(f.removido(f.tijolo_id));
    // The brick's left side is at 1100, so the player is stopped there and does not enter it.
    EXPECT_LE(f.j->bbox().right, 1100);
}

// The pair holds the block's speed and whether landing at that speed should break it.
class Pouso : public ::testing::TestWithParam<std::pair<double, bool>> {};

// Only a landing faster than 5 px a frame shatters the block.
TEST_P(Pouso, AnIceBlockShattersOnlyAbove5) {
    auto [vs, quebra] = GetParam();
    FaseObjetos f;
    f.chao(kChao);
    // The block reaches 35 px below its y, so its bottom starts at 997. The tested speeds all
    // cover the 3 px gap within the one frame run below.
    auto* g = f.criar<Bloco_Gelo>(1000, kChao - 35 - 3);  // 3 px above the floor
    g->vs = vs;
    const engine::InstanceId g_id = g->id();
    f.quadro();
    EXPECT_EQ(f.removido(g_id), quebra);
    // The block is read through its pointer only in the cases where it should have survived.
    if (!quebra) {
        EXPECT_DOUBLE_EQ(g->bbox().bottom, kChao);
        // Ten more frames show that lying on the floor does not count as further hard landings.
        f.quadros(10);
        EXPECT_FALSE(f.removido(g_id));
    }
}

// 5 is the limit itself and must leave the block whole; 6 is already enough to break it.
INSTANTIATE_TEST_SUITE_P(Gelo, Pouso,
                         ::testing::Values(std::pair{5.0, false}, std::pair{6.0, true},
                                           std::pair{12.0, true}));

TEST(BlocoGelo, AFallingBlockPushesAPlayerInTheAirDown) {
    FaseObjetos f;
    auto* g = f.criar<Bloco_Gelo>(1000, 500);
    // There is no floor here, so the player has room to be pushed. The block's bottom is at 535
    // and the player is 80 px tall, so feet at 616 put the head at 536.
    Jogador* j = f.jogador(0, 1000, 500 + 35 + 80 + 1);  // its head just under the block
    j->alarm[game::TimerJogador::Congelado] = -1;
    g->vs = 10;
    j->vs = 0;
    f.quadro();
    EXPECT_FALSE(f.removido(j->id()));
    EXPECT_GE(j->bbox().top, g->bbox().bottom);
}

TEST(BlocoGelo, AFallingBlockCrushesAPlayerOnTheGround) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 1000, kChao);
    f.quadro();
    // The block's bottom starts 2 px above the head, a gap that a speed of 4 closes in the first
    // frame. With the floor under the feet the player cannot give way and is crushed.
    auto* g = f.criar<Bloco_Gelo>(1000, j->bbox().top - 35 - 2);
    g->vs = 4;
    const engine::InstanceId j_id = j->id();
    f.quadros(2);
    EXPECT_TRUE(f.removido(j_id));
    EXPECT_EQ(f.e().vidas[0][1], 4);
}

TEST(BlocoGelo, ADiveBreaksTheBlockUnderTheFeetAndBounces) {
    FaseObjetos f;
    f.chao(kChao);
    auto* g = f.criar<Bloco_Gelo>(1000, kChao - 35);
    // The feet start 100 px above the block's top. At 30 px a frame they get there in about four
    // frames, well within the ten allowed. The green power together with pulo 2 makes this fall a
    // dive.
    Jogador* j = f.jogador(0, 1000, kChao - 70 - 100, game::Poder::Verde);
    j->vs = 30;
    j->pulo = 2;
    const engine::InstanceId g_id = g->id();
    for (int i = 0; i < 10 && !f.removido(g_id); ++i) f.quadro();
    ASSERT_TRUE(f.removido(g_id));
    EXPECT_LT(j->vs, 0);
    EXPECT_EQ(f.tocados("snd_Quebrando_Gelo"), 2);  // the dive's and the block's own
}

// Ice falling into water far below: the surface strip's rows run from 600 to 615, and a
// player stands on the floor well away, whose splash the block borrows.
struct ComAgua : FaseObjetos {
    static constexpr double kAgua = 600;
    Jogador* j;
    ComAgua() {
        chao(kChao);
        engine::Instance* agua = criar("Nadando", 0, kAgua - 8);
        // The strip is stretched from its 70 px width to cover the whole level.
        agua->image_xscale = kLargura / 70;
        j = jogador(0, 300, kChao);
    }
    // The splash particles are counted on the player because the block uses that player's.
    int respingos() { return testsupport::particulas(*world, *j, game::Particula::Respingo); }
};

TEST(BlocoGelo, EnteringTheWaterSplashesFadesAndSinksAtTen) {
    ComAgua f;
    f.quadro();
    auto* g = f.criar<Bloco_Gelo>(1000, 400);
    g->vs = 20;
    const engine::InstanceId g_id = g->id();
    for (int i = 0; i < 30 && f.tocados("snd_Entrou_Agua") == 0; ++i) {
        f.quadro();
        // The sound may have started during the frame just run, so the block is checked as
        // untouched only while it is still silent.
        if (f.tocados("snd_Entrou_Agua") == 0) {
            EXPECT_EQ(g->nadando, 0);
            EXPECT_DOUBLE_EQ(g->image_alpha, 1);
        }
    }
    ASSERT_EQ(f.tocados("snd_Entrou_Agua"), 1);
    EXPECT_GE(g->bbox().top, ComAgua::kAgua);  // its top row reached the surface
    EXPECT_LT(g->bbox().top, ComAgua::kAgua + 16);
    EXPECT_EQ(g->nadando, 1);
    EXPECT_DOUBLE_EQ(g->image_alpha, 0.5);
    // The block falls at 20 or more before the surface and is cut to 10 on entering.
    EXPECT_DOUBLE_EQ(g->vs, 10);
    EXPECT_EQ(f.respingos(), 18);
    // The frame limit ends the loop if the block never lands; the removal check after it would
    // then fail.
    while (!f.removido(g_id) && f.world->frame() < 120) {
        const double y = g->y;
        f.quadro();
        // The block may break during this frame, so the loop must leave before reading it again.
        if (f.removido(g_id)) break;
        EXPECT_DOUBLE_EQ(g->vs, 10);  // no gravity in water
        EXPECT_DOUBLE_EQ(g->y, y + 10);
    }
    EXPECT_TRUE(f.removido(g_id));  // landing at 10 shatters it
    EXPECT_EQ(f.tocados("snd_Entrou_Agua"), 1);
    EXPECT_EQ(f.tocados("snd_Quebrando_Gelo"), 1);
}

// Without gravity in the water a slow block keeps its speed and comes to rest whole.
TEST(BlocoGelo, ASlowBlockSinksAtItsOwnSpeedAndRestsWhole) {
    ComAgua f;
    auto* g = f.criar<Bloco_Gelo>(1000, 800);
    // The block starts below the surface already marked as in the water, so it skips the entry
    // that would change its speed.
    g->nadando = 1;
    g->vs = 3;
    const engine::InstanceId g_id = g->id();
    f.quadro();
    EXPECT_DOUBLE_EQ(g->y, 803);
    EXPECT_DOUBLE_EQ(g->vs, 3);
    // From 803 the bottom has 162 px left to the floor, which takes 54 frames at 3 px, so 80
    // frames include some time at rest. A landing at 3 is below the breaking limit.
    f.quadros(80);
    ASSERT_FALSE(f.removido(g_id));
    EXPECT_DOUBLE_EQ(g->bbox().bottom, kChao);
    EXPECT_EQ(f.tocados("snd_Quebrando_Gelo"), 0);
}

TEST(BlocoGelo, OutsideTheViewItFallsThroughTheWaterUnnoticed) {
    ComAgua f;
    auto* g = f.criar<Bloco_Gelo>(2500, 400);
    g->vs = 20;
    // Twelve frames at 20 px move the top from 365 to 605, and gravity takes it past the strip's
    // end at 616. The speed above 20 shows that gravity was never switched off.
    f.quadros(12);
    EXPECT_GT(g->bbox().top, ComAgua::kAgua + 16);
    EXPECT_EQ(g->nadando, 0);
    EXPECT_DOUBLE_EQ(g->image_alpha, 1);
    EXPECT_GT(g->vs, 20);
    EXPECT_EQ(f.tocados("snd_Entrou_Agua"), 0);
    EXPECT_EQ(f.respingos(), 0);
}

// A block resting with its bottom row in the surface counts as out of the water.
TEST(BlocoGelo, ABlockWhoseBottomIsAtTheSurfaceIsOutOfTheWater) {
    ComAgua f;
    // The solid's top at 610 holds the block's bottom within the surface rows. The block starts
    // marked as in the water and faded, so one frame must undo both, without the entry sound.
    f.solido(900, ComAgua::kAgua + 10, 200, 70);
    auto* g = f.criar<Bloco_Gelo>(1000, ComAgua::kAgua + 10 - 35);
    g->nadando = 1;
    g->image_alpha = 0.5;
    f.quadro();
    EXPECT_EQ(g->nadando, 0);
    EXPECT_DOUBLE_EQ(g->image_alpha, 1);
    EXPECT_EQ(f.tocados("snd_Entrou_Agua"), 0);
}

TEST(CriadorGelo, MakesABlockEveryTempoFramesTheFirstAfterThreeSeconds) {
    FaseObjetos f;
    auto* c = f.criar<game::Criador_Gelo>(1000, 300);
    // The interval of 60 frames does not shorten the first wait, which is 180 frames. The blocks
    // therefore come at frames 180 and 240, and tamanhoX is passed on as their horizontal scale.
    c->tempo = 60;
    c->tamanhoX = 3;
    f.quadros(179);
    EXPECT_EQ(f.quantos("Bloco_Gelo"), 0);
    f.quadro();
    auto blocos = f.world->all_of<Bloco_Gelo>();
    ASSERT_EQ(blocos.size(), 1u);
    EXPECT_DOUBLE_EQ(blocos[0]->image_xscale, 3);
    f.quadros(60);
    EXPECT_EQ(f.quantos("Bloco_Gelo"), 2);
}

}  // namespace
