#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/bosses/chefao1_destruido.hpp"
#include "game/bosses/chefao_1.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/mosca2.hpp"
#include "game/objects/cherry.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace {

using game::Chefao1_Destruido;
using game::Chefao_1;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr int kEntrada = 240;
constexpr int kPiscar = 240;

// A player with the red power, so that a hurt shows as the power lost.
Jogador* jogador_com_escudo(FaseObjetos& f, double x) {
    return f.jogador(0, x, kChao, game::Poder::Vermelho);
}

bool ferido(const Jogador& j) {
    return j.power_up == game::Poder::Nenhum;
}

// The boss come down and patrolling, with a player nothing touches while the test waits.
Chefao_1* chefe_patrulhando(FaseObjetos& f, Jogador*& j, double x_jogador = 300) {
    f.chao(kChao);
    j = jogador_com_escudo(f, x_jogador);
    j->visible = false;
    auto* b = f.criar<Chefao_1>(960, 100);
    f.quadros(kEntrada + 3);  // the players' last hold has run out
    return b;
}

// The player dropping onto the boss from just above it.
void pisar(Jogador& j, Chefao_1& b) {
    j.visible = true;
    j.x = b.x;
    j.y = b.bbox().top - testsupport::kAbaixoOrigem + 5;
    j.vs = 5;
    game::Contato_Jogador_Inimigo(j, b);
}

std::vector<game::Cherry*> cerejas(FaseObjetos& f) {
    return f.world->all_of<game::Cherry>();
}

TEST(Chefao1, ComesDownAPixelAFrameWhileThePlayersAreHeldThenKeepsThatHeight) {
    FaseObjetos f;
    f.chao(kChao);
    Jogador* j = f.jogador(0, 300, kChao);
    auto* b = f.criar<Chefao_1>(960, 100);
    EXPECT_DOUBLE_EQ(b->image_xscale, -2);
    EXPECT_DOUBLE_EQ(b->image_yscale, 2);
    EXPECT_EQ(b->vida, 4);
    EXPECT_EQ(b->cherry, 0);
    EXPECT_DOUBLE_EQ(b->xfinal, 1920);
    EXPECT_DOUBLE_EQ(b->yfinal, 1080);
    for (int q = 1; q < kEntrada; ++q) {
        f.quadro();
        ASSERT_FALSE(j->timer_parado(game::TimerJogador::Congelado)) << q;
        ASSERT_DOUBLE_EQ(b->y, 100 + q) << q;
        ASSERT_DOUBLE_EQ(b->x, 960) << q;
    }
    f.quadros(3);
    EXPECT_DOUBLE_EQ(b->_yinicial, 100 + kEntrada);
    EXPECT_DOUBLE_EQ(b->vspeed, 0);
    EXPECT_TRUE(j->timer_parado(game::TimerJogador::Congelado));
    EXPECT_NEAR(std::fabs(b->hspeed), 10, 1e-9);  // patrolling at once
    EXPECT_DOUBLE_EQ(b->y, b->_yinicial);
}

TEST(Chefao1, PatrolsBetweenATenthOfTheViewFromEitherEdgeFacingItsWay) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    const engine::Rect& v = f.world->view().area;
    double menor = b->bbox().left, maior = b->bbox().right;
    for (int q = 0; q < 235; ++q) {
        f.quadro();
        menor = std::min(menor, b->bbox().left);
        maior = std::max(maior, b->bbox().right);
        ASSERT_DOUBLE_EQ(b->image_xscale, b->hspeed > 0 ? 2 : -2) << q;
        ASSERT_DOUBLE_EQ(b->y, b->_yinicial) << q;
    }
    EXPECT_GT(maior, v.x + 0.9 * v.w);
    EXPECT_LE(maior, v.x + 0.9 * v.w + 10);
    EXPECT_LT(menor, v.x + 0.1 * v.w);
    EXPECT_GE(menor, v.x + 0.1 * v.w - 10);
}

// Four seconds of patrol, half a second still just below its height, then straight at the
// player's feet at 25 px a frame, and up again at 10.
TEST(Chefao1, DivesAtTheFeetThePlayerHadWhenAimedEvenIfThePlayerMoves) {
    FaseObjetos f;
    f.solido(1500, 700, 140, 70);  // where the player goes once aimed at
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j, 600);
    int q = 0;
    while (b->speed() < 20 && q < 400) {
        f.quadro();
        ++q;
    }
    ASSERT_NEAR(b->speed(), 25, 1e-9);
    EXPECT_NEAR(q + 3, 4 * 60 + 30, 1);  // counted from the end of the entrance
    const double pes = j->bbox().bottom;
    EXPECT_DOUBLE_EQ(b->xfinal, j->x);
    EXPECT_DOUBLE_EQ(b->yfinal, pes);
    const double rumo = b->direction();
    j->x = 1570;
    j->y = 700 - testsupport::kAbaixoOrigem;
    double mais_baixo = b->y;
    for (int k = 0; k < 60; ++k) {
        f.quadro();
        mais_baixo = std::max(mais_baixo, b->y.get());
        if (b->vspeed > 0) {
            ASSERT_NEAR(b->direction(), rumo, 1e-9) << k;
        }
    }
    EXPECT_DOUBLE_EQ(mais_baixo, pes);
    EXPECT_DOUBLE_EQ(b->hspeed, 0);
    EXPECT_DOUBLE_EQ(b->vspeed, -10);
}

