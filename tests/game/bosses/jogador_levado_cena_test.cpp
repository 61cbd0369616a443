#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "arena_chefe.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/bosses/projetil_chefao_4.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/view.hpp"

namespace {

using game::Jogador;
using game::Jogador_Levado_Cena;
using game::Projetil_Chefao_4;
using game::bossestest::ArenaChefe;

constexpr double kChao = ArenaChefe::kChao, kPes = ArenaChefe::kPes;
constexpr const char* kSalaDaCena = "rm_Fase_Mushroom_12";
constexpr const char* kCena = "tl_PlayerLevado_Mushtoom_12";
const engine::Color kVermelho = engine::Color::hex(0xFF0000);

// The captured character standing on the arena's floor at x. In the scene's level the room
// gives it the scene's timeline, and the level's boss has taken the music from the level
// controller.
Jogador_Levado_Cena* levado(ArenaChefe& t, double x) {
    auto* c = t.world->create<Jogador_Levado_Cena>(x, kChao - kPes);
    if (t.world->room().name == kSalaDaCena) {
        engine::timeline_give(*c, *t.world->timelines().find(kCena));
        game::controle_fase(*t.world)->historia = 1;
    }
    return c;
}

struct Distancia {
    const char* nome;
    double dx;
    bool foge;
};

class LevadoFoge : public ::testing::TestWithParam<Distancia> {};

// In any level: a player within 200 pixels sends it running right at 8 px a frame, on and on,
// until a wall stops it; farther off, it stands.
TEST_P(LevadoFoge, RunsOffRightAtEightPixelsAFrameOnceAPlayerIsWithin200) {
    ArenaChefe t({}, "rm_Arena_Chefe", 4000);
    auto* c = levado(t, 1000);
    const double x0 = c->x;
    t.de_pe(0, x0 + GetParam().dx);
    for (int f = 1; f <= 40; ++f) {
        t.quadro();
        if (!GetParam().foge) {
            ASSERT_EQ(c->x, x0) << f;
            continue;
        }
        // The frame it sees the player it turns and sets off; it moves from the next.
        ASSERT_EQ(c->x, x0 + 8 * (f - 1)) << f;
        ASSERT_EQ(c->hs, 8);
        ASSERT_EQ(c->image_xscale, 1);
        ASSERT_EQ(c->sprite_index, t.world->sprite("spr_Jogador_Levado_Andando"));
    }
    EXPECT_NE(t.world->view().follow, c->id()) << "only the scene's level gives it the camera";
}

INSTANTIATE_TEST_SUITE_P(Casos, LevadoFoge,
                         ::testing::Values(Distancia{"TouchingFromTheRight", 30, true},
                                           Distancia{"At150OnTheLeft", -150, true},
                                           Distancia{"Exactly200", -200, true},
                                           Distancia{"At201", -201, false},
                                           Distancia{"At400OnTheRight", 400, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Levado, RunningOffItStopsAgainstAWall) {
    ArenaChefe t({testsupport::colocar("Bloqueio_Reto", 1400, kChao - 140, {}, 1, 2)});
    auto* c = levado(t, 1000);
    t.de_pe(0, 900);
    t.quadros(120);
    EXPECT_EQ(c->bbox().right, 1400);
    EXPECT_EQ(c->bbox().bottom, kChao);
}

// The scene's level: nothing happens while every player is farther than 800 pixels.
TEST(LevadoCena, FartherThan800PixelsTheSceneWaits) {
    ArenaChefe t({}, kSalaDaCena);
    auto* c = levado(t, 1500);
    Jogador* j = t.de_pe(0, 1500 - 805);
    t.quadros(60);
    EXPECT_FALSE(c->timeline.running);
    EXPECT_EQ(c->timeline.position, 0);
    EXPECT_NE(t.world->view().follow, c->id());
    EXPECT_EQ(j->alarm[game::TimerJogador::Congelado], -1);
}

// Within 800 pixels the camera goes to it and the scene runs; from the frame of its first
// moment the player stands still for 140 frames, its key held all the while, and walks then.
TEST(LevadoCena, ThePlayersAreHeldForTheScenesFirst140Frames) {
    ArenaChefe t({}, kSalaDaCena);
    auto* c = levado(t, 1500);
    t.world->audio().music_play(4, true);
    Jogador* j = t.de_pe(0, 1500 - 700);
    t.apertar(game::tecla(t.e(), 1, game::Botao::Esquerda));
    const double x0 = j->x;
    int primeiro_momento = -1, primeiro_passo = -1;
    for (int f = 1; f <= 200 && primeiro_passo < 0; ++f) {
        t.quadro();
        if (primeiro_momento < 0 && !t.world->audio().music_playing()) primeiro_momento = f;
        if (j->x != x0) primeiro_passo = f;
        if (f == 1) {
            EXPECT_TRUE(c->timeline.running);
            EXPECT_EQ(t.world->view().follow, c->id());
        }
    }
    ASSERT_EQ(primeiro_momento, 2);
    // Held through frames 2 to 141; the speed its controls set in frame 142 moves it in 143.
    EXPECT_EQ(primeiro_passo, primeiro_momento + 140 + 1);
}

// After its scene it no longer takes the camera: what gives the camera back to the players
// keeps it given, even with a player right by the character.
TEST(LevadoCena, AfterItsSceneTheCameraStaysWithWhoeverTookItBack) {
    ArenaChefe t({}, kSalaDaCena);
    auto* c = levado(t, 1000);
    Jogador* j = t.de_pe(0, 1000 - 700, game::Poder::Vermelho);
    j->estrela = 1;  // the shot does not hurt it
    t.quadros(5);
    ASSERT_EQ(t.world->view().follow, c->id());
    t.quadros(200);
    ASSERT_FALSE(c->timeline.running);
    EXPECT_EQ(t.world->view().follow, c->id()) << "kept until something takes it";
    const engine::InstanceId camera = t.world->first<game::View>()->id();
    t.world->view().follow = camera;
    j->x = c->x - 300;
    t.quadros(60);
    EXPECT_EQ(t.world->view().follow, camera);
    EXPECT_EQ(j->alarm[game::TimerJogador::Congelado], -1);
}

struct Alvo {
    const char* nome;
    double x0, y0, x1, y1;  // the two players' feet
    int mais_perto;
};

class LevadoTiro : public ::testing::TestWithParam<Alvo> {};

// The shot leaves at 20 px a frame toward the player nearest as it is thrown, and flies on
// that way whatever the players do after: it hurts the one it meets and goes on.
TEST_P(LevadoTiro, TheFireShotFliesAtThePlayerNearestWhenThrown) {
    const Alvo& a = GetParam();
    ArenaChefe t({}, kSalaDaCena);
    auto* c = levado(t, 1000);
    Jogador* js[] = {t.de_pe(0, a.x0, game::Poder::Vermelho),
                     t.de_pe(1, a.x1, game::Poder::Vermelho)};
    js[0]->y = a.y0 - kPes;
    js[1]->y = a.y1 - kPes;
    Projetil_Chefao_4* tiro = nullptr;
    for (int f = 0; f < 200 && !tiro; ++f) {
        t.quadro();
        tiro = t.world->first<Projetil_Chefao_4>();
    }
    ASSERT_NE(tiro, nullptr);
    EXPECT_EQ(t.tocados("snd_Bola_Fogo"), 1);
    EXPECT_EQ(c->sprite_index, t.world->sprite("spr_Jogador_Levado_Atingido"));
    // Thrown from where the character stands, it has made its first step already.
    EXPECT_NEAR(tiro->x - tiro->hspeed, c->x, 1e-9);
    EXPECT_NEAR(tiro->y - tiro->vspeed, c->y, 1e-9);
    Jogador* alvo = js[a.mais_perto];
    Jogador* outro = js[1 - a.mais_perto];
    const double dx = alvo->x - c->x, dy = alvo->y - c->y;
    EXPECT_NEAR(tiro->speed(), 20, 1e-9);
    EXPECT_NEAR(tiro->hspeed, 20 * dx / std::hypot(dx, dy), 1e-9);
    EXPECT_NEAR(tiro->vspeed, 20 * dy / std::hypot(dx, dy), 1e-9);
    const double hs = tiro->hspeed, vs = tiro->vspeed;
    const engine::InstanceId id = tiro->id();
    for (int f = 0; f < 60; ++f) t.quadro();
    EXPECT_EQ(alvo->power_up, game::Poder::Nenhum) << "hurt by the shot";
    EXPECT_EQ(outro->power_up, game::Poder::Vermelho);
    ASSERT_NE(t.world->get(id), nullptr) << "it flies on";
    EXPECT_EQ(tiro->hspeed, hs);
    EXPECT_EQ(tiro->vspeed, vs);
}

INSTANTIATE_TEST_SUITE_P(Casos, LevadoTiro,
                         ::testing::Values(Alvo{"NearerOnTheLeft", 1700, kChao, 400, kChao, 1},
                                           Alvo{"NearerOnTheRight", 300, kChao, 1500, kChao, 1},
                                           Alvo{"FirstPlayerNearer", 1450, kChao, 400, kChao, 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ProjetilChefao4, PassesThroughWallsAndIsGoneAfterTwentySeconds) {
    ArenaChefe t({testsupport::colocar("Bloqueio_Reto", 600, 0, {}, 1, 12)});
    auto* tiro = t.world->create<Projetil_Chefao_4>(100, 400);
    tiro->hspeed = 1;
    const engine::InstanceId id = tiro->id();
    t.quadros(1199);
    ASSERT_NE(t.world->get(id), nullptr);
    EXPECT_EQ(tiro->x, 100 + 1199);
    t.quadro();
    EXPECT_EQ(t.world->get_even_inactive(id), nullptr);
}

// The scene as a whole: the music stops, the character glows red and white by turns, throws
// its shot, the boss music starts looping, and it runs off right at 12 px a frame.
TEST(LevadoCena, SilenceARedGlowTheShotTheBossMusicAndTheRun) {
    ArenaChefe t({}, kSalaDaCena, 6000);
    auto* c = levado(t, 1000);
    t.world->audio().music_play(0, true);
    t.de_pe(0, 400, game::Poder::Vermelho);
    std::vector<engine::Color> tons;
    int musica = -1, corrida = -1;
    for (int f = 1; f <= 200; ++f) {
        t.quadro();
        if (tons.empty() || !(tons.back() == c->image_blend)) tons.push_back(c->image_blend);
        if (musica < 0 && t.musica() == "mus_Chefao") musica = f;
        if (corrida < 0 && c->hs == 12) corrida = f;
        if (f > 1 && musica < 0) {
            ASSERT_EQ(t.musica(), "") << f;
        }
    }
    const engine::Color w = engine::kWhite, r = kVermelho;
    EXPECT_EQ(tons, (std::vector<engine::Color>{w, r, w, r, w, r, w, r, w}));
    ASSERT_GT(musica, 0);
    ASSERT_GT(corrida, musica);
    EXPECT_TRUE(t.world->audio().music_playing());
    EXPECT_EQ(c->image_xscale, 1);
    EXPECT_EQ(c->friccao, 0);
    const double x = c->x;
    t.quadros(10);
    EXPECT_EQ(c->x, x + 120);
}

}  // namespace
