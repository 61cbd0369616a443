/*
 * Checks the exact strings that Traducoes writes into an Estado_Jogo, where a lingua of 1 gives
 * English and 0 gives Portuguese. Each test sets lingua first, calls Traducoes, and then reads the
 * traducao slots by index or the five names in nome_mundo. The call has to follow every change of
 * lingua, since it is what fills the texts in. Slots are fixed numbers shared with whoever draws
 * the text, so a moved or reworded string fails here.
 */
#include "game/state/traducoes.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Texto {
    int indice;
    const char* ingles;
    const char* portugues;
};

class Texts : public ::testing::TestWithParam<Texto> {};

// One state goes through both languages, so the second half also shows that Portuguese replaces
// the English text already in the slot.
TEST_P(Texts, AreExactInBothLanguages) {
    Estado_Jogo e;
    e.lingua = 1;
    Traducoes(e);
    EXPECT_EQ(e.traducao[GetParam().indice], GetParam().ingles);
    e.lingua = 0;
    Traducoes(e);
    EXPECT_EQ(e.traducao[GetParam().indice], GetParam().portugues);
}

// The prompts hold runs of spaces that leave room for a button picture.
INSTANTIATE_TEST_SUITE_P(
    Traducoes, Texts,
    ::testing::Values(Texto{0, "A Game By Pardelux", "Um jogo por Pardelux"},
                      Texto{8, "Press           to continue", "Aperte           para continuar"},
                      Texto{10, "Press           to continue", "Aperte           para continuar"},
                      Texto{14, "Press           to close", "Aperte             para fechar"},
                      Texto{15, "Press         to skip!", "Aperte           para pular!"},
                      Texto{20, "Mushroomlads", "Terra dos Cogumelos"},
                      Texto{23, "        Touch to close", "        Toque para fechar"},
                      Texto{26, "Are you sure#you want to erase#all the player data?",
                            "Tem certeza#que deseja apagar#todos os dados#de usuario?"},
                      Texto{28, "Avaliable on August", "Disponivel em Agosto"},
                      Texto{30, "Touch anywhere to close", "Toque na tela para continuar"},
                      Texto{36, "Need#Controller", "Precisa de#um controle"},
                      Texto{41, "Level Completed!", "Parabens! Passou de Fase!"},
                      Texto{48, "Screen Controls: ", "Controles na Tela: "}));

// Spells out the widths as counts, because a lost space is hard to see in a literal. The two
// languages need not agree: slot 14 has 11 spaces in English and 13 in Portuguese.
TEST(Traducoes, RunsOfSpacesHaveTheirExactLength) {
    Estado_Jogo e;
    e.lingua = 1;
    Traducoes(e);
    EXPECT_EQ(e.traducao[8], "Press" + std::string(11, ' ') + "to continue");
    EXPECT_EQ(e.traducao[14], "Press" + std::string(11, ' ') + "to close");
    EXPECT_EQ(e.traducao[15], "Press" + std::string(9, ' ') + "to skip!");
    EXPECT_EQ(e.traducao[23], std::string(8, ' ') + "Touch to close");
    // The slot ends in a space of its own, so adding " ON" leaves two spaces after the colon.
    EXPECT_EQ(e.traducao[48] + " ON", "Screen Controls:  ON");
    e.lingua = 0;
    Traducoes(e);
    EXPECT_EQ(e.traducao[14], "Aperte" + std::string(13, ' ') + "para fechar");
    EXPECT_EQ(e.traducao[15], "Aperte" + std::string(11, ' ') + "para pular!");
}

// Works in both directions: slots 18, 37, 38 and 39 must be empty and every other slot below
// kTextos must hold text. Giving a free slot a text means changing this condition too.
TEST(Traducoes, FreeIndicesStayEmpty) {
    Estado_Jogo e;
    e.lingua = 1;
    Traducoes(e);
    for (int i = 0; i < kTextos; ++i) {
        bool livre = i == 18 || (i >= 37 && i <= 39);
        EXPECT_EQ(e.traducao[i].empty(), livre) << i;
    }
}

TEST(Traducoes, WorldNamesOfTheEntryScreenDifferFromTheMapOnes) {
    Estado_Jogo e;
    e.lingua = 1;
    Traducoes(e);
    EXPECT_EQ(e.nome_mundo, (Tabela<std::string, 5>{"Greenlands", "Icelands", "Mushroomlands",
                                                    "Candyland", "Kids level"}));
    EXPECT_EQ(e.traducao[13], "Grasslands");
    EXPECT_EQ(e.traducao[22], "Kids Levels");
    // Slot 35 has no space at its end; whoever joins it to a world name adds one.
    EXPECT_EQ(e.traducao[35] + " " + e.nome_mundo[1], "Go to Icelands");
    e.lingua = 0;
    Traducoes(e);
    EXPECT_EQ(e.nome_mundo, (Tabela<std::string, 5>{"Planicies", "Geleiras", "Terra dos Cogumelos",
                                                    "Terra dos Doces", "Fases para Criancas"}));
}

TEST(Traducoes, AnyOtherLanguageLeavesTheTextsThere) {
    Estado_Jogo e;
    e.lingua = 0;
    Traducoes(e);
    e.lingua = 2;
    Traducoes(e);
    EXPECT_EQ(e.traducao[46], "Jogo Pausado");
    // A fraction counts as neither language. Rounding 0.5 up to 1, or taking it as plain true,
    // would bring the English text here.
    e.lingua = 0.5;
    Traducoes(e);
    EXPECT_EQ(e.traducao[46], "Jogo Pausado");
}

}  // namespace
}  // namespace game
