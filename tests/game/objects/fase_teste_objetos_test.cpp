#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "cli/run_binary.hpp"

namespace {

// The test level played through from a script: coins, the cherry, the box, the brick, the
// coin block, the red crystal and its loss to a snail, three snails stomped, the end marker
// and the confirm that writes the outcome and opens the world map.
struct Jogada {
    nlohmann::json fim, no_fogo;

    Jogada() {
        clitest::TempDir dir;
        const std::string moves =
            std::string(CEREJEIRA_SOURCE_DIR) + "/tests/replays/rm_teste_objetos.moves";
        const std::string base =
            "--headless --room rm_Teste_Objetos --set 'jogador[0]=1' "
            "--set numero_fase_selecionada=0 --set mundo_selecionado=0 --save-dir '" +
            dir.file("save") + "' --input '" + moves + "' ";
        auto r = clitest::run_game(base + "--frames 1100 --dump -", dir);
        EXPECT_EQ(r.code, 0) << r.err;
        fim = nlohmann::json::parse(r.out);
        auto r2 = clitest::run_game(base + "--frames 450 --dump -", dir);
        EXPECT_EQ(r2.code, 0) << r2.err;
        no_fogo = nlohmann::json::parse(r2.out);
    }

    static int tocados(const nlohmann::json& d, const std::string& som) {
        int n = 0;
        for (const auto& s : d["sounds"]) n += s["name"] == som;
        return n;
    }
    static const nlohmann::json* jogador(const nlohmann::json& d) {
        for (const auto& i : d["instances"])
            if (i["type"] == "Jogador") return &i;
        return nullptr;
    }
};

const Jogada& jogada() {
    static const Jogada j;
    return j;
}

TEST(FaseTesteObjetos, ThePlayerTakesTheRedCrystalAndItsTint) {
    const nlohmann::json* j = Jogada::jogador(jogada().no_fogo);
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["fields"]["power_up"], 1);
    EXPECT_EQ(Jogada::tocados(jogada().no_fogo, "snd_Power_Up"), 1);
}

TEST(FaseTesteObjetos, EverythingOnTheWayIsTakenBrokenOrStomped) {
    const nlohmann::json& d = jogada().fim;
    EXPECT_EQ(Jogada::tocados(d, "snd_Cherry"), 1);
    EXPECT_EQ(Jogada::tocados(d, "snd_Muro_Destruido"), 1);  // the brick
    EXPECT_GE(Jogada::tocados(d, "snd_Caixa_Quebrada"), 1);  // the box
    EXPECT_EQ(Jogada::tocados(d, "snd_Caixa_Moedas"), 1);    // the coin block emptied
    EXPECT_EQ(Jogada::tocados(d, "snd_Atingido"), 1);        // the power lost to a snail
    EXPECT_EQ(Jogada::tocados(d, "snd_Stomp"), 4);           // the crystal block, 3 snails
    EXPECT_EQ(Jogada::tocados(d, "snd_Pegou_Todas_Moedas_Inv"), 1);
    EXPECT_EQ(Jogada::tocados(d, "snd_Passou_Fase"), 1);
}

TEST(FaseTesteObjetos, TheCompletedLevelKeepsTheCherryAndTheCoins) {
    const nlohmann::json& d = jogada().fim;
    EXPECT_EQ(d["room"], "rm_Menu_Fases_Mundo_1");
    const nlohmann::json& e = d["estado"];
    EXPECT_EQ(e["fase_cherry0"][0][0], 1);
    EXPECT_EQ(e["fase_cherry1"][0][0], 0);
    EXPECT_EQ(e["fase_terminada"][0][0], 1);
    const double moedas = double(e["moedas"][0]) * 10 + double(e["moedas"][1]);
    EXPECT_GE(moedas, 13);  // 5 placed, 4 of the box, 4 of the coin block, 4 hidden
    EXPECT_EQ(e["power_up"][0], -1);
}

}  // namespace