TEST(Chefao1, EachDiveGoesForOnePlayerChosenAtRandomAmongThemAll) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j, 400);
    Jogador* outro = f.jogador(1, 1500, kChao);
    outro->visible = false;
    int mergulhos = 0, no_primeiro = 0;
    bool mergulhando = false;
    for (int q = 0; q < 8 * 360; ++q) {
        f.quadro();
        const bool agora = b->vspeed > 0;
        if (agora && !mergulhando) {
            ++mergulhos;
            const Jogador* alvo = b->alvo.id == j->id() ? j : outro;
            ASSERT_TRUE(b->alvo.id == j->id() || b->alvo.id == outro->id());
            EXPECT_DOUBLE_EQ(b->xfinal, alvo->x);
            EXPECT_DOUBLE_EQ(b->yfinal, alvo->bbox().bottom);
            no_primeiro += alvo == j;
        }
        mergulhando = agora;
    }
    EXPECT_GE(mergulhos, 7);
    EXPECT_GT(no_primeiro, 0);
    EXPECT_LT(no_primeiro, mergulhos);
}

// The entrance ends still, so the first patrol starts without a fly; every climb back from a
// dive lets one loose where the boss stops.
TEST(Chefao1, NoFlyAfterTheEntranceOneForEachReturnFromADive) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    int voltas = 0;
    bool subindo = false;
    for (int q = 0; q < 4 * 360 && voltas < 3; ++q) {
        f.quadro();
        if (subindo && b->vspeed == 0) {
            ++voltas;
            std::vector<game::Mosca2*> agora = f.world->all_of<game::Mosca2>();
            ASSERT_EQ(int(agora.size()), voltas);
            EXPECT_NEAR(agora.back()->y, b->_yinicial, 10);
        }
        subindo = b->vspeed < 0;
        if (voltas == 0) {
            ASSERT_EQ(f.quantos("Mosca2"), 0) << q;
        }
    }
    EXPECT_EQ(voltas, 3);
}

// Each stomp flashes it for four seconds, in which nothing touches either side; the first
// three leave cherries 0, 1 and 2 where the boss was, the fourth ends it.
TEST(Chefao1, FourStompsEndItTheFirstThreeDroppingCherriesZeroOneTwo) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    const engine::InstanceId id = b->id();
    for (int golpe = 0; golpe < 3; ++golpe) {
        const double bx = b->x, by = b->y;
        pisar(*j, *b);
        EXPECT_FALSE(ferido(*j)) << golpe;
        EXPECT_DOUBLE_EQ(j->vs, -12) << golpe;
        EXPECT_EQ(b->vida, 3 - golpe);
        EXPECT_EQ(b->cherry, golpe + 1);
        std::vector<game::Cherry*> c = cerejas(f);
        ASSERT_EQ(int(c.size()), golpe + 1);
        EXPECT_EQ(c.back()->numero, golpe);
        EXPECT_DOUBLE_EQ(c.back()->x, bx);
        EXPECT_DOUBLE_EQ(c.back()->y, by);
        // Touched again while it flashes: nothing for either.
        pisar(*j, *b);
        EXPECT_EQ(b->vida, 3 - golpe);
        j->vs = -5;
        game::Contato_Jogador_Inimigo(*j, *b);
        EXPECT_FALSE(ferido(*j));
        EXPECT_EQ(int(cerejas(f).size()), golpe + 1);
        j->visible = false;
        j->x = 100;  // off the cherry
        f.quadros(kPiscar + 1);
        ASSERT_EQ(b->alarm[Chefao_1::kTimerPiscar], -1);
    }
    const double bx = b->x, by = b->y;
    pisar(*j, *b);
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(int(cerejas(f).size()), 3);
    std::vector<Chefao1_Destruido*> fim = f.world->all_of<Chefao1_Destruido>();
    ASSERT_EQ(fim.size(), 1u);
    EXPECT_DOUBLE_EQ(fim[0]->x, bx);
    EXPECT_DOUBLE_EQ(fim[0]->y, by);
    EXPECT_EQ(fim[0]->sprite_index, f.world->sprite("spr_Chefao_1"));
    EXPECT_DOUBLE_EQ(std::fabs(fim[0]->image_xscale), 2);
    EXPECT_DOUBLE_EQ(fim[0]->image_yscale, 2);
}

