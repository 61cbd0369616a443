/*
 * Holds the game's texts in English and Portuguese and copies one language into the game state.
 * Traducoes picks the column from `lingua` and writes each table row to the slot its index names,
 * then fills the world names. Readers look texts up in the state by that same index, so a change
 * of `lingua` has no effect on them until Traducoes runs again.
 */
#include "game/state/traducoes.hpp"

#include "engine/numbers.hpp"

namespace game {

namespace {

// A row carries its own index, so the table can leave gaps and its order doesn't matter. An index
// repeated further down would overwrite the earlier text. A `#` inside a text starts a new line,
// as largura_texto counts it, so both languages may break at different places.
struct Texto {
    int indice;
    const char* ingles;
    const char* portugues;
};

// Indices 18 and 37 to 39 hold no text. The runs of spaces in the button prompts leave room
// for the button picture drawn over them.
constexpr Texto kTabelaTextos[] = {
    {0, "A Game By Pardelux", "Um jogo por Pardelux"},
    {1, "Play", "Jogar"},
    {2, "Credits", "Creditos"},
    {3, "Exit", "Sair"},
    {4, "Credits", "Creditos"},
    {5, "Programmer", "Programador"},
    {6, "Graphics", "Graficos"},
    {7, "Songs", "Musicas"},
    {8, "Press           to continue", "Aperte           para continuar"},
    {9, "Join", "Entrar"},
    {10, "Press           to continue", "Aperte           para continuar"},
    {11, "Back", "Voltar"},
    {12, "Erase Data", "Apagar Dados"},
    {13, "Grasslands", "Planicies"},
    {14, "Press           to close", "Aperte             para fechar"},
    {15, "Press         to skip!", "Aperte           para pular!"},
    {16, "Touch to skip!", "Toque para pular!"},
    {17, "Keep Warm!", "Fique aquecido!"},
    {19, "Icelands", "Geleiras"},
    {20, "Mushroomlads", "Terra dos Cogumelos"},
    {21, "Candyland", "Terra dos Doces"},
    {22, "Kids Levels", "Fases para Criancas"},
    {23, "        Touch to close", "        Toque para fechar"},
    {24, "Continues Used", "Continuacoes Usadas"},
    {25, "Player", "Jogador"},
    {26, "Are you sure#you want to erase#all the player data?",
     "Tem certeza#que deseja apagar#todos os dados#de usuario?"},
    {27, "Touch the box to confirm", "Toque na caixa para confirmar"},
    {28, "Avaliable on August", "Disponivel em Agosto"},
    {29, "Finish the Levels!", "Termine as fases!"},
    {30, "Touch anywhere to close", "Toque na tela para continuar"},
    {31, "Touch anywhere to continue", "Toque na tela para continuar"},
    {32, "ERASE DATA?", "Apagar Dados?"},
    {33, "Confirm", "Confirmar"},
    {34, "Cancel", "Cancelar"},
    {35, "Go to", "Ir para"},
    {36, "Need#Controller", "Precisa de#um controle"},
    {40, "Level Failed!", "Nao Passou de Fase!"},
    {41, "Level Completed!", "Parabens! Passou de Fase!"},
    {42, "Enter Level!", "Entrar na Fase!"},
    {43, "Change World!", "Mudar de Mundo!"},
    {44, "Keep Playing", "Continuar Jogando"},
    {45, "Go to World Map", "Ir para o Mapa"},
    {46, "Paused", "Jogo Pausado"},
    {47, "Loading Level...", "Carregando Fase..."},
    {48, "Screen Controls: ", "Controles na Tela: "},
};

// The names the level-entry screen shows; the map has its own (texts 13 and 19 to 22).
constexpr const char* kMundosIngles[kMundos] = {"Greenlands", "Icelands", "Mushroomlands",
                                                "Candyland", "Kids level"};
// Same order as the English names, since one world number indexes both. A world added to kMundos
// without a name here would leave a null pointer at the end of the array.
constexpr const char* kMundosPortugues[kMundos] = {"Planicies", "Geleiras", "Terra dos Cogumelos",
                                                   "Terra dos Doces", "Fases para Criancas"};

}  // namespace

// The language test comes before the first write, so a `lingua` of 2, say, changes nothing rather
// than half the texts.
void Traducoes(Estado_Jogo& e) {
    bool ingles = engine::num::eq(e.lingua, 1);
    if (!ingles && !engine::num::eq(e.lingua, 0)) return;
    // Only the slots listed in the table are written; 18 and 37 to 39 keep what they held.
    for (const Texto& t : kTabelaTextos) e.traducao[t.indice] = ingles ? t.ingles : t.portugues;
    for (int w = 0; w < kMundos; ++w)
        e.nome_mundo[w] = ingles ? kMundosIngles[w] : kMundosPortugues[w];
}

}  // namespace game
