#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "played_run.hpp"

namespace {

using clitest::instances_of;
using clitest::replay_script;
using clitest::times_played;
using Session = clitest::PlayedRun;
using nlohmann::json;

using clitest::level_run;

const std::string kClimb = level_run("rm_Fase_Mushroom_10", 9, 2, "mushroom_10_climb.moves");
const std::string kCaught = level_run("rm_Fase_Mushroom_10", 9, 2, "mushroom_10_lava.moves");
const std::string kFrozen = level_run("rm_Fase_Ice_4", 3, 1, "ice_4_frozen.moves");
const std::string kWarm = level_run("rm_Fase_Ice_4", 3, 1, "ice_4_warm.moves");
const std::string kDark = level_run("rm_Fase_GreenLands_5", 4, 0, "greenlands_5_dark.moves");
const std::string kRainSky = level_run("rm_Fase_Mushroom_11", 10, 2, "sky_walk.moves");
const std::string kSnowSky = level_run("rm_Fase_Ice_7", 6, 1, "sky_walk.moves");

constexpr double kFeet = 45;
constexpr double kTopLedge = 1050, kFirstLedge = 13650 - 1050;  // the climb's ledges
constexpr double kFirstTorch = 910, kSecondTorch = 1750, kWarmth = 180;

json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

TEST(RisingLava, TheClimbReachesTheEndAtTheTopWithTheCherriesAheadOfTheLava) {
    const Session run(kClimb, 2900);
    const json controller = only(run.dump, "Controle_Fase");
    EXPECT_EQ(controller["fields"]["status"], 1);
    for (const char* cherry : {"temp_cherry0", "temp_cherry1", "temp_cherry2"})
        EXPECT_EQ(controller["fields"][cherry], 1) << cherry;
    EXPECT_EQ(times_played(run.dump, "snd_Checkpoint"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    const json player = only(run.dump, "Jogador");
    EXPECT_EQ(double(player["y"]), kTopLedge - kFeet);
    const json lava = only(run.dump, "Lava_Subindo");
    EXPECT_GT(double(lava["y"]) - double(player["y"]), 3000);
    EXPECT_EQ(only(run.dump, "View")["fields"]["comportamento"], 2);
}

// Waiting on the first ledge, the player is overtaken; the level is lost and the lava, the
// level over, rises no further.
TEST(RisingLava, APlayerWhoWaitsOnALedgeIsOvertakenAndTheLevelLost) {
    const Session run(kCaught, 700);
    EXPECT_TRUE(instances_of(run.dump, "Jogador").empty());
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 1);
    EXPECT_EQ(run.dump["estado"]["vidas"][0][1], 2);
    const json controller = only(run.dump, "Controle_Fase");
    EXPECT_EQ(controller["fields"]["fase_terminada"], 1);
    EXPECT_EQ(controller["fields"]["status"], 0);
    const double lava = only(run.dump, "Lava_Subindo")["y"];
    EXPECT_LT(lava, kFirstLedge - kFeet);
    EXPECT_GT(lava, kFirstLedge - kFeet - 3.5);
}

TEST(Cold, APlayerStandingAtTheStartFreezesIntoAFigureThatNeverThaws) {
    const Session run(kFrozen, 400);
    EXPECT_TRUE(instances_of(run.dump, "Jogador").empty());
    const json figure = only(run.dump, "Congelado");
    EXPECT_EQ(double(figure["x"]), 210);
    EXPECT_EQ(figure["sprite"], "spr_Jogador1_Parado");
    for (const json& timer : figure["alarm"]) EXPECT_EQ(timer, -1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 1);
    EXPECT_EQ(run.dump["estado"]["vidas"][0][1], 2);
    EXPECT_TRUE(instances_of(run.dump, "Inimigo_Destruido").empty());
}

// The frame the still player froze in, this one is warm by the first torch; later, past the
// pit, by the second.
TEST(Cold, APlayerKeepingToTheTorchesStaysWarm) {
    const Session early(kWarm, 360), late(kWarm, 600);
    for (const auto& [run, torch] :
         {std::pair{&early, kFirstTorch}, std::pair{&late, kSecondTorch}}) {
        const json player = only(run->dump, "Jogador");
        EXPECT_GE(double(player["fields"]["temperatura"]), 100);
        EXPECT_LT(std::abs(double(player["x"]) - torch), kWarmth);
        EXPECT_TRUE(instances_of(run->dump, "Congelado").empty());
    }
}

// Ten seconds into the level the first gust blows to the left: the player standing on the ice
// by the second torch is swept back the way it came and over the edge of the pit.
TEST(Wind, TheFirstGustSweepsAStandingPlayerBackIntoThePit) {
    const Session gust(kWarm, 640), after(kWarm, 700);
    const json player = only(gust.dump, "Jogador");
    EXPECT_LT(double(player["fields"]["hs"]), -10);
    EXPECT_LT(double(player["x"]), kSecondTorch - 150);
    const json snow = only(gust.dump, "Neve");
    EXPECT_EQ(snow["fields"]["ativado"], 1);
    EXPECT_EQ(snow["fields"]["particula_velocidade_x"], -16);
    EXPECT_EQ(times_played(gust.dump, "snd_Vento"), 1);
    EXPECT_TRUE(instances_of(after.dump, "Jogador").empty());
    EXPECT_EQ(times_played(after.dump, "snd_Jogador_Morto"), 1);
}

// The cave is dark all the way, lit by its torches and the player, and can be run through;
// its decorations each show one still picture of their own.
TEST(Darkness, TheDarkCaveIsRunThroughToItsEndPastItsTorches) {
    const Session run(kDark, 300);
    EXPECT_EQ(only(run.dump, "Controle_Fase")["fields"]["status"], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    const json dark = only(run.dump, "Iluminacao");
    EXPECT_EQ(dark["fields"]["iluminar_jogadores"], 1);
    EXPECT_GT(double(dark["fields"]["alpha_escuridao"]), 0.5);
    EXPECT_GE(double(dark["fields"]["surface"]), 1);  // the veil is being drawn
    const double end = only(run.dump, "Jogador")["x"];
    int passed = 0;
    for (const json& torch : instances_of(run.dump, "Tocha")) passed += double(torch["x"]) < end;
    EXPECT_GE(passed, 3);
    std::set<double> pictures;
    for (const json& d : instances_of(run.dump, "Items_Ambiente_Caverna")) {
        const double frame = d["frame"];
        EXPECT_EQ(frame, std::floor(frame));
        EXPECT_GE(frame, 0);
        EXPECT_LE(frame, 3);
        pictures.insert(frame);
    }
    EXPECT_GE(pictures.size(), 2u);
}

// The room places its clouds down to 540 px; its start code, run before they are built,
// keeps them over 660 and white.
TEST(Sky, Mushroom11sStartCodeKeepsItsCloudsHighAndWhiteInTheRain) {
    const Session run(kRainSky, 150);
    const json clouds = only(run.dump, "Nuvens");
    EXPECT_EQ(clouds["fields"]["max_y_nuvem"], 660);
    EXPECT_EQ(clouds["fields"]["cor_nuvem"], 0xFFFFFF);
    EXPECT_EQ(only(run.dump, "Chuva")["fields"]["num_total_particulas"], 50);
    EXPECT_GT(double(only(run.dump, "Jogador")["x"]), 210 + 500);
}

TEST(Sky, Ice7sStartCodeTakesItsCloudsAwayAndLeavesTheSnow) {
    const Session run(kSnowSky, 150);
    EXPECT_TRUE(instances_of(run.dump, "Nuvens").empty());
    EXPECT_EQ(only(run.dump, "Neve")["fields"]["desativado"], 0);
    EXPECT_GT(double(only(run.dump, "Jogador")["x"]), 420 + 500);
}

}  // namespace