TEST(Chefao1, FlashesBlackOnEvenFramesRedOnOddAndIsWhiteOnceTheFlashEnds) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    pisar(*j, *b);
    j->visible = false;
    j->x = 100;
    int vistos = 0;
    while (b->alarm[Chefao_1::kTimerPiscar] != -1) {
        f.quadro();
        const int resta = b->alarm[Chefao_1::kTimerPiscar];
        if (resta <= 1) continue;
        ++vistos;
        ASSERT_EQ(b->image_blend, engine::Color::hex(resta % 2 == 0 ? 0x000000 : 0xFF0000))
            << resta;
    }
    EXPECT_GT(vistos, kPiscar - 5);
    EXPECT_EQ(b->image_blend, engine::kWhite);
}

// The stomp's bounce carries the boss's own vertical speed: diving at 25 it lifts the player.
TEST(Chefao1, TheStompTakesTheBossesVerticalSpeedOffThePlayersHeight) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    b->vspeed = 12;
    j->visible = true;
    j->x = b->x;
    const double y = b->bbox().top - testsupport::kAbaixoOrigem + 5;
    j->y = y;
    j->vs = 5;
    game::Contato_Jogador_Inimigo(*j, *b);
    EXPECT_DOUBLE_EQ(j->y, y - 12);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
}

struct Toque {
    const char* nome;
    bool estrela, escorregando, segurado;
    double vs;
    bool acerta;
};

class ToqueNoChefe : public ::testing::TestWithParam<Toque> {};

// Touching it from the side, feet below its bottom: only a star, a slide or a cutscene's hold
// hurts it; anything else hurts the player.
TEST_P(ToqueNoChefe, FromTheSide) {
    const Toque& t = GetParam();
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    j->visible = true;
    j->x = b->bbox().right - 5;
    j->y = b->bbox().bottom - 20;
    j->vs = t.vs;
    j->estrela = t.estrela;
    if (t.escorregando) j->sprite_index = j->sprite_escorregando;
    if (t.segurado) j->set_timer(game::TimerJogador::Congelado, 1);
    game::Contato_Jogador_Inimigo(*j, *b);
    EXPECT_EQ(b->vida, t.acerta ? 3 : 4);
    EXPECT_EQ(int(cerejas(f).size()), t.acerta ? 1 : 0);
    EXPECT_EQ(ferido(*j), !t.acerta);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ToqueNoChefe,
                         ::testing::Values(Toque{"Estrela", true, false, false, 0, true},
                                           Toque{"Escorregando", false, true, false, 0, true},
                                           Toque{"Segurado", false, false, true, -5, true},
                                           Toque{"Parado", false, false, false, 0, false},
                                           Toque{"Subindo", false, false, false, -5, false},
                                           // falling, but the feet are below its bottom
                                           Toque{"Caindo", false, false, false, 5, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Chefao1, ItsDefeatSendsEveryFlyTumblingOff) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    f.criar<game::Mosca2>(500, 500)->image_xscale = -1;
    f.criar<game::Mosca2>(1500, 500);
    // A fly that has dashed far off sleeps out of the view's region.
    f.world->deactivate(engine::type<game::Mosca2>());
    ASSERT_EQ(f.quantos("Mosca2"), 0);
    b->vida = 1;
    pisar(*j, *b);
    f.world->activate(engine::type<game::Mosca2>());
    EXPECT_EQ(f.quantos("Mosca2"), 0);
    std::vector<game::Inimigo_Destruido*> corpos = f.world->all_of<game::Inimigo_Destruido>();
    ASSERT_EQ(corpos.size(), 2u);
    EXPECT_EQ(corpos[0]->sprite_index, f.world->sprite("spr_Mosca2"));
    EXPECT_DOUBLE_EQ(corpos[0]->image_xscale, -1);
    EXPECT_DOUBLE_EQ(corpos[1]->image_xscale, 1);
}

// Fire and ice alike break on it and leave it as it was.
TEST(Chefao1, FireAndIceBallsVanishOnItWithoutHarm) {
    for (int frame : {0, 1}) {
        FaseObjetos f;
        Jogador* j;
        Chefao_1* b = chefe_patrulhando(f, j);
        b->hspeed = 0;
        b->set_timer(Chefao_1::kTimerPatrulha, 100);
        engine::Instance* bola = game::criar_tiro(*f.world, b->x - 150, b->y, j->id(), 12, frame);
        ASSERT_NE(bola, nullptr);
        const engine::InstanceId id = bola->id();
        for (int q = 0; q < 30 && !f.removido(id); ++q) f.quadro();
        EXPECT_TRUE(f.removido(id)) << frame;
        EXPECT_EQ(b->vida, 4) << frame;
        EXPECT_FALSE(b->removed()) << frame;
        EXPECT_EQ(f.quantos("Congelado"), 0) << frame;
        EXPECT_TRUE(cerejas(f).empty()) << frame;
    }
}

TEST(Chefao1, WithNoPlayerLeftItWaitsWhereItIs) {
    FaseObjetos f;
    Jogador* j;
    Chefao_1* b = chefe_patrulhando(f, j);
    j->destroy();
    f.quadros(4 * 60 + 40);
    EXPECT_DOUBLE_EQ(b->speed(), 0);
    EXPECT_DOUBLE_EQ(b->y, b->_yinicial + 1);
}

}  // namespace
