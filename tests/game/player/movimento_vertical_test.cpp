/*
 * Checks vertical movement one rule at a time: rounding, gravity, speed limits, landing, one-way
 * platforms, jumps and the way out of solids. Most tests set speed or position by hand and call a
 * single movement function, so the result is one exact step; the others run whole frames, where
 * the creature's `controle` acts after the movement and shows only in the next frame. y grows
 * downwards, and a creature standing on row 500 has y 455.
 */
#include <gtest/gtest.h>

#include "sala_teste.hpp"

namespace {

using playertest::SalaTeste;
using playertest::Teste_Criatura;

TEST(Movimento, RoundsTheFallToTheNearestWholePixel) {
    struct Caso {
        double vs, dy;
    };
    // Halves round away from zero: 2.5 falls 3 and -2.5 rises 3, while 0.4 doesn't move at all.
    // Gravity then adds 1 to the unrounded speed, so 1.6 becomes 2.6.
    for (Caso caso : {Caso{1.6, 2}, Caso{1.4, 1}, Caso{2.5, 3}, Caso{-2.5, -3}, Caso{0.4, 0}}) {
        SalaTeste sala;
        Teste_Criatura* c = sala.criatura(100, 500);
        c->vs = caso.vs;
        game::Movimento_Vertical(*c);
        EXPECT_EQ(c->y, 455 + caso.dy) << caso.vs;
        EXPECT_DOUBLE_EQ(c->vs, caso.vs + 1) << caso.vs;
    }
}

TEST(Movimento, FallSpeedIsCappedAtFiftyAndTenInWater) {
    for (int nadando : {0, 1}) {
        SalaTeste sala;
        Teste_Criatura* c = sala.criatura(100, 0);
        c->nadando = nadando;
        double maior = 0;
        // The room is empty, so nothing stops the fall. Gaining 1 a frame, the speed reaches
        // either limit well within 120 frames.
        for (int f = 0; f < 120; ++f) {
            const double y0 = c->y;
            sala.quadros(1);
            maior = std::max(maior, c->y - y0);
            EXPECT_LE(c->vs, nadando ? 10 : 50);
        }
        EXPECT_EQ(maior, nadando ? 10 : 50);
        EXPECT_EQ(c->vs, nadando ? 10 : 50);
    }
}

TEST(Movimento, ClimbingTakesNoGravityAndUpwardSpeedIsNotLimited) {
    SalaTeste sala;
    Teste_Criatura* c = sala.criatura(100, 500);
    c->escalando = 1;
    c->vs = 0;
    game::Movimento_Vertical(*c);
    EXPECT_EQ(c->vs, 0);
    c->escalando = 0;
    // Beyond the falling limit of 50 on purpose: all 80 pixels are moved, then gravity leaves -79.
    c->vs = -80;
    game::Movimento_Vertical(*c);
    EXPECT_EQ(c->y, 455 - 80);
    EXPECT_EQ(c->vs, -79);
}

TEST(Movimento, LandingEndsTheJumpButABumpOfTheHeadDoesNot) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    sala.solido(0, 300, sala.chao);  // a ceiling 200 px above the floor
    Teste_Criatura* c = sala.criatura(100, 500);
    c->pulo = 1;
    c->vs = -150;
    game::Movimento_Vertical(*c);
    // The ceiling piece is 32 px tall from row 300, so the head stops at 332, well short of the
    // 150 px asked for.
    EXPECT_EQ(c->y - playertest::kAcimaOrigem, 332);  // head against the ceiling
    EXPECT_EQ(c->vs, 1);                              // stopped, then gravity
    EXPECT_EQ(c->pulo, 1);
    c->vs = 150;
    game::Movimento_Vertical(*c);
    EXPECT_EQ(c->y, 455);
    EXPECT_EQ(c->pulo, 0);
}

TEST(Movimento, WalkingOffAnEdgeIsInTheAirOnceTheFallPassesTwo) {
    SalaTeste sala;
    Teste_Criatura* c = sala.criatura(100, 500);
    std::vector<int> pulo;
    for (int f = 0; f < 4; ++f) {
        sala.quadros(1);
        pulo.push_back(c->pulo);
    }
    // The limit lies above 2 because a resting creature also shows a vs of 1, and must not count
    // as being in the air.
    EXPECT_EQ(pulo, (std::vector<int>{0, 0, 1, 1}));  // vs 1, 2, 3, 4
}

TEST(Movimento, AStompTurnsTheRestOfTheFallUpward) {
    SalaTeste sala;
    Teste_Criatura* c = sala.criatura(100, 500);
    c->vs = 10;
    c->gancho_vertical = [](Teste_Criatura& self) {
        if (self.passos_verticais == 3) self.vs = -12;
    };
    game::Movimento_Vertical(*c);
    EXPECT_EQ(c->passos_verticais, 10);
    // The hook runs before each pixel. Two go down, the third pass turns the speed round, and the
    // remaining 8 of the 10 passes go up; the new speed of 12 doesn't add passes. Gravity then
    // makes -12 into -11.
    EXPECT_EQ(c->y, 455 + 2 - 8);
    EXPECT_EQ(c->vs, -11);
}

