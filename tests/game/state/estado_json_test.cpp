/*
 * Checks the two ways the game state is reached as text: estado_to_json, which exports it, and
 * set_estado_field, which applies one "field=value" assignment. An assignment passes through name,
 * indices and value checks before it is stored. A refusal returns false and fills the error
 * string.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/game.hpp"
#include "game/state/mundos.hpp"
#include "game/state/traducoes.hpp"

namespace game {
namespace {

// A single room, so its name and its number 26 must both resolve to the same value, and any other
// name is unknown.
engine::RoomRegistry salas() {
    engine::RoomRegistry r;
    engine::RoomDef sala;
    sala.name = "rm_Fase_Ice_5";
    sala.number = 26;
    r.add(sala);
    return r;
}

TEST(EstadoJson, HoldsEveryFieldWithTablesNested) {
    Estado_Jogo e;
    Inic_Mundos(e);
    e.lingua = 1;
    Traducoes(e);
    // Two different values, so a swapped or flattened pair would show.
    e.vidas[2] = {1, 4};
    nlohmann::json j;
    estado_to_json(e, j);
    EXPECT_EQ(j["vidas"][2][0], 1);
    EXPECT_EQ(j["vidas"][2][1], 4);
    EXPECT_EQ(j["fase"].size(), 12u);
    // Level first, world second, as in the C++ tables: the last of world 0's twelve rooms is 21.
    EXPECT_EQ(j["fase"][11][0], 21);
    // 13 entries per world here, against the 12 in "fase".
    EXPECT_EQ(j["fase_bloqueada"].size(), 13u);
    EXPECT_EQ(j["fase_bloqueada"][12].size(), 5u);
    EXPECT_EQ(j["room_Mundo"][4], 8);
    EXPECT_EQ(j["traducao"][48], "Screen Controls: ");
    EXPECT_EQ(j["numero_fase_selecionada"], -1);
    for (const char* campo : {"jogador", "botaoStart", "gamepad", "tempo", "transicao",
                              "botoes_draw", "musica", "porta", "salvo_escolhindo"})
        EXPECT_TRUE(j.contains(campo)) << campo;
}

struct Caso {
    const char* atribuicao;
    bool certo;
};

class SetField : public ::testing::TestWithParam<Caso> {};

TEST_P(SetField, AcceptsOnlyWellFormedAssignments) {
    Estado_Jogo e;
    std::string erro;
    EXPECT_EQ(set_estado_field(e, GetParam().atribuicao, salas(), erro), GetParam().certo)
        << GetParam().atribuicao << ": " << erro;
    // The message must be there exactly when the assignment is refused.
    EXPECT_EQ(erro.empty(), GetParam().certo) << erro;
}

// The refused rows cover an index past the four slots, too few or too many indices, an unknown
// field or room, text where a number belongs, broken brackets, a missing equals sign, and a
// fraction for a whole-number field.
INSTANTIATE_TEST_SUITE_P(
    EstadoJson, SetField,
    ::testing::Values(Caso{"jogador[0]=1", true}, Caso{"vidas[2][1]=5", true},
                      Caso{"lingua=0", true}, Caso{"fase_selecionada=rm_Fase_Ice_5", true},
                      Caso{"fase_selecionada=26", true}, Caso{"salvo_escolhindo=outro", true},
                      Caso{"traducao[3]=Leave", true}, Caso{"jogador[4]=1", false},
                      Caso{"jogador=1", false}, Caso{"vidas[0]=1", false},
                      Caso{"lingua[0]=1", false}, Caso{"nada=1", false},
                      Caso{"lingua=muito", false}, Caso{"fase_selecionada=rm_Nada", false},
                      Caso{"jogador[x]=1", false}, Caso{"jogador[-1]=1", false},
                      Caso{"jogador[0", false}, Caso{"jogador[0]x=1", false}, Caso{"lingua", false},
                      Caso{"botaoO[1]=1.5", false}));

TEST(EstadoJson, SetFieldWritesTheValue) {
    Estado_Jogo e;
    std::string erro;
    ASSERT_TRUE(set_estado_field(e, "vidas[2][1]=5", salas(), erro));
    ASSERT_TRUE(set_estado_field(e, "fase_selecionada=rm_Fase_Ice_5", salas(), erro));
    ASSERT_TRUE(set_estado_field(e, "jogador_mapa_x=12.5", salas(), erro));
    // The split is at the first equals sign, so the text may contain more of them.
    ASSERT_TRUE(set_estado_field(e, "traducao[0]=a=b", salas(), erro));
    EXPECT_EQ(e.vidas[2][1], 5);
    // The room's name is stored as its number.
    EXPECT_EQ(e.fase_selecionada, 26);
    EXPECT_EQ(e.jogador_mapa_x, 12.5);
    EXPECT_EQ(e.traducao[0], "a=b");
}

// The texts follow a language set from outside, in both directions; a text set after the
// language keeps its own value.
TEST(EstadoJson, SettingTheLanguageFillsTheTextsInIt) {
    Estado_Jogo e;
    std::string erro;
    ASSERT_TRUE(set_estado_field(e, "lingua=0", salas(), erro));
    EXPECT_EQ(e.traducao[1], "Jogar");
    EXPECT_EQ(e.nome_mundo[1], "Geleiras");
    ASSERT_TRUE(set_estado_field(e, "lingua=1", salas(), erro));
    EXPECT_EQ(e.traducao[1], "Play");
    // Order matters: setting the language rewrites all these texts, so a custom one has to come
    // after it.
    ASSERT_TRUE(set_estado_field(e, "traducao[1]=Go", salas(), erro));
    EXPECT_EQ(e.traducao[1], "Go");
}

}  // namespace
}  // namespace game
