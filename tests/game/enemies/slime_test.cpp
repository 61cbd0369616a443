/*
 * Checks how slimes hop, fall, get squashed and split, by running a small simulated world frame by
 * frame. Most tests lay a floor, create a slime resting on it, add a player and advance a counted
 * number of frames before reading the slime's fields. Stomps skip the movement: the player's speed
 * is set by hand and the contact function is called directly, so its sign alone separates landing
 * from rising.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/slime.hpp"
#include "game/enemies/slime_azul.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace {

using game::Jogador;
using game::Slime;
using game::Slime_Azul;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPes = 24;  // a slime's box below its origin

TEST(Slime, InViewItHopsAtTheNearestPlayerEveryTwoSeconds) {
    FaseObjetos f;
    f.chao(kChao);
    auto* s = f.criar<Slime>(1000, kChao - kPes);
    f.jogador(0, 700, kChao);
    // The timer runs out on frame 121, so after 120 frames the slime must not have moved at all.
    f.quadros(120);
    EXPECT_DOUBLE_EQ(s->x, 1000);
    f.quadro();
    EXPECT_EQ(s->pulo, 1);
    EXPECT_LT(s->x, 1000);
    EXPECT_DOUBLE_EQ(s->image_xscale, -1);
    f.quadros(60);
    EXPECT_EQ(s->pulo, 0);
    EXPECT_LT(s->x, 900);
}

TEST(Slime, OutsideTheViewItNeverStartsAHop) {
    FaseObjetos f;
    f.chao(kChao);
    auto* s = f.criar<Slime>(3000, kChao - kPes);
    f.jogador(0, 2800, kChao);
    f.quadros(300);
    EXPECT_DOUBLE_EQ(s->x, 3000);
    // -1 is a timer that is not running: the hop was not even scheduled, although the player is
    // only 200 pixels away.
    EXPECT_EQ(s->alarm[Slime::kTimerPulo], -1);
}

TEST(Slime, OnceInWaterItKeepsTheSlowFallAfterLeavingIt) {
    FaseObjetos f;
    f.chao(kChao);
    f.criar("Nadando", 3000, 200);
    auto* s = f.criar<Slime>(3000, 200);
    double mais_rapido = 0;
    for (int i = 0; i < 100; ++i) {
        f.quadro();
        mais_rapido = std::max(mais_rapido, s->vs);
    }
    EXPECT_EQ(s->nadando, 1);
    EXPECT_DOUBLE_EQ(mais_rapido, 10);
    EXPECT_DOUBLE_EQ(s->image_alpha, 0.5);
    EXPECT_DOUBLE_EQ(s->bbox().bottom, kChao);
}

TEST(Slime, AStompSquashesItForThreeSecondsWithoutHurtOrSecondSquash) {
    FaseObjetos f;
    f.chao(kChao);
    auto* s = f.criar<Slime>(3000, kChao - kPes);
    Jogador* j = f.jogador(0, 3000, kChao - 30, game::Poder::Vermelho);
    j->vs = 5;
    game::Contato_Jogador_Inimigo(*j, *s);
    EXPECT_FALSE(s->removed());
    EXPECT_EQ(s->sprite_index, f.world->sprite("spr_Slime_1_1"));
    EXPECT_EQ(s->alarm[Slime::kTimerEsmagado], 180);
    EXPECT_DOUBLE_EQ(j->vs, -12);
    j->vs = -5;  // rising into it is no hurt while it is squashed
    game::Contato_Jogador_Inimigo(*j, *s);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
    // One frame more than the 180 on the timer, so that it has surely fired.
    f.quadros(181);
    EXPECT_EQ(s->sprite_index, f.world->sprite("spr_Slime_1"));
    EXPECT_FALSE(s->esmagado());
}

TEST(SlimeAzul, AStompSplitsItIntoFourSmallOnesGuardedHalfASecond) {
    FaseObjetos f;
    f.chao(kChao);
    auto* s = f.criar<Slime_Azul>(3000, kChao - kPes);
    f.quadro();
    Jogador* j = f.jogador(0, 3000, kChao - 30, game::Poder::Vermelho);
    j->vs = 5;
    game::Contato_Jogador_Inimigo(*j, *s);
    EXPECT_TRUE(s->removed());
    // The checks below pair each small slime with a speed by its index, so they also rely on the
    // order this list comes in.
    auto pequenos = f.world->all_of<Slime_Azul>();
    ASSERT_EQ(pequenos.size(), 4u);
    const double velocidades[] = {-8, -3, 3, 8};
    for (int i = 0; i < 4; ++i) {
        Slime_Azul* p = pequenos[i];
        EXPECT_EQ(p->pai, 0);
        EXPECT_DOUBLE_EQ(p->image_xscale, 0.5);
        EXPECT_DOUBLE_EQ(p->image_yscale, 0.5);
        EXPECT_DOUBLE_EQ(p->hs, velocidades[i]);
        EXPECT_EQ(p->alarm[Slime::kTimerEsmagado], 30);
        const int pulo = p->alarm[Slime::kTimerPulo];
        // Allowed delays are 30, 42, 54 and so on up to 126, twelve frames apart; each leaves 6
        // when divided by 12.
        EXPECT_TRUE(pulo >= 30 && pulo <= 126 && pulo % 12 == 6) << pulo;
    }
    // Within the half second a touch does nothing; after it a stomp defeats a small one.
    Slime_Azul* p = pequenos[1];
    // Rising into an unguarded slime would hurt, so keeping the power-up shows that the guard
    // works.
    j->vs = -5;
    game::Contato_Jogador_Inimigo(*j, *p);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
    j->x = 300;  // out of their way while the guard runs out
    f.quadros(31);
    j->x = p->x;
    EXPECT_FALSE(p->esmagado());
    EXPECT_DOUBLE_EQ(std::fabs(p->image_xscale), 0.5);  // its turns keep its size
    j->y = p->bbox().bottom - 20 - 45;
    j->vs = 5;
    game::Contato_Jogador_Inimigo(*j, *p);
    EXPECT_TRUE(p->removed());
    auto corpos = f.world->all_of<game::Inimigo_Destruido>();
    ASSERT_EQ(corpos.size(), 1u);
    EXPECT_DOUBLE_EQ(std::fabs(corpos[0]->image_xscale), 0.5);
    // Four came from the split and one was defeated.
    EXPECT_EQ(f.quantos("Slime_Azul"), 3);
}

TEST(SlimeAzul, SquashedItKeepsItsSpeed) {
    FaseObjetos f;
    f.chao(kChao);
    auto* s = f.criar<Slime_Azul>(1000, kChao - kPes);
    f.jogador(0, 300, kChao);
    // Sixty frames outlast the five that are run, so the slime stays squashed throughout: 1000 - 5
    // * 8 = 960.
    s->set_timer(Slime::kTimerEsmagado, 60);
    s->hs = -8;
    s->friccao = 0;
    f.quadros(5);
    EXPECT_DOUBLE_EQ(s->x, 960);
}

}  // namespace
