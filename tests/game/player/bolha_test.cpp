/*
 * Runs a small level frame by frame and checks the bubble that stands in for a player who is out.
 * The first tests follow a rescue: the catch by another player, the growth of the bubble and the
 * player's return. The rest cover duplicate bubbles, the limits of the view, drift and the dashes
 * toward a player. The rescue tests share one timeline counted from the bubble's creation: caught
 * in frame 121, full size after 131, popped in 132. A change to the delay or to the growth shifts
 * all their frame counts together.
 */
#include <gtest/gtest.h>

#include "fase_teste.hpp"

namespace {

using game::Bolha;
using game::Jogador;
using playertest::FaseTeste;

// Player 0 standing at (500, 455), and a bubble for slot 1 on top of it.
struct Resgate : testing::Test {
    FaseTeste f;
    Jogador* salvador = nullptr;
    Bolha* bolha = nullptr;
    // Kept beside the pointer because a rescue destroys the bubble: from then on the tests look it
    // up by id and expect null instead of reading through bolha.
    engine::InstanceId id_bolha = 0;
    void SetUp() override {
        // Choices count from 0 and sprite names from 1, so the 3 for slot 1 comes back as
        // spr_Jogador4_Parado.
        f.e().personagem_selecionado = {0, 3, 0, 0};
        f.solido(0, 500, f.chao);
        salvador = f.jogador(0, 500, 500);
        f.quadro();
        // 455 is the rescuer's own y, the floor at 500 less the 45 pixels below the origin, so the
        // two overlap from the start and only the delay holds back the catch.
        bolha = game::criar_bolha(*f.world, 1, 500, 455);
        id_bolha = bolha->id();
        // Holding the bubble's jump keeps it from dashing away.
        f.apertar(playertest::tecla::Pulo2);
    }
    Jogador* resgatado() {
        for (Jogador* j : f.world->all_of<Jogador>())
            if (j->jogador == 1) return j;
        return nullptr;
    }
};

TEST_F(Resgate, TheBubbleCannotBeCaughtForTwoSeconds) {
    f.quadros(120);
    EXPECT_EQ(bolha->ativado, 0);
    f.quadro();
    EXPECT_EQ(bolha->ativado, 1);
    EXPECT_EQ(bolha->salvador.id, salvador->id());
}

TEST_F(Resgate, BringsThePlayerBackAtTheRescuersSide) {
    f.quadros(121);
    ASSERT_EQ(bolha->ativado, 1);
    salvador->x = 600;  // the caught bubble follows its rescuer while it grows
    f.quadros(10);
    f.soltar(playertest::tecla::Pulo2);  // the rescued player would hop with it held
    EXPECT_EQ(bolha->x, 600);
    EXPECT_NEAR(bolha->image_xscale, 1, 1e-9);
    EXPECT_EQ(resgatado(), nullptr);
    f.quadro();
    EXPECT_EQ(f.world->get(id_bolha), nullptr);
    EXPECT_EQ(f.tocados("snd_Destruir_Bolha"), 1);
    Jogador* j = resgatado();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->salvador.id, salvador->id());
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_NE(j->alarm[game::TimerJogador::Imune], -1);
    // A new player shows slot 0's character until it has run a frame, so its own sprite is checked
    // one frame after the rescue.
    f.quadro();
    EXPECT_EQ(j->sprite_parado, f.world->sprite("spr_Jogador4_Parado"));
    f.quadros(90);
    EXPECT_EQ(j->x, 600);
    EXPECT_EQ(j->y, salvador->y);
}

TEST_F(Resgate, ThreeFramesAfterTheRescueTheBottomsAreLinedUp) {
    f.quadros(132);
    Jogador* j = resgatado();
    ASSERT_NE(j, nullptr);
    // Both held still, so that only the line-up moves the rescued player.
    auto segurar = [&] {
        salvador->set_timer(game::TimerJogador::Congelado, 1);
        j->set_timer(game::TimerJogador::Congelado, 1);
    };
    segurar();
    // The half pixel makes sure that the line-up also removes a fraction, not just whole steps.
    j->y -= 30.5;
    for (int k = 0; k < 3; ++k) {
        segurar();
        f.quadro();
    }
    EXPECT_EQ(j->bbox().bottom, salvador->bbox().bottom);
}

TEST_F(Resgate, ARescueWhileTheRescuerSwimsStartsSwimming) {
    // Stops one frame short of the pop, so that the swimming flag set next is already there when
    // the player is brought back.
    f.quadros(131);
    salvador->nadando = 1;
    f.quadro();
    Jogador* j = resgatado();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->nadando, 1);
    EXPECT_EQ(j->image_alpha, 0.5);
}

