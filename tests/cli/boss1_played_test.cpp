/*
 * Plays one script of moves through the first boss's level and looks at the world at three
 * moments: after the fourth stomp, during the scene that follows and back on the map. The tests
 * share the run in kBoss and differ in the frame where they stop it, so a change to the script can
 * upset all of them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "played_run.hpp"

namespace {

using clitest::instances_of;
using clitest::level_run;
using clitest::times_played;
using Session = clitest::PlayedRun;
using nlohmann::json;

const std::string kBoss = level_run("rm_Fase_GreenLands_11", 10, 0, "greenlands_11_boss.moves");

constexpr int kFase = 10, kMundo = 0;
// 1700 falls between the fourth stomp and the burst, 2000 after the burst, and 2900 once the map
// is up.
constexpr int kDepoisDoQuartoPisao = 1700, kCenaDoSegundo = 2000, kNoMapa = 2900;

// EXPECT does not stop the test, so an empty object is returned when nothing is found, sparing
// front() an empty vector. With several, the first is used.
json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

void expect_unhurt(const json& dump) {
    // The sounds reveal a hit that cost no life, which the life count alone would miss.
    EXPECT_EQ(times_played(dump, "snd_Atingido"), 0);
    EXPECT_EQ(times_played(dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(dump["estado"]["vidas"][0][1], 3);
}

TEST(Boss1Played, FourStompsBringTheBossDownWithItsThreeCherriesTakenAndTheMusicSilent) {
    const Session run(kBoss, kDepoisDoQuartoPisao);
    EXPECT_TRUE(instances_of(run.dump, "Chefao_1").empty());
    EXPECT_EQ(instances_of(run.dump, "Chefao1_Destruido").size(), 1u);
    EXPECT_TRUE(instances_of(run.dump, "Mosca2").empty());  // the flies went with it
    EXPECT_EQ(times_played(run.dump, "snd_Stomp"), 4);
    EXPECT_EQ(times_played(run.dump, "snd_Cherry"), 3);
    const json controle = only(run.dump, "Controle_Fase");
    for (const char* c : {"temp_cherry0", "temp_cherry1", "temp_cherry2"})
        EXPECT_EQ(controle["fields"][c], 1) << c;
    EXPECT_FALSE(run.dump["music"]["playing"]);
    // No explosion yet: this places the stop before the burst.
    EXPECT_EQ(times_played(run.dump, "snd_Explosao_Chefao"), 0);
    expect_unhurt(run.dump);
}

TEST(Boss1Played, TheBurstBringsMusicOneAndTheCameraToTheSecondBossWhileThePlayerIsHeld) {
    const Session run(kBoss, kCenaDoSegundo);
    EXPECT_TRUE(instances_of(run.dump, "Chefao1_Destruido").empty());
    EXPECT_EQ(times_played(run.dump, "snd_Explosao_Chefao"), 1);
    EXPECT_TRUE(run.dump["music"]["playing"]);
    EXPECT_EQ(run.dump["music"]["index"], 1);
    EXPECT_GT(double(only(run.dump, "View_Path")["x"]), 2000);
    EXPECT_EQ(only(run.dump, "Chefao_2_Cena")["fields"]["ativado"], 1);
    // An alarm at -1 is not running; alarm 10 still counting is the sign that the player is held.
    EXPECT_NE(only(run.dump, "Jogador")["alarm"][10], -1);
}

TEST(Boss1Played, TheLevelIsClearedWithItsThreeCherriesAndTheMapShown) {
    const Session run(kBoss, kNoMapa);
    const json& e = run.dump["estado"];
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(e["fase_terminada"][kFase][kMundo], 1);
    EXPECT_EQ(e["fase_cherry0"][kFase][kMundo], 1);
    EXPECT_EQ(e["fase_cherry1"][kFase][kMundo], 1);
    EXPECT_EQ(e["fase_cherry2"][kFase][kMundo], 1);
    expect_unhurt(run.dump);
}

}  // namespace
