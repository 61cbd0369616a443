/*
 * Runs crystals and the extra-life sign frame by frame in a small test world, and compares
 * positions, speeds, particles and player state with exact numbers. Tests create an object,
 * advance the world with quadro or quadros, then read the object's fields, so a count one frame
 * off fails them. Two horizontal speeds appear: hs, which the slide and the star use, and hspeed,
 * the engine's own drift. Pick-ups are tested once through contact in a frame, and otherwise by
 * calling Pegar_Cristal directly.
 */
#include <gtest/gtest.h>

#include "game/objects/efeitos.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/dano.hpp"
#include "game/powerups/cristais.hpp"
#include "game/powerups/ganhou_vida.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

// Y grows downwards, so a height above this floor is subtracted from it.
constexpr double kChao = 1000;

class Deslize : public ::testing::TestWithParam<std::pair<double, double>> {};

// The slide moves by hs and then loses 1 per frame, so 10 gives 10 + 9 + ... + 1 = 55 px and 18
// gives 18 * 19 / 2 = 171 px. Thirty frames outlast the longest slide, and a negative speed
// mirrors it.
TEST_P(Deslize, AReleasedCrystalSlidesToAStop) {
    auto [hs, distancia] = GetParam();
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Verde>(1000, 500);
    c->hs = hs;
    f.quadros(30);
    EXPECT_DOUBLE_EQ(c->x, 1000 + distancia);
    EXPECT_DOUBLE_EQ(c->hs, 0);
}

INSTANTIATE_TEST_SUITE_P(Cristais, Deslize,
                         ::testing::Values(std::pair{0.0, 0.0}, std::pair{10.0, 55.0},
                                           std::pair{-10.0, -55.0}, std::pair{18.0, 171.0}));

// The first step of 18 px fits in the 20 px gap, but the second of 17 does not. The crystal has to
// close the remaining 2 px, touch the wall and lose its speed, instead of stopping short or
// entering the wall.
TEST(Cristal, AWallStopsTheSlideAtOnce) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Vermelho>(1000, 500);
    f.solido(1052 + 20, 300, 70, 400);  // 20 px beyond the crystal's box
    c->hs = 18;
    f.quadros(30);
    EXPECT_DOUBLE_EQ(c->bbox().right, 1072);
    EXPECT_DOUBLE_EQ(c->hs, 0);
}

TEST(Cristal, TheRedCrystalRisesAndThenBobs) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Vermelho>(1000, 500);
    f.quadros(59);
    // 59 frames at 4 px each bring it from 500 up to 264.
    EXPECT_DOUBLE_EQ(c->y, 500 - 4 * 59);
    f.quadro();  // the first turn, after a second
    EXPECT_DOUBLE_EQ(c->vspeed, 2);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(c->vspeed, -2);
}

// The first bob goes up here (-2), while the red crystal, which has already risen, first turns
// down (+2).
TEST(Cristal, TheGreenCrystalWaitsASecondThenBobs) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Verde>(1000, 500);
    f.quadros(59);
    EXPECT_DOUBLE_EQ(c->y, 500);
    f.quadro();
    EXPECT_DOUBLE_EQ(c->vspeed, -2);
}

// How a floating crystal bobs: the frame of its first turn, its speed after it, and whether a
// turn also ends any sideways drift the engine gives it.
struct Bobbing {
    // Serves both as the type to create and as the name of the test case.
    const char* tipo;
    int primeira_virada;
    // Signed: positive is downwards. The turn 60 frames later negates it.
    double velocidade;
    bool para_ao_virar;
};

class Balanco : public ::testing::TestWithParam<Bobbing> {};

TEST_P(Balanco, EachTurnFlipsTheBobAndOnlyTheLightStopsItsDrift) {
    const Bobbing c = GetParam();
    FaseObjetos f;
    engine::Instance* cristal = f.criar(c.tipo, 1000, 700);
    // Set on hspeed and not on hs, so friction does not eat it: it still has to be 3 in the frame
    // before the turn.
    cristal->hspeed = 3;
    f.quadros(c.primeira_virada - 1);
    EXPECT_DOUBLE_EQ(cristal->hspeed, 3);
    f.quadro();
    EXPECT_DOUBLE_EQ(cristal->vspeed, c.velocidade);
    EXPECT_DOUBLE_EQ(cristal->hspeed, c.para_ao_virar ? 0 : 3);
    // Taken after the turn, so the last check covers just the next 60 frames: 180 px of drift, or
    // none for the light crystal.
    const double x = cristal->x;
    f.quadros(60);
    EXPECT_DOUBLE_EQ(cristal->vspeed, -c.velocidade);
    EXPECT_DOUBLE_EQ(cristal->x, c.para_ao_virar ? x : x + 3 * 60);
}

