#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "played_run.hpp"

namespace {

using clitest::instances_of;
using clitest::replay_script;
using clitest::times_played;
using Session = clitest::PlayedRun;
using nlohmann::json;

// Level 1 of GreenLands entered from its node on the map by player 1, with a kept script.
std::string from_the_map(const std::string& moves) {
    return "--room rm_Menu_Fases_Mundo_1 --set 'jogador[0]=1' --input '" + replay_script(moves) +
           "'";
}

// The whole scene watched: the boss off with the fourth character, the entry screen after the
// scene's end, and the level walked into.
const std::string kWatched = from_the_map("opening_cutscene_watched.moves");
constexpr int kCarriedOff = 600, kSceneOver = 845, kWatchedInTheLevel = 960;
// The scene skipped as soon as it shows.
const std::string kSkipped = from_the_map("opening_cutscene_skipped.moves");
constexpr int kSkippedToTheEntry = 80, kSkippedInTheLevel = 240;

json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found[0];
}

TEST(OpeningPlayed, TheMapsFirstNodeOpensTheSceneWhereTheBossCarriesTheFourthCharacterOff) {
    const Session run(kWatched, kCarriedOff);
    const json& d = run.dump;
    ASSERT_EQ(d["room"], "rm_Cena1");
    EXPECT_EQ(d["estado"]["fase_selecionada"], 10);
    const json boss = only(d, "Chefao_Cena");
    const json caught = only(d, "Jogador_Levado_Cena");
    EXPECT_EQ(boss["fields"]["objeto"], caught["id"]);
    EXPECT_EQ(caught["sprite"], "spr_Jogador_Levado_Atingido");
    EXPECT_EQ(caught["x"], boss["x"]);
    EXPECT_GT(double(boss["x"]), 960);  // flying off to the right...
    EXPECT_LT(double(boss["y"]), 840);  // ...and up, from where it caught it
    EXPECT_LT(double(caught["y"]), 900);
    EXPECT_EQ(times_played(d, "snd_Teleporte_Chefao"), 1);
    EXPECT_EQ(times_played(d, "snd_Pulo"), 1);
    EXPECT_GE(times_played(d, "snd_Pulador"), 1);
    EXPECT_EQ(d["music"]["index"], 4);  // the boss's tune, started by the second hero's jump
}

TEST(OpeningPlayed, TheWatchedSceneEndsInTheEntryScreenAndTheLevel) {
    const Session over(kWatched, kSceneOver);
    EXPECT_EQ(over.dump["room"], "rm_Intro_Fase");
    EXPECT_EQ(over.dump["estado"]["fase_selecionada"], 10);
    EXPECT_EQ(over.dump["estado"]["numero_fase_selecionada"], 0);

    const Session in(kWatched, kWatchedInTheLevel);
    const json& d = in.dump;
    ASSERT_EQ(d["room"], "rm_Fase_GreenLands_1");
    EXPECT_GT(double(only(d, "Jogador")["x"]), 500);  // walked on from the start point
    EXPECT_EQ(d["music"]["index"], 0);
    EXPECT_EQ(times_played(d, "snd_Teleporte_Chefao"), 1);
}

TEST(OpeningPlayed, ASkippedSceneGoesStraightOnToTheEntryScreenAndTheLevel) {
    const Session skipped(kSkipped, kSkippedToTheEntry);
    EXPECT_EQ(skipped.dump["room"], "rm_Intro_Fase");
    EXPECT_EQ(skipped.dump["estado"]["fase_selecionada"], 10);
    EXPECT_EQ(times_played(skipped.dump, "snd_Teleporte_Chefao"), 0);  // the boss never came

    const Session in(kSkipped, kSkippedInTheLevel);
    const json& d = in.dump;
    ASSERT_EQ(d["room"], "rm_Fase_GreenLands_1");
    EXPECT_GT(double(only(d, "Jogador")["x"]), 500);
    EXPECT_EQ(d["estado"]["numero_fase_selecionada"], 0);
    EXPECT_EQ(d["estado"]["mundo_selecionado"], 0);
    EXPECT_EQ(times_played(d, "snd_Teleporte_Chefao"), 0);
}

}  // namespace
