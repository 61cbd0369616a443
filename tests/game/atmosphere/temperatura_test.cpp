/*
 * Tests a cold room where players lose warmth each frame, regain it near a torch and turn into an
 * ice figure when it runs out. The fixture builds a flat room around a Temperatura instance and
 * stands players on its floor. Tests then set or read a player's temperatura across counted
 * frames, and also check the red power's exemption, the effects of freezing and the fading hint.
 */
#include "game/atmosphere/temperatura.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "game/enemies/congelado.hpp"
#include "game/enemies/derrota.hpp"
#include "game/level/fase_de_teste.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

constexpr double kChao = FaseDeTeste::kChaoY;
// A player's origin is this far above its feet, so kChao - kPes stands it on the floor.
constexpr double kPes = 45;
constexpr double kTochaX = 1000;  // its box: 980 to 1020 across, 100 px up from the floor

class Frio : public ::testing::Test {
  protected:
    void entrar(std::vector<engine::PlacedInstance> extras = {}) {
        // The controller goes ahead of the extras in the room's instance list.
        extras.insert(extras.begin(), colocar("Temperatura", 0, 0));
        t.adicionar_sala(t.sala_plana("rm_Fria", FaseDeTeste::kSalaTeste, std::move(extras)));
        t.world->enter_room("rm_Fria");
    }
    Jogador* jogador(double x, int power_up = -1) {
        return t.jogador(0, x, kChao - kPes, power_up);
    }
    FaseDeTeste t;
};

TEST_F(Frio, FromFullWarmthAPlayerFreezesAfter334FramesAwayFromTorches) {
    entrar();
    Jogador* j = jogador(400);
    t.quadros(333);
    ASSERT_EQ(t.jogadores().size(), 1u);
    // 333 steps of 0.3 leave 0.1, still above zero; the next step uses it up.
    EXPECT_NEAR(j->temperatura, 100 - 333 * 0.3, 1e-6);
    t.quadro();
    EXPECT_TRUE(t.jogadores().empty());
    EXPECT_EQ(t.world->count<Congelado>(), 1);
}

TEST_F(Frio, ThePlayerHoldingTheRedPowerNeverLosesWarmth) {
    entrar();
    Jogador* vermelho = jogador(400, Poder::Vermelho);
    // The second player is the control: the same 100 frames cost it 30.
    Jogador* azul = t.jogador(1, 700, kChao - kPes, Poder::Azul);
    t.quadros(100);
    EXPECT_EQ(vermelho->temperatura, 100);
    EXPECT_NEAR(azul->temperatura, 70, 1e-6);
}

struct Distancia {
    double x;      // the player's origin; the torch's box spans [980, 1020)
    double ganho;  // warmth after one frame from 50
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Distancia.
void PrintTo(const Distancia& d, std::ostream* os) {
    *os << "player at x " << d.x;
}

class Circulo : public Frio, public ::testing::WithParamInterface<Distancia> {};

// The player's 180-px circle warms it as soon as it touches the torch's shape.
TEST_P(Circulo, ATouchingCircleWarmsAndOneAPixelFurtherCools) {
    entrar({colocar("Tocha", kTochaX, kChao)});
    Jogador* j = jogador(GetParam().x);
    j->temperatura = 50;
    t.quadro();
    EXPECT_NEAR(j->temperatura, 50 + GetParam().ganho, 1e-6);
}

// Both edges of the box are tried from either side of the limit: at x 1199 the gap to 1020 is 179,
// inside the radius of 180, and at 1200 it is exactly 180, which no longer counts as touching.
INSTANTIATE_TEST_SUITE_P(Casos, Circulo,
                         ::testing::Values(Distancia{1020 + 179, 1}, Distancia{1020 + 180, -0.3},
                                           Distancia{980 - 179, 1}, Distancia{980 - 180, -0.3}));

TEST_F(Frio, WarmthStopsRisingAtAHundred) {
    entrar({colocar("Tocha", kTochaX, kChao)});
    Jogador* j = jogador(kTochaX);
    j->temperatura = 99.5;
    t.quadros(3);
    EXPECT_NEAR(j->temperatura, 100.5, 1e-6);  // one last step from below a hundred
    // Beside the torch the excess is neither added to nor cut back to 100.
    t.quadros(3);
    EXPECT_NEAR(j->temperatura, 100.5, 1e-6);
}

// The frozen figure keeps the player's look and facing and never thaws; the tumbling pictures
// of enemies stomped just before vanish with the player.
TEST_F(Frio, AFrozenPlayerLeavesAnIceFigureForGoodAndTakesTheDefeatedEffectsWithIt) {
    entrar({colocar("Teste_Inimigo", 2000, kChao - 20)});
    Jogador* j = jogador(400);
    j->image_xscale = -1;
    t.quadro();
    // Copied now because the player is gone once it freezes, and the figure is compared with it
    // afterwards.
    const engine::SpriteId aparencia = j->sprite_index;
    const double vidas = t.e().vidas[0][1];
    Derrotar(*t.primeiro("Teste_Inimigo"), Copia::Nada);
    ASSERT_EQ(t.world->count<Inimigo_Destruido>(), 1);
    // One frame's loss, so the very next frame freezes the player.
    j->temperatura = 0.3;
    t.quadro();
    EXPECT_TRUE(t.jogadores().empty());
    EXPECT_EQ(t.world->count<Inimigo_Destruido>(), 0);
    EXPECT_EQ(t.e().vidas[0][1], vidas - 1);
    Congelado* figura = t.world->first<Congelado>();
    ASSERT_NE(figura, nullptr);
    EXPECT_EQ(figura->x, 400);
    EXPECT_EQ(figura->sprite_index, aparencia);
    EXPECT_EQ(figura->image_xscale, -1);
    t.quadros(20 * 60);
    EXPECT_EQ(t.world->count<Congelado>(), 1);
}

TEST_F(Frio, TheKeepWarmMessageShowsSixSecondsThenFades) {
    entrar();
    auto* frio = static_cast<Temperatura*>(t.primeiro("Temperatura"));
    EXPECT_EQ(frio->texto, t.e().traducao[17]);
    t.quadros(6 * 60);
    EXPECT_TRUE(t.tela.shows(frio->texto));
    EXPECT_EQ(frio->alpha_texto, 1);
    // The fade takes 0.05 a frame: ten frames reach 0.5, and twenty reach 0, when the text is no
    // longer drawn.
    t.quadros(10);
    EXPECT_NEAR(frio->alpha_texto, 0.5, 1e-6);
    t.quadros(10);
    EXPECT_EQ(frio->alpha_texto, 0);
    EXPECT_FALSE(t.tela.shows(frio->texto));
}

}  // namespace
}  // namespace game