INSTANTIATE_TEST_SUITE_P(Cristais, Balanco,
                         ::testing::Values(Bobbing{"Cristal_Vermelho", 60, 2, false},
                                           Bobbing{"Cristal_Azul", 60, 2, false},
                                           Bobbing{"Cristal_Amarelo", 90, 2, false},
                                           Bobbing{"Cristal_Iluminacao", 90, 4, true}),
                         [](const auto& i) { return std::string(i.param.tipo); });

// The turn clears hspeed but must not touch hs. If it cleared both, the slide would end short of
// the full 55 px that a speed of 10 gives.
TEST(Cristal, TheLightCrystalsTurnLeavesItsOwnSlideAlone) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Iluminacao>(1000, 700);
    f.quadros(89);
    c->hs = 10;
    f.quadro();  // the turn, in the same frame as the first pixel of the slide
    f.quadros(30);
    EXPECT_DOUBLE_EQ(c->x, 1055);
}

// A floating crystal's trail: the frame its first particle comes (0: none), its colour stops,
// and the directions its particles leave in.
struct Rastro {
    const char* tipo;
    // Name under which the particle type is looked up in the world's particle system.
    const char* efeito;
    int primeiro;
    std::vector<engine::Color> cores;
    double direcao_min, direcao_max;
};

class Rastros : public ::testing::TestWithParam<Rastro> {
  protected:
    FaseObjetos f;
    // Gives 0 while no Efeitos instance exists, as there is no particle system to ask before that.
    // Counting by type keeps other effects out of the result.
    int contar(const Rastro& r) {
        const game::Efeitos* e = f.world->first<game::Efeitos>();
        if (!e) return 0;
        const int tipo = f.world->particles().type_named(r.efeito).id;
        return f.world->particles().particle_count(e->sistema, tipo);
    }
};

// Particles live at least 20 frames, so in the 16 frames after the first all are still there.
TEST_P(Rastros, OneParticleEveryOtherFrameFromItsStart) {
    const Rastro r = GetParam();
    f.criar(r.tipo, 1000, 700);
    // With a start of 1 this runs no frame at all, so the next check shows that creation alone
    // emits nothing.
    f.quadros(r.primeiro - 1);
    EXPECT_EQ(f.world->first<game::Efeitos>(), nullptr);
    f.quadro();
    EXPECT_EQ(contar(r), 1);
    f.quadros(16);
    // The first particle plus one for every second of the 16 frames: 1 + 8 = 9.
    EXPECT_EQ(contar(r), 9);
    const engine::ParticleType& t =
        f.world->particles().type(f.world->particles().type_named(r.efeito).id);
    EXPECT_EQ(t.colors, r.cores);
    // The row gives outer bounds; the type's own range may be narrower.
    EXPECT_GE(t.direction.min, r.direcao_min);
    EXPECT_LE(t.direction.max, r.direcao_max);
}

using engine::Color;
const Color kVermelho = Color::hex(0xFF0000), kLaranja = Color::hex(0xFFA040),
            kAzul = Color::hex(0x0000FF), kAmarelo = Color::hex(0xFFFF00);

// Up is 90 degrees; down and to the left lie between 180 and 270.
INSTANTIATE_TEST_SUITE_P(
    Cristais, Rastros,
    ::testing::Values(
        Rastro{"Cristal_Vermelho",
               "rastro_cristal_vermelho",
               31,
               {kVermelho, kLaranja, kVermelho},
               45,
               135},
        Rastro{"Cristal_Azul", "rastro_cristal_azul", 31, {kAzul, engine::kWhite, kAzul}, 0, 360},
        Rastro{"Cristal_Amarelo",
               "rastro_cristal_amarelo",
               1,
               {kAmarelo, engine::kWhite, kAmarelo},
               180,
               270},
        Rastro{"Cristal_Iluminacao", "rastro_cristal_luz", 1, {engine::kWhite}, 180, 270}),
    [](const auto& i) { return std::string(i.param.tipo); });

// The table lets blue particles leave anywhere from 0 to 360 degrees, so their rise has to come
// from gravity pointing to 90. Frame 31 is the one in which the first of them appears.
TEST(Cristal, TheBlueTrailDriftsUpward) {
    FaseObjetos f;
    f.criar<game::Cristal_Azul>(1000, 700);
    f.quadros(31);
    const engine::ParticleType& t =
        f.world->particles().type(f.world->particles().type_named("rastro_cristal_azul").id);
    EXPECT_GT(t.gravity, 0);
    EXPECT_DOUBLE_EQ(t.gravity_direction, 90);
}

