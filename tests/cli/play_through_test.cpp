#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

using nlohmann::json;

std::string script(const std::string& name) {
    return std::string(CEREJEIRA_SOURCE_DIR) + "/tests/replays/" + name;
}

// One headless run of `frames` frames with its own save folder, and the dump after its last one.
struct Session {
    clitest::TempDir dir;
    json dump;

    Session(const std::string& args, int frames) {
        auto r = clitest::run_game("--headless --save-dir '" + save_dir() + "' " + args +
                                       " --frames " + std::to_string(frames) + " --dump -",
                                   dir);
        EXPECT_EQ(r.code, 0) << r.err;
        dump = json::parse(r.out);
    }
    std::string save_dir() const { return dir.file("save"); }
};

std::vector<json> instances_of(const json& dump, const std::string& type) {
    std::vector<json> found;
    for (const json& i : dump["instances"])
        if (i["type"] == type) found.push_back(i);
    return found;
}

// The game state of a new run's first frame on the save folder a session left.
json estado_on_the_next_boot(const Session& after) {
    clitest::TempDir dir;
    auto r = clitest::run_game(
        "--headless --save-dir '" + after.save_dir() + "' --frames 1 --dump -", dir);
    EXPECT_EQ(r.code, 0) << r.err;
    return json::parse(r.out)["estado"];
}

int times_played(const json& dump, const std::string& sound) {
    int n = 0;
    for (const json& s : dump["sounds"]) n += s["name"] == sound;
    return n;
}

// The game from its first room, with the keys of player 1 only: the maker's line, Play,
// character selection, the GreenLands map, level 1's opening and entry screens, the real
// level cleared over its pit and step, the confirm of the end screen and the map again.
const std::string kFromTheBoot = "--input '" + script("boot_to_greenlands_1_cleared.moves") + "'";
constexpr int kBootToMap = 760;

// Level 1 of GreenLands entered as the map enters it, lost in its pit by its only player, who
// carries the fire power.
const std::string kPitFall =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set 'power_up[0]=1' "
    "--set fase_selecionada=rm_Fase_GreenLands_1 --set numero_fase_selecionada=0 "
    "--set mundo_selecionado=0 --input '" +
    script("greenlands_1_pit_fall.moves") + "'";
constexpr int kAfterTheFall = 220, kPitFallToMap = 255;

// Level 1 of GreenLands entered as the map enters it and played for what it holds: the crystal
// block hit from the floor, the climb to the high ledge's cherry and red crystal, the pit
// jumped from there, the floor cherry, the coin block, a snail stomped, the end and the map.
const std::string kCollecting =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set fase_selecionada=rm_Fase_GreenLands_1 "
    "--set numero_fase_selecionada=0 --set mundo_selecionado=0 --input '" +
    script("greenlands_1_collected.moves") + "'";
constexpr int kOnTheHighLedge = 324, kAfterTheStomp = 480, kCollectedToMap = 640;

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
        {320, "rm_Intro_Fase"},
        {600, "rm_Fase_GreenLands_1"},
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
    Session run(kFromTheBoot, 600);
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

TEST(PlayThrough, TheClearedLevelIsReadBackFromTheSaveOnTheNextBoot) {
    ASSERT_TRUE(std::filesystem::exists(cleared().save_dir() + "/save_one.ini"));
    const json e = estado_on_the_next_boot(cleared());
    EXPECT_EQ(e["fase_terminada"][0][0], 1);
    EXPECT_EQ(e["fase_bloqueada"][1][0], 0);
    EXPECT_EQ(e["fase_bloqueada"][2][0], 1);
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

}  // namespace
