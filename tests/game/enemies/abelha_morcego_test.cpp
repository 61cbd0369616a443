#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/enemies/abelha.hpp"
#include "game/enemies/morcego.hpp"
#include "game/enemies/projetil.hpp"
#include "game/enemies/projetil_aranha.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Abelha;
using game::Jogador;
using game::Morcego;
using game::Projetil;
using game::Projetil_Aranha;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

double rumo(const engine::Instance& i) {
    return std::atan2(-i.vspeed, i.hspeed) * 180 / M_PI;
}
double rumo_para(const engine::Instance& de, const engine::Instance& para) {
    return std::atan2(de.y - para.y, para.x - de.x) * 180 / M_PI;
}

// A player standing on a piece of floor of its own, with the red power so that a hurt shows.
Jogador* de_pe(FaseObjetos& f, double x, double chao) {
    f.solido(x - 100, chao, 200, 70);
    return f.jogador(0, x, chao, game::Poder::Vermelho);
}

struct Mira {
    double abelha_y;  // the player's feet are on row kChao
    double jogador_dx;
    double plataforma;  // the player stands on this row instead, when above 0
    bool pica;
};

class AbelhaMira : public ::testing::TestWithParam<Mira> {};

// The bee's sight: from 500 px left to 500 px right of it, from its own row down to 400 px
// below; the player's box has to reach into it.
TEST_P(AbelhaMira, StingsOnlyAPlayerBelowItWithin400Px) {
    const Mira& c = GetParam();
    FaseObjetos f;
    auto* b = f.criar<Abelha>(2000, c.abelha_y);
    de_pe(f, 2000 + c.jogador_dx, c.plataforma > 0 ? c.plataforma : kChao);
    f.world->view().area = {1000, 0, 1920, 1080};
    f.quadros(2);
    EXPECT_EQ(f.tocados("snd_Tiro_Abelha"), c.pica ? 1 : 0);
    EXPECT_EQ(f.quantos("Projetil"), c.pica ? 1 : 0);
    if (!c.pica) return;
    EXPECT_DOUBLE_EQ(b->hs, 0);  // it hovers while it stings
    EXPECT_EQ(b->image_xscale, c.jogador_dx < 0 ? -1 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbelhaMira,
    ::testing::Values(Mira{600, 100, 0, true},     // 355 px above the player's origin
                      Mira{620, -480, 0, true},    // the box's near edge 462 px to the side
                      Mira{620, 530, 0, false},    // the near edge 512 px to the side
                      Mira{505, 0, 0, false},      // the player's head 405 px below
                      Mira{900, 0, 500, false}));  // the player above it

TEST(Abelha, StingsAtMostOnceEveryThreeSeconds) {
    FaseObjetos f;
    f.criar<Abelha>(2000, 700);
    Jogador* j = de_pe(f, 2000, kChao);
    j->estrela = 1;  // brushes the stings off and stays where it is
    f.world->view().area = {1000, 0, 1920, 1080};
    f.quadro();
    EXPECT_EQ(f.tocados("snd_Tiro_Abelha"), 1);
    f.quadros(180);
    EXPECT_EQ(f.tocados("snd_Tiro_Abelha"), 1);
    f.quadros(2);
    EXPECT_EQ(f.tocados("snd_Tiro_Abelha"), 2);
}

TEST(Abelha, PatrolsTwoHundredPxEitherSideOfItsStart) {
    FaseObjetos f;
    auto* b = f.criar<Abelha>(2000, 500);
    f.world->view().area = {1000, 0, 1920, 1080};
    double menor = b->x, maior = b->x;
    for (int i = 0; i < 400; ++i) {
        f.quadro();
        menor = std::min(menor, b->x.get());
        maior = std::max(maior, b->x.get());
    }
    EXPECT_DOUBLE_EQ(menor, 1800 - 4);  // the turn comes at the step that reaches the end
    EXPECT_DOUBLE_EQ(maior, 2200 + 4);
}

TEST(Projetil, FliesStraightOnPastAPlayerWhoMoves) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 1500, kChao, game::Poder::Vermelho);
    f.world->view().area = {1000, 0, 1920, 1080};
    auto* p = f.criar<Projetil>(2000, 600);
    p->alvo.id = j->id();
    f.quadros(2);
    EXPECT_NEAR(p->speed(), 14, 1e-9);
    const double rumo0 = rumo(*p);
    EXPECT_NEAR(rumo0, rumo_para(*p, *j), 1e-6);
    j->x = 2400;
    f.quadros(20);
    EXPECT_NEAR(rumo(*p), rumo0, 1e-9);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
}

TEST(Projetil, HurtsThePlayerItHitsAndIsSpent) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 1500, kChao, game::Poder::Vermelho);
    auto* p = f.criar<Projetil>(1500, 700);
    p->alvo.id = j->id();
    const engine::InstanceId id = p->id();
    f.quadros(30);
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
}

