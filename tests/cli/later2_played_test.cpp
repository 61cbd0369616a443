/*
 * Replays recorded playthroughs of three levels and checks the things that move the player:
 * portals, throwing mushrooms, arrow blocks, a shrinking box and a bubble vent. Each session runs
 * its script from the start to a given frame, so neighbouring frame numbers bracket the moment
 * something happens. Positions and speeds are read from the dump, where y grows downward and a
 * negative vs means rising. Closing tests run the same scripts on to the map to show that the
 * level was cleared.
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

// Both level and world count from zero: rm_Fase_Mushroom_2 is level 1 of world 2, is recorded in
// fase_terminada[1][2] and returns to the room rm_Menu_Fases_Mundo_3. The world is written to both
// mundo_selecionado and mundo_Atual so that the two agree.
std::string level_run(const std::string& room, int level, int world, const std::string& moves) {
    const std::string w = std::to_string(world);
    return "--room rm_Intro_Fase --set 'jogador[0]=1' --set fase_selecionada=" + room +
           " --set numero_fase_selecionada=" + std::to_string(level) +
           " --set mundo_selecionado=" + w + " --set mundo_Atual=" + w + " --input '" +
           replay_script(moves) + "'";
}

const std::string kCarriers =
    level_run("rm_Fase_Mushroom_2", 1, 2, "mushroom_2_portals_mushroom_arrow.moves");

const std::string kKids = level_run("rm_Fase_Kids_11", 10, 4, "kids_11_carriers.moves");

constexpr double kFloor = 10430, kFeet = 45;
// With y growing downward, the box top is 70 above the floor and the vent's wall 280 above it.
constexpr double kKidsFloor = 1820, kBoxTop = 1750, kVentWallTop = 1540;
constexpr double kPortal = 5110, kPartner = 5600;
constexpr double kMushroomWallRight = 6370, kTrenchRight = 7350;

json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

// Both ends of a pair have the same type, so position tells them apart. The match is exact, which
// suits portals that stand at whole coordinates; a miss records a failure and returns an empty
// object.
json portal_at(const json& dump, double x) {
    for (const json& p : instances_of(dump, "Portal"))
        if (double(p["x"]) == x) return p;
    ADD_FAILURE() << "no portal at " << x;
    return json::object();
}

double player_x(const json& dump) {
    return double(only(dump, "Jogador")["x"]);
}

TEST(Later2Played, ThePortalPairCarriesThePlayerThereAndBackOnceTheSecondIsUp) {
    // The partner's alarm reads 60 at frame 273, and 273 + 60 = 333 is the last frame the player
    // is held; the trip back shows at 334. These numbers depend on the kept script, so a change to
    // either the script or the delay moves them.
    const Session before(kCarriers, 272), out(kCarriers, 273), waiting(kCarriers, 333),
        back(kCarriers, 334), again(kCarriers, 397);
    EXPECT_LT(player_x(before.dump), kPortal);
    EXPECT_EQ(times_played(before.dump, "snd_Portal"), 0);
    EXPECT_EQ(player_x(out.dump), kPartner);
    EXPECT_EQ(times_played(out.dump, "snd_Portal"), 1);
    EXPECT_EQ(portal_at(out.dump, kPartner)["alarm"][0], 60);
    // Walked back onto the partner well before the second was up, it is still held there.
    const double held = player_x(waiting.dump);
    EXPECT_GT(held, kPartner - 50);
    EXPECT_LT(held, kPartner + 50);
    EXPECT_EQ(times_played(waiting.dump, "snd_Portal"), 1);
    EXPECT_EQ(player_x(back.dump), kPortal);
    EXPECT_EQ(times_played(back.dump, "snd_Portal"), 2);
    EXPECT_EQ(player_x(again.dump), kPartner);
    EXPECT_EQ(times_played(again.dump, "snd_Portal"), 3);
}

TEST(Later2Played, TheMushroomThrowsThePlayerComingDownOntoItOverTheWall) {
    // Adjacent frames pin the throw to 444: the sound count goes from 0 to 1 and the mushroom's
    // frame from 0 to 1 between them.
    const Session walked(kCarriers, 443), thrown(kCarriers, 444), over(kCarriers, 500);
    // It was walked over on the way back from the portals without a throw.
    EXPECT_EQ(times_played(walked.dump, "snd_Cogumelo_Pulador"), 0);
    EXPECT_EQ(only(walked.dump, "Cogumelo_Pulador")["frame"], 0);
    EXPECT_EQ(times_played(thrown.dump, "snd_Cogumelo_Pulador"), 1);
    EXPECT_EQ(only(thrown.dump, "Cogumelo_Pulador")["frame"], 1);
    // Up is negative, so this asks for a rise faster than 25 pixels a frame.
    EXPECT_LT(double(only(thrown.dump, "Jogador")["fields"]["vs"]), -25);
    EXPECT_GT(player_x(over.dump), kMushroomWallRight);
    EXPECT_EQ(only(over.dump, "Cogumelo_Pulador")["frame"], 0);
}

TEST(Later2Played, TheArrowBlockFerriesItsStandingRiderOverTheTrench) {
    const Session boarded(kCarriers, 540), carried(kCarriers, 590), stopped(kCarriers, 600);
    const json b0 = only(boarded.dump, "Como_Movedor"), b1 = only(carried.dump, "Como_Movedor");
    const json j0 = only(boarded.dump, "Jogador"), j1 = only(carried.dump, "Jogador");
    EXPECT_EQ(b0["fields"]["lado"], 0);
    EXPECT_EQ(b0["fields"]["hs"], 7);
    // Fifty frames at hs 7 make 350 pixels. The rider must cover the same distance, which shows
    // that the block carries it.
    EXPECT_EQ(double(b1["x"]) - double(b0["x"]), 50 * 7);
    EXPECT_EQ(double(j1["x"]) - double(j0["x"]), 50 * 7);  // moved only by the block
    EXPECT_EQ(double(j1["y"]), kFloor - kFeet);
    const json end = only(stopped.dump, "Como_Movedor");
    // The block's x is its centre and 35 half its width, so it rests at 7350 - 35 = 7315.
    EXPECT_EQ(double(end["x"]) + 35, kTrenchRight);  // stopped against the far side
    EXPECT_EQ(end["fields"]["hs"], 0);
    EXPECT_EQ(double(only(stopped.dump, "Jogador")["y"]), kFloor - kFeet);
}

TEST(Later2Played, TheLevelIsClearedAfterEveryCarrier) {
    const Session run(kCarriers, 1480);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_3");
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][1][2], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(run.dump["estado"]["vidas"][0][1], 3);
}

TEST(Later2Played, TheShrinkingBoxTakesItsRiderDownAndBackUp) {
    const Session full(kKids, 436), low(kKids, 460), grown(kKids, 515);
    const json j0 = only(full.dump, "Jogador"), j1 = only(low.dump, "Jogador");
    const json j2 = only(grown.dump, "Jogador");
    // Adding kFeet turns the player's y into the height of its feet, which is compared with the
    // surface it stands on.
    EXPECT_EQ(double(j0["y"]) + kFeet, kBoxTop);
    EXPECT_EQ(only(low.dump, "Caixa_Desaparece")["fields"]["diminuir"], 1);
    // A larger y is lower, so the feet have sunk by more than 20 pixels; the unchanged x below
    // shows the rider did not slide or step off.
    EXPECT_GT(double(j1["y"]) + kFeet, kBoxTop + 20);  // down with the shrunk top
    EXPECT_EQ(double(j1["x"]), double(j0["x"]));
    EXPECT_EQ(only(grown.dump, "Caixa_Desaparece")["fields"]["diminuir"], 0);
    EXPECT_EQ(double(j2["y"]) + kFeet, kBoxTop);
}

TEST(Later2Played, TheBubbleVentLiftsThePlayerOverTheWallWhileItBlows) {
    const Session off(kKids, 440), lifted(kKids, 580), over(kKids, 610);
    EXPECT_EQ(only(off.dump, "Bolhador")["fields"]["ativado"], 0);
    EXPECT_EQ(only(lifted.dump, "Bolhador")["fields"]["ativado"], 1);
    const json j = only(lifted.dump, "Jogador");
    EXPECT_LE(double(j["fields"]["vs"]), -15);
    // The feet are above 1820 - 200 = 1620, on the way to the wall top at 1540 that the later run
    // stands on.
    EXPECT_LT(double(j["y"]) + kFeet, kKidsFloor - 200);
    EXPECT_EQ(double(only(over.dump, "Jogador")["y"]) + kFeet, kVentWallTop);  // on the wall
}

TEST(Later2Played, TheHoveringArrowBlockDropsAfterTheRunnerUnderIt) {
    const Session falling(kKids, 879), after(kKids, 890);
    std::vector<json> blocks = instances_of(falling.dump, "Como_Movedor");
    // Stops the test here because the second block is indexed next. The later run takes index 1 as
    // well, relying on the dump listing the blocks in the same order.
    ASSERT_EQ(blocks.size(), 2u);
    const json drop = blocks[1];
    // A lado of 1 goes with vertical speed, where the ferry block above had lado 0 and moved by
    // hs.
    EXPECT_EQ(drop["fields"]["lado"], 1);
    EXPECT_EQ(drop["fields"]["vs"], 7);
    const json rested = instances_of(after.dump, "Como_Movedor")[1];
    EXPECT_GT(double(rested["y"]), double(drop["y"]));
    EXPECT_EQ(rested["fields"]["vs"], 0);  // the runner is out of its column
    EXPECT_EQ(times_played(after.dump, "snd_Atingido"), 0);
}

TEST(Later2Played, KidsElevenIsClearedAfterEveryCarrier) {
    const Session run(kKids, 1260);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_5");
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][10][4], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(run.dump["estado"]["vidas"][0][1], 3);
}

TEST(Later2Played, KidsTwelveIsClearedThroughItsPortalAndOverItsMushroom) {
    const Session run(level_run("rm_Fase_Kids_12", 11, 4, "kids_12_through_the_portal.moves"),
                      1170);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_5");
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][11][4], 1);
    // A single portal sound means one trip through and none back.
    EXPECT_EQ(times_played(run.dump, "snd_Portal"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Cogumelo_Pulador"), 1);
    EXPECT_EQ(run.dump["estado"]["vidas"][0][1], 3);
}

}  // namespace
