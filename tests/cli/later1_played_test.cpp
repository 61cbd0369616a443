/*
 * Checks a floor switch in one level, and a laser gate and a slowing sweet in another, by
 * replaying recorded inputs and reading the JSON dump of each run. A test passes the same argument
 * string with different frame counts, so its sessions are snapshots of one playthrough at later
 * and later moments. Sound counts add up from the start of a run, which lets a late snapshot rule
 * out an earlier event.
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

// Enters through the entry room with the level already chosen, so no map is walked. Level 6 and
// world 3 are the indices checked later in fase_terminada[6][3].
const std::string kFloorSwitch =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set fase_selecionada=rm_Fase_Candy_7"
    " --set numero_fase_selecionada=6 --set mundo_selecionado=3 --set mundo_Atual=3 --input '" +
    replay_script("candy_7_floor_switch.moves") + "'";

const std::string kLaserGate =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set 'power_up[0]=1'"
    " --set fase_selecionada=rm_Fase_Kids_10 --set numero_fase_selecionada=9"
    " --set mundo_selecionado=4 --set mundo_Atual=4 --input '" +
    replay_script("kids_10_laser_gate.moves") + "'";

constexpr double kGateX = 3570, kGateHalfWidth = 10;

// A standing player's y is the floor minus kFeet: 840 - 45 = 795 on the floor, 1050 - 45 = 1005 in
// the trench.
constexpr double kFloor = 840, kFeet = 45, kTrenchFloor = kFloor + 210;
// Tiles are 70 wide, so the six span 3500 to 3920.
constexpr double kTilesLeft = 3500, kTiles = 6;

// A count other than one is recorded as a failure without stopping the test; several matches give
// the first, none gives an empty object.
json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

double num(const json& j, const char* key) {
    return double(j[key]);
}

int tiles(const json& dump) {
    return int(instances_of(dump, "Chao_Destruido").size());
}

TEST(Later1Played, TheHopPressesTheFloorSwitchAndTheFloorStaysASecond) {
    // The second run ends 55 frames after the first, with the switch pressed and all six tiles
    // still in place.
    const Session pressed(kFloorSwitch, 320), waiting(kFloorSwitch, 375);
    EXPECT_EQ(only(pressed.dump, "Botao_Destruidor_Chao")["frame"], 1);
    EXPECT_EQ(times_played(pressed.dump, "snd_Laser"), 1);
    const json player = only(waiting.dump, "Jogador");
    EXPECT_GT(num(player, "x"), kTilesLeft + 4 * 70);  // on the fifth tile
    EXPECT_EQ(num(player, "y"), kFloor - kFeet);
    EXPECT_EQ(tiles(waiting.dump), kTiles);
    EXPECT_EQ(times_played(waiting.dump, "snd_Parede_Metal"), 0);
}

TEST(Later1Played, TheFloorGoesFromTheSwitchsTilesOutwardAndThePlayerFallsThrough) {
    const Session first(kFloorSwitch, 395), spreading(kFloorSwitch, 425), fallen(kFloorSwitch, 460);
    EXPECT_EQ(tiles(first.dump), kTiles - 2);  // the switch's own group
    // What remains starts at 3500 + 140 = 3640, so the two tiles gone are the leftmost.
    for (const json& t : instances_of(first.dump, "Chao_Destruido"))
        EXPECT_GE(num(t, "x"), kTilesLeft + 2 * 70);
    EXPECT_EQ(instances_of(first.dump, "Chao_Destruido2").size(), 2u);
    EXPECT_LT(tiles(spreading.dump), kTiles - 2);
    EXPECT_GT(tiles(spreading.dump), 0);
    EXPECT_EQ(tiles(fallen.dump), 0);
    EXPECT_EQ(times_played(fallen.dump, "snd_Parede_Metal"), kTiles);
    const json player = only(fallen.dump, "Jogador");
    EXPECT_EQ(num(player, "y"), kTrenchFloor - kFeet);
    EXPECT_EQ(fallen.dump["estado"]["vidas"][0][1], 3);
}

TEST(Later1Played, TheFloorIsBackAndTheLevelIsCleared) {
    const Session back(kFloorSwitch, 700), map(kFloorSwitch, 760);
    EXPECT_EQ(tiles(back.dump), kTiles);
    EXPECT_TRUE(instances_of(back.dump, "Chao_Destruido2").empty());
    EXPECT_EQ(times_played(back.dump, "snd_Atingido"), 0);
    // Map rooms count from one and mundo_selecionado from zero, so world 3 returns to Mundo_4.
    EXPECT_EQ(map.dump["room"], "rm_Menu_Fases_Mundo_4");
    EXPECT_EQ(map.dump["estado"]["fase_terminada"][6][3], 1);
    EXPECT_EQ(map.dump["estado"]["vidas"][0][1], 3);
}

TEST(Later1Played, TheBurningLaserGateThrowsTheRunnerBackAndLetsItThroughOnceOff) {
    const Session burnt(kLaserGate, 335), through(kLaserGate, 380), map(kLaserGate, 680);
    EXPECT_EQ(times_played(burnt.dump, "snd_Atingido"), 1);
    EXPECT_GT(times_played(burnt.dump, "snd_Parede_Laser"), 0);
    // The bound is 3570 - 10 - 50 = 3510, more than 50 short of the gate's near edge.
    EXPECT_LT(num(only(burnt.dump, "Jogador"), "x"), kGateX - kGateHalfWidth - 50);
    EXPECT_GT(num(only(through.dump, "Jogador"), "x"), kGateX + 100);
    EXPECT_EQ(times_played(through.dump, "snd_Atingido"), 1);  // off: walked through unharmed
    EXPECT_EQ(map.dump["room"], "rm_Menu_Fases_Mundo_5");
    EXPECT_EQ(map.dump["estado"]["fase_terminada"][9][4], 1);
    EXPECT_EQ(map.dump["estado"]["vidas"][0][1], 3);
}

TEST(Later1Played, TheSweetHoldsTheRunnerToThreePixelsAndItsBitersEatIt) {
    const Session in(kLaserGate, 420), later(kLaserGate, 430), eaten(kLaserGate, 500);
    // Ten frames apart at three pixels a frame gives 30.
    EXPECT_EQ(num(only(later.dump, "Jogador"), "x") - num(only(in.dump, "Jogador"), "x"), 30);
    EXPECT_EQ(times_played(in.dump, "snd_Canhao"), 1);
    EXPECT_EQ(instances_of(in.dump, "Barnacle_Doce").size(), 4u);
    for (const json& b : instances_of(in.dump, "Barnacle_Doce"))
        EXPECT_EQ(b["fields"]["alvo"], only(in.dump, "Doce_Lerdeza")["id"]);
    EXPECT_TRUE(instances_of(eaten.dump, "Doce_Lerdeza").empty());
    EXPECT_EQ(instances_of(eaten.dump, "Inimigo_Destruido").size(), 1u);
    EXPECT_EQ(times_played(eaten.dump, "snd_Canhao"), 1);
    EXPECT_EQ(times_played(eaten.dump, "snd_Atingido"), 1);  // only the gate's
}

}  // namespace