TEST(Projetil, VanishesShortOfAWall) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1700, 0, 70, kChao);  // between the sting and its player
    Jogador* j = f.jogador(0, 1500, kChao, game::Poder::Vermelho);
    f.world->view().area = {1000, 0, 1920, 1080};
    auto* p = f.criar<Projetil>(2000, 955);
    p->alvo.id = j->id();
    const engine::InstanceId id = p->id();
    double x = p->x;
    for (int i = 0; i < 40 && !f.removido(id); ++i) {
        x = p->x;
        f.quadro();
    }
    EXPECT_TRUE(f.removido(id));
    EXPECT_GT(x, 1770);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
}

TEST(Projetil_Aranha, TurnsTowardItsPlayerEveryHalfSecond) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 1000, kChao, game::Poder::Vermelho);
    auto* w = f.criar<Projetil_Aranha>(2500, 400);
    w->alvo.id = j->id();
    f.quadro();
    EXPECT_NEAR(w->speed(), 7, 1e-9);
    EXPECT_NEAR(rumo(*w), rumo_para(*w, *j), 1e-6);
    const double rumo0 = rumo(*w);
    j->x = 3500;  // behind the web now
    f.quadros(29);
    EXPECT_NEAR(rumo(*w), rumo0, 1e-9);
    f.quadros(2);
    EXPECT_NEAR(rumo(*w), rumo_para(*w, *j), 1.5);
    EXPECT_NEAR(w->speed(), 7, 1e-9);
}

TEST(Projetil_Aranha, GoesAfterSevenSeconds) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 100, kChao);
    auto* w = f.criar<Projetil_Aranha>(3900, 100);
    w->alvo.id = j->id();
    const engine::InstanceId id = w->id();
    f.quadros(419);
    EXPECT_FALSE(f.removido(id));
    f.quadro();
    EXPECT_TRUE(f.removido(id));
}

TEST(Projetil_Aranha, AStarPlayerBouncesOffItUnhurt) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 1500, kChao, game::Poder::Vermelho);
    j->estrela = 1;
    auto* w = f.criar<Projetil_Aranha>(1500, 800);
    w->alvo.id = j->id();
    const engine::InstanceId id = w->id();
    for (int i = 0; i < 30 && !f.removido(id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
    EXPECT_LT(j->vs, 0);
}

struct Vigia {
    double dx, pes;  // the player's feet, from the bat's origin
    bool acorda;
};

class MorcegoVigia : public ::testing::TestWithParam<Vigia> {};

// The watched circle, 1500 px in radius, is centred 1080 px below the bat.
TEST_P(MorcegoVigia, WakesForAPlayerInItsCircle) {
    const Vigia& c = GetParam();
    FaseObjetos f;
    auto* m = f.criar<Morcego>(1000, 600);
    de_pe(f, 1000 + c.dx, 600 + c.pes);
    f.quadros(20);
    EXPECT_EQ(m->ativado, c.acorda ? 1 : 0);
    EXPECT_EQ(f.tocados("snd_Morcego"), c.acorda ? 1 : 0);
    EXPECT_EQ(m->sprite_index, f.world->sprite(c.acorda ? "spr_Morcego" : "spr_Morcego_Dormindo"));
}

INSTANTIATE_TEST_SUITE_P(Casos, MorcegoVigia,
                         ::testing::Values(Vigia{0, -410, true},   // just within 420 px above
                                           Vigia{0, -440, false},  // a little higher
                                           Vigia{300, -440, false},
                                           Vigia{1400, 1200, true},  // far below and aside
                                           Vigia{1400, 0, false}));  // as far aside, level

TEST(Morcego, WakesAQuarterSecondAfterItHearsAndHuntsItsPlayerReAimingEverySecond) {
    FaseObjetos f;
    auto* m = f.criar<Morcego>(1000, 600);
    Jogador* j = de_pe(f, 1500, 1400);
    f.quadro();
    EXPECT_EQ(f.tocados("snd_Morcego"), 1);
    f.quadros(14);
    EXPECT_EQ(m->ativado, 0);
    f.quadro();
    EXPECT_EQ(m->ativado, 1);
    f.quadro();
    EXPECT_NEAR(m->speed(), 6, 1e-9);
    EXPECT_NEAR(rumo(*m), rumo_para(*m, *j), 1e-6);
    EXPECT_EQ(m->image_xscale, 1);
    const double rumo0 = rumo(*m);
    f.solido(400, 1400, 200, 70);
    j->x = 500;
    f.quadros(59);
    EXPECT_NEAR(rumo(*m), rumo0, 1e-9);
    f.quadros(2);
    EXPECT_NEAR(rumo(*m), rumo_para(*m, *j), 1.5);
    EXPECT_EQ(m->image_xscale, -1);
}

}  // namespace