// Efeitos comes into being with a trail's first particle, so its absence after 120 frames, far
// beyond the latest start of 31, means nothing was emitted.
TEST(Cristal, TheGreenCrystalLeavesNoTrail) {
    FaseObjetos f;
    f.criar<game::Cristal_Verde>(1000, 700);
    f.quadros(120);
    EXPECT_EQ(f.world->first<game::Efeitos>(), nullptr);
}

TEST(Cristal, TakingTheRedCrystalGivesFireAndItsTint) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao);
    // The id is kept in place of the pointer because the crystal is removed during the next frame.
    const engine::InstanceId c = f.criar<game::Cristal_Vermelho>(1000, kChao - 45)->id();
    f.quadro();
    EXPECT_TRUE(f.removido(c));
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
    EXPECT_EQ(j->cor, (engine::Color{241, 165, 115}));
    EXPECT_EQ(f.tocados("snd_Power_Up"), 1);
}

// Each pick-up replaces both power and tint, whatever the player held before.
TEST(Cristal, TheLastCrystalTakenWins) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao, game::Poder::Vermelho);
    game::Pegar_Cristal(*j, game::Cristal::Verde);
    EXPECT_EQ(j->power_up, game::Poder::Verde);
    EXPECT_EQ(j->cor, (engine::Color{171, 225, 147}));
    game::Pegar_Cristal(*j, game::Cristal::Iluminacao);
    EXPECT_EQ(j->power_up, game::Poder::Luz);
    EXPECT_EQ(j->cor, engine::kBlack);
}

TEST(Cristal, TheStarLeavesThePowerAndLastsFifteenSeconds) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao, game::Poder::Azul);
    // Copied before the pick-up, to show that the star leaves the tint as it was.
    const engine::Color cor = j->cor;
    game::Pegar_Cristal(*j, game::Cristal::Estrela);
    EXPECT_EQ(j->estrela, 1);
    // Counted in frames, 60 to the second: 900.
    EXPECT_EQ(j->alarm[game::TimerJogador::Estrela], 15 * 60);
    EXPECT_EQ(j->power_up, game::Poder::Azul);
    EXPECT_EQ(j->cor, cor);
}

TEST(Cristal, AHitTakesThePowerInsteadOfTheLife) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao);
    game::Pegar_Cristal(*j, game::Cristal::Amarelo);
    // Needed just as the source of the hit that Jogador_Atingido takes.
    engine::Instance* alguem = f.criar("Inimigo_Destruido", 900, kChao - 45);
    game::Jogador_Atingido(*j, *alguem);
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    // Losing the power also brings back the character's own colour.
    EXPECT_EQ(j->cor, j->cor_personagem);
    EXPECT_FALSE(f.removido(j->id()));
}

TEST(CristalEstrela, RunsRightBouncingAndTurnsBeforeAWall) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1500, kChao - 300, 70, 300);
    auto* c = f.criar<game::Cristal_Estrela>(1000, kChao - 100);
    EXPECT_DOUBLE_EQ(c->hs, 7);
    EXPECT_DOUBLE_EQ(c->vs, -10);
    bool quicou = false;
    double mais_a_direita = 0;
    // At 7 px a frame, 200 frames cover 1400 px of travel, more than enough to reach the wall and
    // turn back.
    for (int i = 0; i < 200; ++i) {
        f.quadro();
        // Sampled after each frame and remembered, since the bounce speed shows only briefly.
        quicou |= c->vs == -12;
        mais_a_direita = std::max(mais_a_direita, c->bbox().right);
    }
    EXPECT_TRUE(quicou);
    EXPECT_LT(mais_a_direita, 1500);
    // Together with the check above, the right edge's furthest point must lie between 1485 and
    // 1500: close to the wall, never at it.
    EXPECT_GT(mais_a_direita, 1500 - 15);
    // The absolute value, since the star may be heading either way by now.
    EXPECT_DOUBLE_EQ(std::fabs(c->hs), 7);
    EXPECT_LE(c->bbox().bottom, kChao);
}

// It rises 1 px per frame. From 0.9 at frame 120 the alpha drops 0.1 per frame, reaches 0 at frame
// 129 with the object still there, and frame 130 removes it. Tenths are not exact in binary, hence
// the tolerance.
TEST(GanhouVida, RisesAndFadesAway) {
    FaseObjetos f;
    auto* g = f.criar<game::Ganhou_Vida>(1000, 500);
    const engine::InstanceId g_id = g->id();
    EXPECT_EQ(f.tocados("snd_Vida"), 1);
    f.quadros(120);
    EXPECT_DOUBLE_EQ(g->y, 380);
    EXPECT_NEAR(g->image_alpha, 0.9, 1e-9);
    f.quadros(9);
    EXPECT_NEAR(g->image_alpha, 0, 1e-9);
    EXPECT_FALSE(f.removido(g_id));
    f.quadro();
    EXPECT_TRUE(f.removido(g_id));
}

}  // namespace
