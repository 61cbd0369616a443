/*
 * Checks what the player and the bubble draw, using a canvas that records each sprite with its
 * position, scale, angle, tint and alpha. The tests write the fields that drawing reads and call
 * on_draw directly, with no frame in between that could change them. The order of the records
 * matters: the player comes before its gun, and the bubble before the character inside.
 */
#include <gtest/gtest.h>

#include "fase_teste.hpp"
#include "support/recording_canvas.hpp"

namespace {

using game::Jogador;
using playertest::FaseTeste;

struct Desenho : testing::Test {
    FaseTeste f;
    Jogador* j = nullptr;
    testsupport::RecordingCanvas tela;
    void SetUp() override {
        j = f.jogador(0, 500, 500);
        f.quadro();
    }
    void desenhar() {
        // The canvas keeps adding to its list, so without this the counts would include earlier
        // draws.
        tela.sprites.clear();
        j->on_draw(tela);
    }
};

TEST_F(Desenho, TheCurrentAnimationRotatedOnTheSlopeTintedAndSeeThroughInWater) {
    j->angulo_morro = 45;
    j->image_xscale = -1;
    j->cor = engine::kBlack;  // the light power
    j->image_alpha = 0.5;
    desenhar();
    ASSERT_EQ(tela.sprites.size(), 1u);
    const auto& s = tela.sprites[0];
    EXPECT_EQ(s.sprite, j->sprite_index);
    EXPECT_EQ(s.x, 500);
    EXPECT_EQ(s.xscale, -1);
    EXPECT_EQ(s.angle, 45);
    EXPECT_EQ(s.tint, engine::kBlack);
    EXPECT_EQ(s.alpha, 0.5);
}

TEST_F(Desenho, TheRayGunShowsOnlyWithRedOrBluePowerWhileTheLockRuns) {
    struct Caso {
        int power_up;
        bool trava;
        bool arma;
    };
    for (Caso c : {Caso{1, true, true}, Caso{2, true, true}, Caso{1, false, false},
                   Caso{0, true, false}, Caso{4, true, false}, Caso{-1, true, false}}) {
        j->power_up = c.power_up;
        // 10 stands for any running lock and -1 for a stopped one; the gun needs both the lock and
        // power 1 or 2.
        j->alarm[game::TimerJogador::Trava] = c.trava ? 10 : -1;
        desenhar();
        EXPECT_EQ(tela.sprites.size(), c.arma ? 2u : 1u) << c.power_up << c.trava;
    }
}

TEST_F(Desenho, TheRayGunSitsBesideTheHandAndTurnsWithTheSlope) {
    struct Caso {
        double facing, angulo;
        double dx, dy;
    };
    j->power_up = game::Poder::Azul;
    j->set_timer(game::TimerJogador::Trava, 10);
    for (Caso c :
         {Caso{1, 0, 35, 5}, Caso{-1, 0, -35, 5}, Caso{1, 45, 35, -25}, Caso{-1, -45, -35, 30}}) {
        j->image_xscale = c.facing;
        j->angulo_morro = c.angulo;
        desenhar();
        ASSERT_EQ(tela.sprites.size(), 2u);
        const auto& arma = tela.sprites[1];
        EXPECT_EQ(arma.sprite, f.world->sprite("spr_Arma_Raios"));
        EXPECT_EQ(arma.x, 500 + c.dx);
        // Read from the player because this fixture lays no floor, so the frame in SetUp may have
        // moved it.
        EXPECT_EQ(arma.y, j->y + c.dy);
        EXPECT_EQ(arma.xscale, c.facing);
        EXPECT_EQ(arma.angle, c.angulo);
        EXPECT_EQ(arma.tint, engine::kWhite);
        EXPECT_EQ(arma.alpha, 1);
    }
}

TEST(DesenhoBolha, TheCharacterInsideFacesTheNearestPlayerAndSquashesWithTheBubble) {
    FaseTeste f;
    f.e().personagem_selecionado = {0, 2, 0, 0};
    f.jogador(0, 200, 500);
    game::Bolha* b = game::criar_bolha(*f.world, 1, 500, 500);
    testsupport::RecordingCanvas tela;
    struct Caso {
        double frame, achatamento;
    };
    // The squash applies to the height alone: frame 1 gives 0.5 * 0.93 = 0.465. Frame 0 comes
    // again at the end to show that the factor does not build up from one draw to the next.
    for (Caso c : {Caso{0, 1}, Caso{1, 0.93}, Caso{2, 0.95}, Caso{3, 0.95}, Caso{0, 1}}) {
        b->image_index = c.frame;
        tela.sprites.clear();
        b->on_draw(tela);
        ASSERT_EQ(tela.sprites.size(), 2u);
        EXPECT_EQ(tela.sprites[0].sprite, f.world->sprite("spr_Bolha_2"));
        const auto& dentro = tela.sprites[1];
        EXPECT_EQ(dentro.sprite, f.world->sprite("spr_Jogador3_Parado"));
        EXPECT_EQ(dentro.xscale, -0.5);  // the player is to the left
        EXPECT_NEAR(dentro.yscale, 0.5 * c.achatamento, 1e-9) << c.frame;
    }
}

}  // namespace
