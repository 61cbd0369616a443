/*
 * Checks bombs that hang, drop and chase, bombs that are fired and roll, and a rolling stone.
 * ComBomba hangs one bomb above a floor, and a player on its trigger line makes it let go. Tests
 * of fired bombs create a second one with atirador set to 1 and a speed of their own. A bomb
 * removes itself when it goes off, so tests keep its id and ask removido before they read it
 * again.
 */
#include <gtest/gtest.h>

#include "game/objects/atirador_bombas.hpp"
#include "game/objects/blocker_amarelo.hpp"
#include "game/objects/bomba.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/pedra_rolante.hpp"

namespace {

using game::Bomba;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1500, kAlto = 800;  // the floor, and where a bomb hangs

struct ComBomba : FaseObjetos {
    Bomba* bomba = nullptr;
    explicit ComBomba(double xscale = 1) {
        // The view runs from y 500 to 1580, so it holds both the hanging bomb at 800 and the floor
        // at 1500.
        world->view().area = {0, 500, 1920, 1080};
        chao(kChao);
        bomba = criar<Bomba>(1000, kAlto);
        bomba->image_xscale = xscale;
    }
};

TEST(Bomba, WatchesTheLineFiveWidthsAheadOfItsFacing) {
    struct Caso {
        double xscale, jogador_x;
        bool solta;
    };
    // Its picture is 60 px wide: the line is 300 px away.
    for (const Caso c : {Caso{1, 700, true}, Caso{1, 1300, false}, Caso{-1, 1300, true},
                         Caso{-1, 700, false}, Caso{1, 1000, false}}) {
        // A scale of 1 looks left and -1 looks right: from x 1000 the lines are at 700 and 1300. A
        // player straight below, or on the line behind it, does not release the bomb.
        ComBomba f(c.xscale);
        f.jogador(0, c.jogador_x, kChao);
        f.quadro();
        EXPECT_EQ(f.bomba->ativado, c.solta ? 1 : 0) << c.xscale << " " << c.jogador_x;
        if (c.solta) {
            EXPECT_DOUBLE_EQ(f.bomba->vs, 40) << c.xscale;
        }
    }
}

TEST(Bomba, ASolidBetweenItAndThePlayerKeepsItHanging) {
    ComBomba f;
    f.solido(960, kAlto + 100, 80, 70);
    // A player at 700 releases the bomb in the test above, so the solid is what makes the
    // difference here.
    f.jogador(0, 700, kChao);
    f.quadros(3);
    EXPECT_EQ(f.bomba->ativado, 0);
}

TEST(Bomba, LandsThenChasesItsPlayerEverySecondAndGoesOffSevenSecondsAfterLettingGo) {
    ComBomba f;
    Jogador* j = f.jogador(0, 700, kChao);
    const engine::InstanceId id = f.bomba->id();
    f.quadro();
    f.quadros(30);
    EXPECT_EQ(f.bomba->chegou_chao, 1);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
    EXPECT_DOUBLE_EQ(f.bomba->hs, 0);
    j->x = 400;  // out of its way, to its left
    // This brings the count to 1 + 30 + 90 = 121 frames since letting go, just past the first
    // chase step at two seconds, which sends the bomb left. The next 60 frames hold one more step,
    // which turns it right.
    f.quadros(90);
    EXPECT_DOUBLE_EQ(f.bomba->hs, -10);
    j->x = 1800;
    f.quadros(60);
    EXPECT_DOUBLE_EQ(f.bomba->hs, 10);
    f.world->view().area = {0, 500, 4000, 1080};  // wide enough to see where it goes off
    int vivo = 1 + 30 + 90 + 60;                  // frames since it let go
    // The limit of 600 ends the loop if the bomb does not go off; the check below expects 420.
    while (!f.removido(id) && vivo < 600) {
        f.quadro();
        ++vivo;
    }
    EXPECT_NEAR(vivo, 7 * 60, 1);
    EXPECT_EQ(f.tocados("snd_Bomba"), 1);
}

TEST(Bomba, AChasedPlayerThatLeftTheLevelLeavesItsSpeedAsItWas) {
    ComBomba f;
    Jogador* j = f.jogador(0, 700, kChao);
    f.quadros(125);  // the first chase step, two seconds after it let go, toward the player
    EXPECT_DOUBLE_EQ(f.bomba->hs, -10);
    f.world->destroy(*j);
    // These 62 frames contain another chase step, now with the player gone. It must neither stop
    // the bomb nor turn it.
    f.quadros(62);
    EXPECT_DOUBLE_EQ(f.bomba->hs, -10);
}

TEST(Bomba, AFiredBombGoesOffTheFrameAfterAWallStopsIt) {
    ComBomba f;
    f.solido(1400, kChao - 200, 70, 200);
    auto* b = f.criar<Bomba>(1200, kChao - 30);
    b->atirador = 1;
    b->hs = 12;
    const engine::InstanceId id = b->id();
    int parou = -1;
    for (int i = 0; i < 40 && !f.removido(id); ++i) {
        f.quadro();
        // Keeps the first frame on which the wall had brought the bomb to rest. Removal must
        // follow exactly one frame later, and the check after the loop makes sure that the stop
        // was seen at all.
        if (!f.removido(id) && b->hs == 0 && parou < 0) parou = i;
        if (f.removido(id)) {
            EXPECT_EQ(i, parou + 1);
        }
    }
    EXPECT_GE(parou, 0);
    EXPECT_TRUE(f.removido(id));
}

TEST(Bomba, AFiredBombRollingOffALedgeFallsAndRollsOn) {
    ComBomba f;
    f.solido(1100, kChao - 140, 200, 140);  // a ledge it starts on
    auto* b = f.criar<Bomba>(1200, kChao - 140 - 30);
    b->atirador = 1;
    b->hs = 12;
    // At 12 px a frame the bomb goes from 1200 to 1560, past the ledge's end at 1300, and has time
    // to drop the 140 px to the floor.
    f.quadros(30);
    EXPECT_DOUBLE_EQ(b->hs, 12);
    EXPECT_DOUBLE_EQ(b->bbox().bottom, kChao);
    EXPECT_GT(b->x, 1500);
}

TEST(Bomba, ABombOverAYellowBlockerSinksOntoItGoesOffAndLeavesItAtFrameZero) {
    ComBomba f;
    auto* blocker = f.criar<game::Blocker_Amarelo>(1000, kAlto + 600);
    const engine::InstanceId id = f.bomba->id();
    // No player is placed, so it is the blocker underneath that releases the bomb. The blocker
    // takes picture 1 in the same frame and must be back at 0 once the bomb is gone.
    f.quadro();
    EXPECT_EQ(f.bomba->ativado_por_blocker, 1);
    EXPECT_EQ(blocker->image_index, 1);
    for (int i = 0; i < 60 && !f.removido(id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(blocker->image_index, 0);
    EXPECT_EQ(f.tocados("snd_Bomba"), 1);
}

TEST(Bomba, TouchingAPlayerHurtsItAndGoesOff) {
    ComBomba f;
    Jogador* j = f.jogador(0, 1000, kChao, 1);
    // Bomb and player share x 1000, so they already overlap in the first frame.
    auto* b = f.criar<Bomba>(1000, kChao - 30);
    b->atirador = 1;
    b->hs = 1;
    const engine::InstanceId id = b->id();
    f.quadro();
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(j->power_up, -1);
}

TEST(AtiradorBombas, FiresARollingBombItsWayOnlyWhileOnScreen) {
    for (const double xscale : {1.0, -1.0}) {
        ComBomba f;
        auto* a = f.criar<game::Atirador_Bombas>(1000, kChao - 35);
        a->image_xscale = xscale;
        // The first shot must have come by frame 151, and just once.
        f.quadros(151);
        const std::vector<Bomba*> bombas = f.world->all_of<Bomba>();
        ASSERT_EQ(bombas.size(), 2u) << xscale;  // the hanging one and the fired one
        EXPECT_EQ(bombas[1]->atirador, 1);
        // The launcher fires right at a scale of 1, whereas the hanging bomb looks left at that
        // scale.
        EXPECT_DOUBLE_EQ(bombas[1]->hs, 12 * xscale);
        EXPECT_EQ(f.tocados("snd_Casinha_Bomba"), 1);
        a->x = 5000;  // out of sight
        // This is nearly twice the time allowed for the first shot, so a launcher still at work
        // would have fired again.
        f.quadros(300);
        EXPECT_EQ(f.tocados("snd_Casinha_Bomba"), 1);
    }
}

TEST(PedraRolante, WakesForAPlayerOnItsRightHopsAndRollsAfterWallsStopIt) {
    FaseObjetos f;
    f.chao(kChao);
    auto* p = f.criar<game::Pedra_Rolante>(500, kChao - 71);
    // With no player in the level the stone must stay asleep.
    f.quadros(5);
    EXPECT_EQ(p->ativado, 0);
    f.jogador(0, 2400, kChao);
    f.quadro();
    EXPECT_EQ(p->ativado, 1);
    EXPECT_LT(p->vs, -15);
    // At 12 px a frame, 80 frames cover up to 960 px; asking only for x 900 leaves room for a
    // slower start.
    f.quadros(80);
    EXPECT_DOUBLE_EQ(p->hs, 12);
    EXPECT_GT(p->x, 900);
    EXPECT_NE(p->imagem_rotacao, 0);
}

// The hop is the stone's timeline: up at 20 in the frame it wakes, at 30 in the next, and then
// it falls as anything does.
TEST(PedraRolante, HopsByItsTimelineFromTheFrameItWakes) {
    FaseObjetos f;
    f.chao(kChao);
    auto* p = f.criar<game::Pedra_Rolante>(500, kChao - 71);
    f.quadro();
    f.jogador(0, 2400, kChao);
    f.quadro();
    ASSERT_EQ(p->ativado, 1);
    ASSERT_NE(p->timeline.timeline, nullptr);
    EXPECT_EQ(p->timeline.timeline->name, "tl_Pedra_Fase_9");
    // Exactly -20 means that gravity has not been added in the waking frame. The next frame sets
    // -30 and adds it once before the stone moves, hence a rise of more than 25 px.
    EXPECT_DOUBLE_EQ(p->vs, -20);
    const double y = p->y;
    f.quadro();
    EXPECT_DOUBLE_EQ(p->vs, -30 + p->aceleracao_gravidade);
    EXPECT_LT(p->y, y - 25);
    f.quadro();
    // Gravity adds up here with no new value written over it, which shows that the timeline has
    // let go of vs.
    EXPECT_DOUBLE_EQ(p->vs, -30 + 2 * p->aceleracao_gravidade);
    EXPECT_FALSE(p->timeline.running);
}

}  // namespace
