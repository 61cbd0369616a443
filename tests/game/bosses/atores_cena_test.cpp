#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/bosses/chefao_cena.hpp"
#include "game/bosses/jogador_cena2.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/objects/pulador.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

// rm_Teste's floor, from its left wall to the pool.
constexpr double kChao = 980;
constexpr double kMolaX = 250;  // on the flat floor between the left wall and the hill

struct SalaDeTeste : testsupport::RealGame {
    SalaDeTeste() {
        jogo.estado.jogador = {0, 0, 0, 0};
        world->enter_room("rm_Teste");
        quadro();
    }
};

// The boss comes down where it appears and makes off up and to the right: only a character
// under it is caught.
struct Captura {
    const char* nome;
    double dx;  // the boss's x from the character's
    bool pego;
};

std::ostream& operator<<(std::ostream& os, const Captura& c) {
    return os << c.nome;
}

class CapturaDaCena : public ::testing::TestWithParam<Captura> {};

TEST_P(CapturaDaCena, OnlyACharacterTheBossComesDownOnIsCarriedOff) {
    SalaDeTeste t;
    auto* levado = t.world->create<Jogador_Levado_Cena>(200, kChao - 45);
    auto* chefao = t.world->create<Chefao_Cena>(200 + GetParam().dx, kChao - 400);
    bool pego = false;
    for (int f = 0; f < 260; ++f) {
        t.quadro();
        pego = pego || chefao->objeto.id == levado->id();
    }
    EXPECT_EQ(pego, GetParam().pego);
    if (GetParam().pego) {
        EXPECT_NEAR(levado->x, chefao->x, 1e-9);
        EXPECT_NEAR(levado->y, chefao->bbox().bottom, 1e-9);
        EXPECT_LT(levado->y, kChao - 200);
    } else {
        EXPECT_EQ(chefao->objeto.id, engine::kNoInstance);
        EXPECT_NEAR(levado->y, kChao - 45, 1);  // still standing where it was
    }
}

INSTANTIATE_TEST_SUITE_P(AtoresDaCena, CapturaDaCena,
                         ::testing::Values(Captura{"Above", 0, true},
                                           Captura{"OverItsShoulder", 60, true},
                                           Captura{"ToItsRight", 200, false},
                                           Captura{"FarToItsLeft", -500, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(AtoresDaCena, TheBossArrivesWithItsTeleportSoundAndHoldsNoOne) {
    SalaDeTeste t;
    auto* chefao = t.world->create<Chefao_Cena>(700, 300);
    EXPECT_EQ(t.tocados("snd_Teleporte_Chefao"), 1);
    EXPECT_EQ(chefao->objeto.id, engine::kNoInstance);
    EXPECT_NEAR(chefao->image_speed, 0.3, 1e-9);
    EXPECT_TRUE(chefao->timeline.running);
}

// The third hero on a spring: a fall faster than 2 px a frame onto a spring at rest throws it
// up at 20 px a frame; a run across it, or a fall on a spring still pressed, does not.
struct Mola {
    const char* nome;
    double dx, altura, hs;  // where the hero starts from the spring, its feet over the floor
    int quadro_da_mola;
    bool arremessa;
};

std::ostream& operator<<(std::ostream& os, const Mola& m) {
    return os << m.nome;
}

class MolaDaCena : public ::testing::TestWithParam<Mola> {};

TEST_P(MolaDaCena, TheThirdHeroBouncesOnASpringAtRestWhenFallingFast) {
    const Mola& m = GetParam();
    SalaDeTeste t;
    auto* mola = t.world->create<Pulador>(kMolaX, kChao);
    mola->image_index = m.quadro_da_mola;
    auto* heroi = t.world->create<Jogador_Cena2>(kMolaX + m.dx, kChao - m.altura - 45);
    heroi->hs = m.hs;
    heroi->friccao = 0;
    double mais_rapido_para_cima = 0;
    for (int f = 0; f < 40; ++f) {
        t.quadro();
        mais_rapido_para_cima = std::min(mais_rapido_para_cima, heroi->vs);
    }
    if (m.arremessa) {
        EXPECT_EQ(t.tocados("snd_Pulador"), 1);
        EXPECT_LE(mais_rapido_para_cima, -19);
        EXPECT_GT(mais_rapido_para_cima, -21);
    } else {
        EXPECT_EQ(t.tocados("snd_Pulador"), 0);
        EXPECT_GE(mais_rapido_para_cima, 0);
        EXPECT_NEAR(heroi->bbox().bottom, kChao, 1);  // on the floor, through the spring
    }
}

INSTANTIATE_TEST_SUITE_P(AtoresDaCena, MolaDaCena,
                         ::testing::Values(Mola{"FallingFast", 0, 230, 0, 0, true},
                                           Mola{"RunningAcross", -150, 0, 5, 0, false},
                                           Mola{"StillPressed", 0, 230, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(AtoresDaCena, TheSpringPressedByTheThirdHeroRestsAfterAQuarterSecond) {
    SalaDeTeste t;
    auto* mola = t.world->create<Pulador>(kMolaX, kChao);
    t.world->create<Jogador_Cena2>(kMolaX, kChao - 275);
    int f = 0;
    while (f < 60 && mola->image_index == 0) {
        t.quadro();
        ++f;
    }
    ASSERT_EQ(mola->image_index, 1);
    t.quadros(14);
    EXPECT_EQ(mola->image_index, 1);
    t.quadro();
    EXPECT_EQ(mola->image_index, 0);
}

}  // namespace
}  // namespace game
