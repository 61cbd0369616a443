/*
 * Follows the entry room from its opening until it hands over to the chosen level. `entrar` stores
 * the language and the choice of level, adds that level's room and enters the entry room; the
 * tests then step frames and look at the text, bars, music and backgrounds, or count the frames
 * until the level room is current.
 */
#include "game/level/intro_fase.hpp"

#include <gtest/gtest.h>

#include "engine/numbers.hpp"
#include "fase_de_teste.hpp"
#include "game/input/controles.hpp"
#include "game/state/traducoes.hpp"

namespace game {
namespace {

using teste::FaseDeTeste;

class EntradaDaFase : public ::testing::Test {
  protected:
    // `fase` counts from zero: world 1 with `fase` 4 is shown as "Icelands 5".
    void entrar(double lingua = 1, int mundo = 1, int fase = 4) {
        t.e().lingua = lingua;
        Traducoes(t.e());
        t.e().mundo_selecionado = mundo;
        t.e().numero_fase_selecionada = fase;
        // The same number as the room added below, which is the one the entry room must lead to.
        t.e().fase_selecionada = 26;
        t.e().jogador = {0, 0, 0, 0};
        t.adicionar_sala(t.sala_plana("rm_Fase_Ice_5", 26));
        t.world->enter_room("rm_Intro_Fase");
    }
    // Frames until the level room is entered.
    int quadros_ate_a_fase(int limite) {
        // Counts from one, and gives -1 when the limit passes, which no expected count equals.
        for (int i = 1; i <= limite; ++i) {
            t.quadro();
            if (t.world->room().name == "rm_Fase_Ice_5") return i;
        }
        return -1;
    }

    FaseDeTeste t;
};

TEST_F(EntradaDaFase, NamesTheWorldAndTheLevelInEnglish) {
    entrar(1);
    t.quadro();
    EXPECT_TRUE(t.tela.shows("Icelands 5"));
}

TEST_F(EntradaDaFase, NamesTheWorldAndTheLevelInPortuguese) {
    entrar(0);
    t.quadro();
    EXPECT_TRUE(t.tela.shows("Geleiras 5"));
}

TEST_F(EntradaDaFase, PlaysItsTuneOnceAndCoversTheTopAndBottomThirds) {
    entrar();
    t.quadro();
    ASSERT_FALSE(t.som.music.empty());
    EXPECT_EQ(t.som.music.back().name, "mus_Intro_Fase");
    EXPECT_FALSE(t.som.music.back().loop);
    int barras = 0;
    for (const auto& r : t.tela.rects)
        barras += (r.y1 == 0 && r.y2 == 360) || (r.y1 == 720 && r.y2 == 1080);
    EXPECT_EQ(barras, 2);
}

TEST_F(EntradaDaFase, AfterFourSecondsItFadesIntoTheLevelInTenFrames) {
    entrar();
    t.quadros(240);
    // Frame 240 has already made the first step of the fade, a tenth, and ten more frames reach
    // the level.
    EXPECT_NEAR(t.e().transicao, 0.1, 1e-9);
    EXPECT_EQ(quadros_ate_a_fase(20), 10);
}

TEST_F(EntradaDaFase, JumpSkipsTheWait) {
    entrar();
    t.quadros(5);
    // Looks up the key bound to player 1's button, so the test does not depend on the bindings.
    const int k = tecla(t.e(), 1, Botao::O);
    t.apertar(k);
    t.quadro();
    t.soltar(k);
    // One frame more than after the full wait, where the count begins with a step of the fade
    // already made.
    EXPECT_EQ(quadros_ate_a_fase(20), 11);
}

TEST_F(EntradaDaFase, ATouchSkipsTheWait) {
    entrar();
    t.tocar_tela();
    t.quadro();
    EXPECT_EQ(quadros_ate_a_fase(20), 11);
}

TEST_F(EntradaDaFase, TheBackgroundsFollowTheWorld) {
    const std::pair<int, std::pair<const char*, const char*>> casos[] = {
        {0, {"spr_Fundo_7", "spr_Fundo_12"}}, {1, {"spr_Fundo_15", "spr_Fundo_10"}},
        {2, {"spr_Fundo_14", "spr_Fundo_9"}}, {3, {"spr_Fundo_7", "spr_Fundo_12"}},
        {4, {"spr_Fundo_13", "spr_Fundo_8"}},
    };
    for (const auto& [mundo, fundos] : casos) {
        SCOPED_TRACE(mundo);
        // Enters the room afresh for each world, since the pair is chosen on entering. Worlds 0
        // and 3 share one.
        entrar(1, mundo);
        ASSERT_EQ(t.world->backgrounds().size(), 2u);
        EXPECT_EQ(t.world->backgrounds()[0].def.sprite, t.sprites.find(fundos.first));
        EXPECT_EQ(t.world->backgrounds()[1].def.sprite, t.sprites.find(fundos.second));
    }
}

}  // namespace
}  // namespace game