// A one-way platform 128 px wide whose top row is 380, over a floor at 500.
struct Plataforma : testing::Test {
    SalaTeste sala;
    Teste_Criatura* c = nullptr;
    void SetUp() override {
        sala.solido(0, 500, sala.chao);
        sala.peca("Teste_Plataforma", 40, 380, sala.faixa);
        c = sala.criatura(100, 500);
    }
    // Runs until the creature rests; the rows its feet stood on.
    double repousar(int max_frames = 200) {
        for (int f = 0; f < max_frames; ++f) {
            sala.quadros(1);
            // Both are needed: vs is also low around the top of a jump, when pulo is still 1. If
            // the creature never rests, the loop ends at max_frames and the row reached is
            // returned.
            if (c->pulo == 0 && c->vs <= 1) break;
        }
        return c->y + playertest::kAbaixoOrigem;
    }
};

TEST_F(Plataforma, AJumpFromBelowPassesItAndLandsOnTop) {
    c->controle = [](Teste_Criatura& self) {
        // Given in a single frame. Rising 19, 18, 17 and so on lifts the feet 190 px, from 500 to
        // 310, which clears the platform at 380.
        if (self.world().frame() == 1) game::Pular(self, game::kPularSalto, 19);
    };
    sala.quadros(3);
    EXPECT_LT(c->y, 455);
    EXPECT_EQ(repousar(), 380);
    EXPECT_EQ(c->pulo, 0);
    sala.quadros(30);
    EXPECT_EQ(c->y + playertest::kAbaixoOrigem, 380);  // it holds
}

TEST_F(Plataforma, FallingOntoItFromAboveStops) {
    c->y = 100;
    // Without this `repousar` would stop after its first frame, when pulo would still be 0 and vs
    // only 1.
    c->pulo = 1;
    EXPECT_EQ(repousar(), 380);
}

TEST_F(Plataforma, ADropOpensTheWindowAndFallsThrough) {
    c->y = 380 - playertest::kAbaixoOrigem;
    sala.quadros(2);
    ASSERT_EQ(c->y, 335);
    ASSERT_FALSE(game::janela_aberta(*c));
    // The call sets the speed and opens the window but moves nothing; the first pixel is taken by
    // the next frame.
    game::Pular(*c, game::kPularDescida, 1);
    EXPECT_TRUE(game::janela_aberta(*c));
    EXPECT_EQ(c->vs, 1);
    EXPECT_EQ(c->pulo, 1);
    sala.quadros(1);
    EXPECT_EQ(c->y, 336);  // into the platform in the next frame
    EXPECT_EQ(repousar(), 500);
}

TEST_F(Plataforma, WithTheWindowShutItHoldsLikeGround) {
    c->y = 380 - playertest::kAbaixoOrigem;
    // Would carry it 5 px into the platform; instead it is stopped, and gravity leaves 1.
    c->vs = 5;
    game::Movimento_Vertical(*c);
    EXPECT_EQ(c->y, 335);
    EXPECT_EQ(c->vs, 1);
}

TEST(Movimento, ADropIsRefusedInTheAirUnlessSwimming) {
    SalaTeste sala;
    Teste_Criatura* c = sala.criatura(100, 500);
    c->pulo = 1;
    // Refused in the air: vs keeps its 0. Once nadando is set the same state lets both the jump
    // and the drop through.
    game::Pular(*c, game::kPularSalto, 19);
    EXPECT_EQ(c->vs, 0);
    c->nadando = 1;
    c->abaixado = 1;
    game::Pular(*c, game::kPularSalto, 8);
    EXPECT_EQ(c->vs, -8);
    game::Pular(*c, game::kPularDescida, 1);
    EXPECT_EQ(c->vs, 1);
    EXPECT_EQ(c->abaixado, 0);
}

TEST(Movimento, OutOfASolidAtTenPixelsAFrame) {
    SalaTeste sala;
    sala.solido(0, 500, sala.chao);
    Teste_Criatura* c = sala.criatura(100, 515);  // 15 px into the floor
    game::Sair_Solido(*c);
    // 15 px deep: the first call lifts 10, the second the remaining 5, and the third finds it free
    // and leaves it there.
    EXPECT_EQ(c->y, 470 - 10);
    game::Sair_Solido(*c);
    EXPECT_EQ(c->y, 455);
    game::Sair_Solido(*c);
    EXPECT_EQ(c->y, 455);
}

TEST(Movimento, InsideTheViewIsStrict) {
    SalaTeste sala;
    engine::Instance* i = sala.world->create<Teste_Criatura>(0, 0);
    struct Caso {
        double x, y;
        int dentro;
    };
    // Both edges are outside: 0 and 1920 fail, 1 and 1919.5 pass, and likewise for 0 and 1080 down
    // the screen.
    for (Caso caso : {Caso{0, 500, 0}, Caso{1, 500, 1}, Caso{1920, 500, 0}, Caso{1919.5, 500, 1},
                      Caso{500, 0, 0}, Caso{500, 1080, 0}, Caso{500, 1079, 1}, Caso{-5, 500, 0}}) {
        i->x = caso.x;
        i->y = caso.y;
        EXPECT_EQ(game::Dentro_View(*i), caso.dentro) << caso.x << "," << caso.y;
    }
}

}  // namespace
