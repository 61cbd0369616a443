#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "played_run.hpp"

namespace {

using clitest::instances_of;
using clitest::replay_script;
using clitest::times_played;
using Session = clitest::PlayedRun;
using nlohmann::json;

// The game state of a new run's first frame on the save folder a session left.
json estado_on_the_next_boot(const Session& after) {
    clitest::TempDir dir;
    auto r = clitest::run_game(
        "--headless --save-dir '" + after.save_dir() + "' --frames 1 --dump -", dir);
    EXPECT_EQ(r.code, 0) << r.err;
    return json::parse(r.out)["estado"];
}

// The game from its first room, with the keys of player 1 only: the maker's line, Play,
// character selection, the GreenLands map, level 1's opening scene (skipped) and entry screen,
// the real level cleared over its pit and step, the confirm of the end screen and the map again.
const std::string kFromTheBoot =
    "--input '" + replay_script("boot_to_greenlands_1_cleared.moves") + "'";
constexpr int kBootToMap = 767;

// Level 1 of GreenLands entered as the map enters it, lost in its pit by its only player, who
// carries the fire power.
const std::string kPitFall =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set 'power_up[0]=1' "
    "--set fase_selecionada=rm_Fase_GreenLands_1 --set numero_fase_selecionada=0 "
    "--set mundo_selecionado=0 --input '" +
    replay_script("greenlands_1_pit_fall.moves") + "'";
constexpr int kAfterTheFall = 220, kPitFallToMap = 255;

// Level 1 of GreenLands entered as the map enters it and played for what it holds: the crystal
// block hit from the floor, the climb to the high ledge's cherry and red crystal, the pit
// jumped from there, the floor cherry, the coin block, a snail stomped, the end and the map.
const std::string kCollecting =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set fase_selecionada=rm_Fase_GreenLands_1 "
    "--set numero_fase_selecionada=0 --set mundo_selecionado=0 --input '" +
    replay_script("greenlands_1_collected.moves") + "'";
constexpr int kOnTheHighLedge = 324, kAfterTheStomp = 480, kCollectedToMap = 640;

// The level whose view rides a rail, walked and jumped to its end.
const std::string kRailWalk =
    "--room rm_Fase_GreenLands_3 --set 'jogador[0]=1' --set fase_selecionada=rm_Fase_GreenLands_3 "
    "--set numero_fase_selecionada=2 --input '" +
    replay_script("greenlands_3_walked.moves") + "'";
constexpr int kRailWalkDone = 800;

const Session& cleared() {
    static const Session run(kFromTheBoot, kBootToMap);
    return run;
}

const Session& fallen() {
    static const Session run(kPitFall, kAfterTheFall);
    return run;
}

const Session& back_from_the_fall() {
    static const Session run(kPitFall, kPitFallToMap);
    return run;
}

TEST(PlayThrough, FromTheBootEachScreenLeadsToTheNext) {
    const std::map<int, std::string> room_at = {
        {200, "rm_Intro"},
        {225, "rm_Menu_Principal"},
        {250, "rm_Menu_Personagens"},
        {300, "rm_Menu_Fases_Mundo_1"},
        {302, "rm_Cena1"},
        {327, "rm_Intro_Fase"},
        {607, "rm_Fase_GreenLands_1"},
    };
    for (const auto& [frame, room] : room_at) {
        Session run(kFromTheBoot, frame);
        EXPECT_EQ(run.dump["room"], room) << "at frame " << frame;
    }
}

TEST(PlayThrough, PlayerOneJoinsAndConfirmsAlone) {
    Session run(kFromTheBoot, 250);
    const json& e = run.dump["estado"];
    EXPECT_EQ(e["jogador"], json({1, 0, 0, 0}));
    EXPECT_EQ(e["finalizou_escolha"], json({1, 0, 0, 0}));
}

TEST(PlayThrough, ThePlayerOfGreenlands1IsPastThePitAndTheStep) {
    Session run(kFromTheBoot, 607);
    const std::vector<json> players = instances_of(run.dump, "Jogador");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_GT(double(players[0]["x"]), 2170);  // the step ends there, the pit before it
    EXPECT_LT(double(players[0]["y"]), 840);   // standing on the ground, not in the pit
    EXPECT_EQ(run.dump["estado"]["vidas"][0], json({0, 3}));
}

TEST(PlayThrough, ClearingGreenlands1OpensLevel2OnTheMap) {
    const json& d = cleared().dump;
    EXPECT_EQ(d["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(times_played(d, "snd_Passou_Fase"), 1);
    EXPECT_EQ(times_played(d, "snd_Perdeu_Fase"), 0);
    const json& e = d["estado"];
    EXPECT_EQ(e["fase_terminada"][0][0], 1);
    EXPECT_EQ(e["fase_bloqueada"][1][0], 0);
    EXPECT_EQ(e["fase_bloqueada"][2][0], 1);
    EXPECT_EQ(e["vidas"][0], json({0, 3}));
}

// Whether the next boot from the run's save folder reads GreenLands 1 finished and level 2 open.
void expect_greenlands_1_cleared_in_the_save(const Session& run) {
    ASSERT_TRUE(std::filesystem::exists(run.save_dir() + "/save_one.ini"));
    const json e = estado_on_the_next_boot(run);
    EXPECT_EQ(e["fase_terminada"][0][0], 1);
    EXPECT_EQ(e["fase_bloqueada"][1][0], 0);
    EXPECT_EQ(e["fase_bloqueada"][2][0], 1);
}

TEST(PlayThrough, TheClearedLevelIsReadBackFromTheSaveOnTheNextBoot) {
    expect_greenlands_1_cleared_in_the_save(cleared());
}

// The whole play-through again in a real window on a virtual display, its keys typed into the
// window: the same map, the same opened level, the same save.
TEST(PlayThrough, InAWindowTheKeyboardClearsGreenlands1AsHeadless) {
    if (!clitest::xvfb_installed()) GTEST_SKIP() << clitest::kNoVirtualDisplay;
    const Session window(kFromTheBoot, kBootToMap, clitest::kInAWindow);
    EXPECT_EQ(json::diff(cleared().dump, window.dump), json::array());
    EXPECT_EQ(window.dump["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(window.dump["estado"]["fase_terminada"][0][0], 1);
    EXPECT_EQ(window.dump["estado"]["fase_bloqueada"][1][0], 0);
    expect_greenlands_1_cleared_in_the_save(window);
}

// The lost player leaves a bubble behind, but a bubble is not a player: the level is over.
TEST(PlayThrough, WithItsOnlyPlayerInThePitTheLevelIsLost) {
    const json& d = fallen().dump;
    EXPECT_EQ(d["room"], "rm_Fase_GreenLands_1");
    EXPECT_TRUE(instances_of(d, "Jogador").empty());
    const std::vector<json> bubbles = instances_of(d, "Bolha");
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]["fields"]["jogador"], 0);
    const std::vector<json> controller = instances_of(d, "Controle_Fase");
    ASSERT_EQ(controller.size(), 1u);
    EXPECT_EQ(controller[0]["fields"]["fase_terminada"], 1);
    EXPECT_EQ(controller[0]["fields"]["status"], 0);
    EXPECT_EQ(times_played(d, "snd_Perdeu_Fase"), 1);
    EXPECT_EQ(d["estado"]["vidas"][0], json({0, 2}));
    EXPECT_EQ(d["estado"]["power_up"][0], 1);  // carried until the level is left
}

TEST(PlayThrough, TheLostLevelsConfirmReturnsToTheMapALifeFewer) {
    const json& d = back_from_the_fall().dump;
    EXPECT_EQ(d["room"], "rm_Menu_Fases_Mundo_1");
    const json& e = d["estado"];
    EXPECT_EQ(e["vidas"][0], json({0, 2}));
    EXPECT_EQ(e["numero_fase_selecionada"], -1);  // the grid's cursor lands on the lost level
    EXPECT_EQ(e["fase_terminada"][0][0], 0);
    EXPECT_EQ(e["fase_bloqueada"][1][0], 1);
    EXPECT_EQ(e["power_up"], json({-1, -1, -1, -1}));  // the fire power is lost with the level
}

// A level entered from its entry screen as the map enters it, cleared by its only player, and
// the end screen's confirm: the map of the level's world, with the level the completion opens.
struct Cleared {
    const char* room;
    int level, world;
    const char* map;
    int opened_level, opened_world;
};

std::ostream& operator<<(std::ostream& os, const Cleared& c) {
    return os << c.room;
}

class ClearedFromTheEntryScreen : public ::testing::TestWithParam<Cleared> {
  protected:
    // The opened level is locked at the start, so that its opening shows.
    static Session run(int frames) {
        const Cleared& c = GetParam();
        const std::string opened =
            std::to_string(c.opened_level) + "][" + std::to_string(c.opened_world);
        return Session(
            "--room rm_Intro_Fase --set 'jogador[0]=1' --set fase_selecionada=" +
                std::string(c.room) + " --set numero_fase_selecionada=" + std::to_string(c.level) +
                " --set mundo_selecionado=" + std::to_string(c.world) + " --set mundo_Atual=" +
                std::to_string(c.world) + " --set 'fase_bloqueada[" + opened + "]=1' --input '" +
                replay_script("level_cleared_from_the_entry_screen.moves") + "'",
            frames);
    }
    static constexpr int kFadingOut = 12, kInTheLevel = 30, kCompleted = 520, kOnTheMap = 580;
};

TEST_P(ClearedFromTheEntryScreen, TheEntryScreenFadesIntoTheLevel) {
    const Session fading = run(kFadingOut);
    EXPECT_EQ(fading.dump["room"], "rm_Intro_Fase");
    EXPECT_GT(double(fading.dump["estado"]["transicao"]), 0.1);
    EXPECT_LT(double(fading.dump["estado"]["transicao"]), 0.9);

    const Session in = run(kInTheLevel);
    EXPECT_EQ(in.dump["room"], GetParam().room);
    EXPECT_NEAR(double(in.dump["estado"]["transicao"]), 0, 1e-6);
    const std::vector<json> players = instances_of(in.dump, "Jogador");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["x"], 210);  // the start point, not yet walked from
}

TEST_P(ClearedFromTheEntryScreen, ThePlayerReachesTheEndMarkerAndCompletesTheLevel) {
    const json d = run(kCompleted).dump;
    EXPECT_EQ(d["room"], GetParam().room);
    const std::vector<json> players = instances_of(d, "Jogador");
    const std::vector<json> ends = instances_of(d, "Final_Fase");
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(double(players[0]["x"]), double(ends[0]["x"]), 40);
    const std::vector<json> controller = instances_of(d, "Controle_Fase");
    ASSERT_EQ(controller.size(), 1u);
    EXPECT_EQ(controller[0]["fields"]["fase_terminada"], 1);
    EXPECT_EQ(controller[0]["fields"]["status"], 1);
    EXPECT_EQ(times_played(d, "snd_Passou_Fase"), 1);
    EXPECT_EQ(d["estado"]["fase_terminada"][GetParam().level][GetParam().world], 1);
}

TEST_P(ClearedFromTheEntryScreen, TheConfirmLandsOnTheMapOfItsWorldWithTheNextLevelOpen) {
    const Cleared& c = GetParam();
    const json d = run(kOnTheMap).dump;
    EXPECT_EQ(d["room"], c.map);
    const json& e = d["estado"];
    EXPECT_EQ(e["fase_terminada"][c.level][c.world], 1);
    EXPECT_EQ(e["fase_bloqueada"][c.opened_level][c.opened_world], 0);
    EXPECT_EQ(e["mundo_selecionado"], c.opened_world);
    EXPECT_EQ(e["numero_fase_selecionada"], c.opened_level - 1);
    EXPECT_EQ(e["vidas"][0], json({0, 3}));
    EXPECT_EQ(times_played(d, "snd_Perdeu_Fase"), 0);
}

// A level inside its world, and the last level of a world, which opens the next world.
INSTANTIATE_TEST_SUITE_P(
    PlayThrough, ClearedFromTheEntryScreen,
    ::testing::Values(Cleared{"rm_Fase_Mushroom_1", 0, 2, "rm_Menu_Fases_Mundo_3", 1, 2},
                      Cleared{"rm_Fase_Candy_12", 11, 3, "rm_Menu_Fases_Mundo_4", 0, 4}),
    [](const ::testing::TestParamInfo<Cleared>& info) {
        return std::string(info.param.room).substr(8);
    });

TEST(PlayThrough, TheHighLedgeOfGreenlands1IsClimbedToItsCherryAndTheRedCrystal) {
    Session run(kCollecting, kOnTheHighLedge);
    const std::vector<json> players = instances_of(run.dump, "Jogador");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_LT(double(players[0]["y"]), 455);  // over the high ledge's top row
    EXPECT_EQ(players[0]["fields"]["power_up"], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Cherry"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Power_Up"), 1);
    EXPECT_TRUE(instances_of(run.dump, "Cristal_Vermelho").empty());
    const std::vector<json> controller = instances_of(run.dump, "Controle_Fase");
    ASSERT_EQ(controller.size(), 1u);
    EXPECT_EQ(controller[0]["fields"]["temp_cherry1"], 1);  // the high ledge's cherry
}

TEST(PlayThrough, InGreenlands1ASnailIsStompedAndTheFirePowerKept) {
    Session run(kCollecting, kAfterTheStomp);
    EXPECT_TRUE(instances_of(run.dump, "Caracol").empty());
    EXPECT_EQ(instances_of(run.dump, "Inimigo_Destruido").size(), 1u);
    EXPECT_EQ(times_played(run.dump, "snd_Stomp"), 2);  // the crystal block and the snail
    EXPECT_EQ(times_played(run.dump, "snd_Caixa_Moedas"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Atingido"), 0);
    const std::vector<json> players = instances_of(run.dump, "Jogador");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["fields"]["power_up"], 1);
}

TEST(PlayThrough, ClearingGreenlands1RecordsTheCherriesFoundAndKeepsTheCoins) {
    Session run(kCollecting, kCollectedToMap);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_1");
    const json& e = run.dump["estado"];
    EXPECT_EQ(e["fase_terminada"][0][0], 1);
    EXPECT_EQ(e["fase_cherry0"][0][0], 1);  // on the floor after the step
    EXPECT_EQ(e["fase_cherry1"][0][0], 1);  // on the high ledge
    EXPECT_EQ(e["fase_cherry2"][0][0], 0);  // over the pit, jumped too high
    EXPECT_GE(double(e["moedas"][0]) * 10 + double(e["moedas"][1]), 15);
    EXPECT_EQ(e["power_up"][0], 1);

    const json relido = estado_on_the_next_boot(run);
    EXPECT_EQ(relido["fase_cherry0"][0][0], 1);
    EXPECT_EQ(relido["fase_cherry1"][0][0], 1);
    EXPECT_EQ(relido["fase_cherry2"][0][0], 0);
}

TEST(PlayThrough, TheScrollingLevelIsWalkedToItsEndAlongItsRail) {
    static const Session run(kRailWalk, kRailWalkDone);
    const json& d = run.dump;
    EXPECT_EQ(d["room"], "rm_Fase_GreenLands_3");
    const std::vector<json> players = instances_of(d, "Jogador");
    const std::vector<json> ends = instances_of(d, "Final_Fase");
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(double(players[0]["x"]), double(ends[0]["x"]), 40);
    EXPECT_EQ(times_played(d, "snd_Passou_Fase"), 1);
    EXPECT_EQ(times_played(d, "snd_Atingido"), 0);
    EXPECT_EQ(times_played(d, "snd_Morrer"), 0);
    EXPECT_EQ(d["estado"]["fase_terminada"][2][0], 1);
}

}  // namespace