TEST_F(Resgate, ARescuerWhoIsGoneBringsNobodyBack) {
    // Four frames after the catch, so the rescuer vanishes while the bubble grows; the 20 frames
    // that follow run well past the usual pop in frame 132.
    f.quadros(125);
    salvador->destroy();
    f.quadros(20);
    EXPECT_EQ(f.world->get(id_bolha), nullptr);
    EXPECT_EQ(resgatado(), nullptr);
}

TEST(Bolha, ASecondBubbleForTheSameSlotAndOneWhosePlayerIsStillInGoAway) {
    FaseTeste f;
    game::criar_bolha(*f.world, 2, 500, 500);
    f.quadro();
    game::criar_bolha(*f.world, 2, 600, 500);
    f.jogador(3, 800, 500);
    game::criar_bolha(*f.world, 3, 700, 500);
    f.quadro();
    ASSERT_EQ(f.world->count<Bolha>(), 1);
    EXPECT_EQ(f.world->first<Bolha>()->x, 500);
}

TEST(Bolha, StaysInsideTheInnerNineTenthsOfTheView) {
    FaseTeste f;
    Bolha* b = game::criar_bolha(*f.world, 0, -300, 5000);
    b->hs = -5;
    b->vs = 5;
    f.quadro();
    // The limits are 0.1 * 1920 = 192 on the left and 0.9 * 1080 = 972 at the bottom. The speed
    // into each limit is cleared too.
    EXPECT_EQ(b->x, 192);
    EXPECT_EQ(b->y, 972);
    EXPECT_EQ(b->hs, 0);
    EXPECT_EQ(b->vs, 0);
}

TEST(Bolha, DriftSlowsByATenthAFrame) {
    FaseTeste f;
    Bolha* b = game::criar_bolha(*f.world, 0, 500, 500);
    b->hs = 0.25;
    f.quadro();
    EXPECT_EQ(b->x, 500.25);
    // The loss is a fixed 0.1, not a share of the speed: 0.25, 0.15, 0.05, then exactly 0 rather
    // than -0.05.
    EXPECT_NEAR(b->hs, 0.15, 1e-9);
    f.quadros(2);
    EXPECT_EQ(b->hs, 0);
}

// The frames in which the bubble set off toward the player; the player does not catch it.
std::vector<int> impulsos(FaseTeste& f, Bolha* b, int quadros,
                          const std::function<void(int)>& controle = {}) {
    std::vector<int> out;
    for (int k = 1; k <= quadros; ++k) {
        // Renewed before each frame so that it never runs out; a catch would end the series of
        // dashes.
        b->alarm[game::TimerBolha::Intocavel] = 1000;
        if (controle) controle(k);
        const double antes = b->speed();
        f.quadro();
        // Slowing down and small drift stay below this margin of 1, so only the burst of a dash is
        // recorded.
        if (b->speed() > antes + 1) out.push_back(k);
    }
    return out;
}

TEST(Bolha, LeftAloneItDashesTowardTheNearestPlayerOnceASecond) {
    FaseTeste f;
    f.solido(0, 800, f.chao);
    f.jogador(0, 900, 800);
    Bolha* b = game::criar_bolha(*f.world, 1, 300, 300);
    EXPECT_EQ(impulsos(f, b, 200), (std::vector<int>{61, 122, 183}));
    EXPECT_GT(b->x, 300);
    EXPECT_GT(b->y, 300);
}

TEST(Bolha, HoldingJumpBringsTheDashForwardThenHoldsTheNextBack) {
    FaseTeste f;
    f.solido(0, 800, f.chao);
    f.jogador(0, 900, 800);
    Bolha* b = game::criar_bolha(*f.world, 1, 300, 300);
    auto segurar_depois_de_10 = [&](int k) {
        if (k == 11) f.apertar(playertest::tecla::Pulo2);
    };
    // Held from frame 11, the button brings the dash to 41, 30 frames later instead of at 61, and
    // no other follows up to frame 200.
    EXPECT_EQ(impulsos(f, b, 200, segurar_depois_de_10), (std::vector<int>{41}));
}

TEST(Bolha, TappingJumpDashesAboutEveryHalfSecond) {
    FaseTeste f;
    f.solido(0, 800, f.chao);
    f.jogador(0, 900, 800);
    Bolha* b = game::criar_bolha(*f.world, 1, 300, 300);
    auto tocar = [&](int k) {
        // Pressed before even frames and released before odd ones, which gives a fresh press every
        // second frame.
        if (k % 2 == 0) f.apertar(playertest::tecla::Pulo2);
        if (k % 2 == 1) f.soltar(playertest::tecla::Pulo2);
    };
    const std::vector<int> feitos = impulsos(f, b, 200, tocar);
    ASSERT_GE(feitos.size(), 5u);
    for (std::size_t i = 1; i < feitos.size(); ++i) {
        EXPECT_GE(feitos[i] - feitos[i - 1], 31);
        EXPECT_LE(feitos[i] - feitos[i - 1], 34);
    }
}

}  // namespace
