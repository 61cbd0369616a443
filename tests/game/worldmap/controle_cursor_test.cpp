/*
 * Drives the twelve-button level grid with simulated key presses and checks the game state, the
 * text drawn, the sounds played and the room reached. The fixture builds the rooms and boots the
 * state; a test then adjusts that state and calls abrir(), which enters the room and runs one
 * frame. Values that decide how the grid opens must be set before abrir(). The cursor lives in the
 * shared state, so it is read there and not from the controller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/frontend/jogo_de_menu.hpp"
#include "game/worldmap/controle_cursor.hpp"

namespace game {
namespace {

constexpr int kO = 'G', kU = 'T', kY = 'Y', kA = 'H', kDireita = 'D', kEsquerda = 'A', kCima = 'W',
              kBaixo = 'S', kR1 = 'E', kL1 = 'Q';

struct GradeDeFases : ::testing::Test {
    teste::JogoDeMenu t;

    GradeDeFases() {
        // Only the controller is placed, so the twelve buttons the tests count come from running
        // the room. The other rooms stay empty because the tests only need to arrive in them.
        teste::JogoDeMenu::colocar(t.sala("rm_Menu_Fases", 3), "Controle_Cursor", 0, 0);
        t.sala("rm_Menu_Personagens", 2);
        t.sala("rm_Intro_Fase", 9);
        t.sala("rm_Cena1", 70);
        boot_state(*t.world);
    }
    void abrir() {
        t.world->enter_room("rm_Menu_Fases");
        t.quadro();
    }
    Controle_Cursor* controle() { return t.world->first<Controle_Cursor>(); }
    // Levels count from 0 along the rows: 0 to 5 on top, 6 to 11 below.
    int cursor() { return int(t.e().identificador); }
};

TEST_F(GradeDeFases, TwelveButtonsInTwoRowsOfSixCentredOnTheView) {
    abrir();
    auto botoes = t.world->all_of<Botao_Fase>();
    ASSERT_EQ(botoes.size(), 12u);
    // Six columns 200 apart put the first one two and a half steps left of the centre, at 460; the
    // rows lie at 440 and 640.
    EXPECT_DOUBLE_EQ(botoes[0]->x, 960 - 2.5 * 200);
    EXPECT_DOUBLE_EQ(botoes[0]->y, 540 - 100);
    EXPECT_DOUBLE_EQ(botoes[6]->x, botoes[0]->x);
    EXPECT_DOUBLE_EQ(botoes[6]->y, 540 + 100);
    EXPECT_EQ(botoes[11]->fase, 11);
}

TEST_F(GradeDeFases, TheCursorOpensAfterTheLastLevelEntered) {
    t.e().numero_fase_selecionada = 4;  // a level controller lowers it by one on a failure
    abrir();
    EXPECT_EQ(cursor(), 5);
    // Right runs on from the end of the top row (5) to the start of the bottom row (6), while left
    // stops at 0. Up and down move by six and stop at the outer rows.
    t.apertar(kDireita);
    EXPECT_EQ(cursor(), 6);
    t.apertar(kCima);
    EXPECT_EQ(cursor(), 0);
    t.apertar(kEsquerda);
    t.apertar(kCima);
    EXPECT_EQ(cursor(), 0);
    t.apertar(kBaixo);
    EXPECT_EQ(cursor(), 6);
    t.apertar(kBaixo);
    EXPECT_EQ(cursor(), 6);
    // Six presses, but only the three that moved the cursor (5 to 6, 6 to 0, 0 to 6) made a sound.
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 3);
}

TEST_F(GradeDeFases, OpeningSavesAndGivesContinuesLikeTheMap) {
    t.e().vidas[2] = {0, 0};
    // With the file gone, finding it later proves that opening the grid wrote it.
    std::filesystem::remove(t.arquivo_save());
    abrir();
    EXPECT_TRUE(std::filesystem::exists(t.arquivo_save()));
    EXPECT_EQ(controle()->mostrar_menu_continues, 1);
    EXPECT_TRUE(t.tela.shows("Player 3"));
    // Long enough to pass the two-second wait before a continue is counted.
    t.quadros(125);
    EXPECT_EQ(t.e().continues_usados[2], 1);
    t.apertar(kO);
    EXPECT_EQ(controle()->mostrar_menu_continues, 0);
}

TEST_F(GradeDeFases, ShoulderButtonsWrapAroundTheWorldsAndKeepTheCursor) {
    abrir();
    t.apertar(kDireita);
    t.apertar(kL1);
    EXPECT_EQ(t.e().mundo_selecionado, 4);
    EXPECT_TRUE(t.tela.shows("For Kids"));
    t.apertar(kR1);
    EXPECT_EQ(t.e().mundo_selecionado, 0);
    t.apertar(kR1);
    EXPECT_EQ(t.e().mundo_selecionado, 1);
    EXPECT_EQ(cursor(), 1);
    // Three changes of world must not leave extra buttons behind.
    EXPECT_EQ(t.world->count<Botao_Fase>(), 12);
}

TEST_F(GradeDeFases, TheLastWorldShowsItsLevelsButDoesNotEnterThem) {
    t.e().mundo_selecionado = 4;
    abrir();
    EXPECT_TRUE(t.tela.shows("THIS LEVELS WILL BE AVALIABLE ON THE NEXT UPDATE!"));
    t.apertar(kO);
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 1);
    // The confirm sound has played, so these frames give a room change time to show itself if one
    // had begun.
    t.quadros(20);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases");
}

// A locked level's button shows its padlock alone; an open one its number.
TEST_F(GradeDeFases, OnlyOpenLevelsWriteTheirNumber) {
    t.e().fase_bloqueada[0][0] = 0;
    t.e().fase_bloqueada[4][0] = 0;
    for (int f = 1; f < 12; ++f)
        if (f != 4) t.e().fase_bloqueada[f][0] = 1;
    abrir();
    t.quadro();
    for (int f = 0; f < 12; ++f)
        EXPECT_EQ(t.tela.shows(std::to_string(f + 1)), f == 0 || f == 4) << "level " << f + 1;
}

TEST_F(GradeDeFases, OpenLevelsAreEnteredLockedOnesIgnored) {
    t.e().mundo_selecionado = 1;
    // The cursor opens one past this value, on level 1; the later press to the left brings it to
    // level 0, which a new game leaves open.
    t.e().numero_fase_selecionada = 0;
    abrir();
    t.apertar(kO);  // level 1 of Ice is locked
    t.quadros(15);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases");
    t.apertar(kEsquerda);
    t.apertar(kO);
    EXPECT_GT(t.ate_a_sala("rm_Intro_Fase"), 0);
    EXPECT_EQ(t.e().fase_selecionada, t.e().fase[0][1]);
    EXPECT_EQ(t.e().numero_fase_selecionada, 0);
}

TEST_F(GradeDeFases, TheFirstGreenLandsLevelGoesThroughTheOpeningScene) {
    abrir();
    t.apertar(kO);
    EXPECT_GT(t.ate_a_sala("rm_Cena1"), 0);
}

TEST_F(GradeDeFases, TheFirstGreenLandsLevelReplayedGoesThroughTheOpeningSceneAgain) {
    t.e().fase_terminada[0][0] = 1;
    t.e().fase_bloqueada[1][0] = 0;
    abrir();
    t.apertar(kO);
    EXPECT_GT(t.ate_a_sala("rm_Cena1"), 0);
    // The level is already chosen when the scene starts, so the scene does not replace the choice.
    EXPECT_EQ(t.e().fase_selecionada, 10);
}

TEST_F(GradeDeFases, EraseDialogErasesAndStaysOrCancels) {
    abrir();
    // A value the erase will overwrite: it goes back to 1 only when the dialog is confirmed.
    t.e().lingua = 0;
    t.apertar(kU);
    EXPECT_TRUE(t.tela.shows("Erase Data?"));
    // With the dialog open this key only cancels it; with no dialog it leaves for character
    // selection.
    t.apertar(kA);
    EXPECT_EQ(controle()->erase_data, 0);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases");
    t.apertar(kU);
    t.apertar(kY);
    EXPECT_EQ(controle()->erase_data, 0);
    EXPECT_EQ(t.e().lingua, 1);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases");
}

TEST_F(GradeDeFases, BackFadesToCharacterSelection) {
    abrir();
    t.apertar(kA);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Personagens"), 0);
}

}  // namespace
}  // namespace game
