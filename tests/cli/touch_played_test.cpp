/*
 * Replays two recorded touch scripts of one level, one pressing on-screen buttons and one using
 * gestures alone, and checks the JSON state left by each run. A session holds the dump of a single
 * moment, so a test opens one session that stops inside the level and another that stops on the
 * map. Both go through the same helper, which keeps the two ways of playing to the same result.
 */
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

// The extra options are spliced in before the level selection, so they must be complete by
// themselves. The level number and world count from 0: the first level of the first world is 0 and
// 0.
std::string phone_run(const std::string& moves, const std::string& extra = "") {
    return "--platform phone --room rm_Intro_Fase --set 'jogador[0]=1' " + extra +
           " --set fase_selecionada=rm_Fase_GreenLands_1 --set numero_fase_selecionada=0"
           " --set mundo_selecionado=0 --input '" +
           replay_script(moves) + "'";
}

const std::string kButtons = phone_run("greenlands_1_touch_buttons.moves");
const std::string kGestures =
    phone_run("greenlands_1_touch_gestures.moves", "--set controles_tela=0");
constexpr int kAtTheEnd = 300, kOnTheMap = 420;

// The order of the arguments matters: sounds and the level controller are read from the first
// dump, the saved progress from the second. The ASSERT leaves just this helper, so the callers
// look up the controller again before indexing it.
void expect_finished_unhurt(const json& at_the_end, const json& on_the_map) {
    EXPECT_EQ(at_the_end["room"], "rm_Fase_GreenLands_1");
    EXPECT_EQ(times_played(at_the_end, "snd_Passou_Fase"), 1);
    EXPECT_EQ(times_played(at_the_end, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(times_played(at_the_end, "snd_Pulo"), 3);
    const std::vector<json> controle = instances_of(at_the_end, "Controle_Fase");
    ASSERT_EQ(controle.size(), 1u);
    EXPECT_EQ(controle[0]["fields"]["status"], 1);
    // The end-of-level screen was confirmed by a tap: the world map, the level finished.
    EXPECT_EQ(on_the_map["room"], "rm_Menu_Fases_Mundo_1");
    // Indexed by level number, then world, both 0 as set in phone_run.
    EXPECT_EQ(on_the_map["estado"]["fase_terminada"][0][0], 1);
}

TEST(TouchPlayed, TheOnScreenButtonsPlayTheLevelFromTheEntryScreenToTheMap) {
    const Session end(kButtons, kAtTheEnd), map(kButtons, kOnTheMap);
    expect_finished_unhurt(end.dump, map.dump);
    const std::vector<json> controle = instances_of(end.dump, "Controle_Fase");
    ASSERT_EQ(controle.size(), 1u);
    for (const char* key : {"key_1", "key_2", "key_3", "key_4", "key_5"})
        EXPECT_GE(double(controle[0]["fields"][key]), 1) << key;
}

TEST(TouchPlayed, GesturesAlonePlayTheLevelFromTheEntryScreenToTheMap) {
    const Session end(kGestures, kAtTheEnd), map(kGestures, kOnTheMap);
    expect_finished_unhurt(end.dump, map.dump);
    const std::vector<json> controle = instances_of(end.dump, "Controle_Fase");
    ASSERT_EQ(controle.size(), 1u);
    EXPECT_EQ(controle[0]["fields"]["key_1"], -1);  // no button was made
}

// The gestures use one finger, so the mouse can be that finger in a real window.
TEST(TouchPlayed, InAWindowTheMouseAsTheFingerPlaysTheGesturesAsHeadless) {
    if (!clitest::xvfb_installed()) GTEST_SKIP() << clitest::kNoVirtualDisplay;
    // The same script and stopping point are used on both sides, so the window is compared with
    // the headless result instead of fixed numbers.
    const Session headless(kGestures, kOnTheMap);
    const Session window(kGestures, kOnTheMap, clitest::kInAWindow);
    EXPECT_EQ(window.dump["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(window.dump["estado"]["fase_terminada"], headless.dump["estado"]["fase_terminada"]);
    EXPECT_EQ(window.dump["estado"]["moedas"], headless.dump["estado"]["moedas"]);
}

}  // namespace
