/*
 * Plays recorded input scripts through whole levels and looks at the game's state at chosen
 * frames. Each test opens one or more sessions of the same run, each stopped at its own frame, and
 * compares their dumps: positions, fields, alarms, saved state and the sounds so far. The frame
 * numbers belong to the scripts, so a change in a script or in the game's movement can shift what
 * a session sees. Sounds add up from the start of the run, which is why a count can prove that
 * something has not happened yet.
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

using clitest::level_run;

const std::string kDevices = level_run("rm_Fase_GreenLands_6", 5, 0, "greenlands_6_devices.moves");

const std::string kBlower = level_run("rm_Fase_Mushroom_3", 2, 2, "mushroom_3_blower.moves");
// The run starts with a power-up set, so that the spikes have something to take away before they
// cost a life.
const std::string kSpikes = level_run(
    "rm_Fase_GreenLands_2", 1, 0, "greenlands_2_spikes_and_water.moves", "--set 'power_up[0]=1'");
const std::string kLava = level_run("rm_Fase_Mushroom_4", 3, 2, "mushroom_4_lava.moves");

// Positions are in room pixels with y growing downward. A player standing on this floor has its
// origin at 1470 - 45 = 1425.
constexpr double kFloor = 1470, kFeet = 45;
constexpr double kGapLeft = 3640, kGapRight = 4340;
constexpr double kSpringWallRight = 4970, kCannonWallLeft = 6090, kCannonWallTop = 770;
constexpr double kLevelDoorX = 5390, kBonusDoorX = 280;

// Returns the single instance of a type. Any other number is recorded as a failure, but the
// function still has to return a value, so it gives the first one found or an empty object.
json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

double num(const json& j, const char* key) {
    return double(j[key]);
}

// Checks the whole run up to the dump, not just its last frame: neither the hurt nor the death
// sound was ever played and the three lives are still there.
void expect_unhurt(const json& dump) {
    EXPECT_EQ(times_played(dump, "snd_Atingido"), 0);
    EXPECT_EQ(times_played(dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(dump["estado"]["vidas"][0][1], 3);
}

// The coin counter is kept as two digits, tens first: 2 and 5 make 2 * 10 + 5 = 25.
int coins(const json& dump) {
    const json& m = dump["estado"]["moedas"];
    return int(m[0]) * 10 + int(m[1]);
}

TEST(DevicesPlayed, ThePlatformCarriesTheStandingPlayerOverTheGap) {
    const Session boarded(kDevices, 700), carried(kDevices, 780);
    const json p0 = only(boarded.dump, "Plataforma_Movel_Horizontal");
    const json p1 = only(carried.dump, "Plataforma_Movel_Horizontal");
    const json j0 = only(boarded.dump, "Jogador"), j1 = only(carried.dump, "Jogador");
    EXPECT_EQ(num(j0, "y"), kFloor - kFeet);
    EXPECT_EQ(num(j1, "y"), kFloor - kFeet);
    // The two sessions are 80 frames apart and the platform moves 4 pixels a frame, so both it and
    // its rider must have gone exactly 320 pixels.
    EXPECT_EQ(num(p1, "x") - num(p0, "x"), 80 * 4);
    EXPECT_EQ(num(j1, "x") - num(j0, "x"), 80 * 4);  // moved only by the platform
    // Between 4040 and 4340 the player is well inside the gap, with only the platform to hold it
    // at floor height.
    EXPECT_GT(num(j1, "x"), kGapLeft + 400);
    EXPECT_LT(num(j1, "x"), kGapRight);
    expect_unhurt(carried.dump);
}

TEST(DevicesPlayed, TheSpringThrowsThePlayerLandingOnItOverTheWall) {
    const Session thrown(kDevices, 862), over(kDevices, 900);
    EXPECT_EQ(times_played(thrown.dump, "snd_Pulador"), 1);
    EXPECT_EQ(only(thrown.dump, "Pulador")["frame"], 1);
    // Upward speed is negative, so a value below -25 means a strong throw and not just a landing.
    EXPECT_LT(num(only(thrown.dump, "Jogador")["fields"], "vs"), -25);
    EXPECT_GT(num(only(over.dump, "Jogador"), "x"), kSpringWallRight);
    // By frame 900 the spring has gone back to its first picture, while the player is already past
    // the wall.
    EXPECT_EQ(only(over.dump, "Pulador")["frame"], 0);
    expect_unhurt(over.dump);
}

TEST(DevicesPlayed, TheSecretDoorLeadsToTheBonusRoomAndBackToItself) {
    // Frame 960 finds the player at the bonus room's door and serves as the baseline for the
    // coins; by frame 1440 it is back in the level.
    const Session in(kDevices, 960), back(kDevices, 1440);
    EXPECT_EQ(in.dump["room"], "rm_Bonus_1");
    EXPECT_EQ(num(only(in.dump, "Jogador"), "x"), kBonusDoorX);
    EXPECT_EQ(back.dump["room"], "rm_Fase_GreenLands_6");
    const json player = only(back.dump, "Jogador");
    EXPECT_EQ(num(player, "x"), kLevelDoorX);
    EXPECT_EQ(num(player, "y"), kFloor - kFeet);
    EXPECT_EQ(back.dump["estado"]["porta"][0][0], -1);
    EXPECT_GE(coins(back.dump) - coins(in.dump), 18);  // the bonus room's coins were taken
    expect_unhurt(back.dump);
}

TEST(DevicesPlayed, TheCannonHoldsThePlayerAndFiresItOverTheHighWall) {
    // The three frames show the cannon loaded, just after the shot, and the player near the top of
    // its flight.
    const Session loaded(kDevices, 1495), fired(kDevices, 1501), top(kDevices, 1540);
    const json inside = only(loaded.dump, "Jogador");
    const json cannon = only(loaded.dump, "Atirador");
    EXPECT_FALSE(inside["visible"]);
    // The cannon remembers whom it holds by instance id, so the link is compared with the player's
    // own id and not just by position.
    EXPECT_EQ(cannon["fields"]["jogador"], inside["id"]);
    EXPECT_EQ(num(inside, "x"), num(cannon, "x"));
    const json out = only(fired.dump, "Jogador");
    EXPECT_TRUE(out["visible"]);
    EXPECT_EQ(times_played(fired.dump, "snd_Canhao"), 1);
    EXPECT_GT(num(out["fields"], "hs"), 40);
    EXPECT_LT(num(out["fields"], "vs"), -60);
    // Only a lower bound is checked, because part of the countdown may already have run by this
    // frame.
    EXPECT_GT(int(out["alarm"][4]), 50);  // unhurtable for a second
    EXPECT_NE(only(fired.dump, "Atirador")["fields"]["jogador"], inside["id"]);  // empty again
    const json high = only(top.dump, "Jogador");
    // The feet must be above the wall's top, which means a smaller y than 770, while x is already
    // past its left side.
    EXPECT_LT(num(high, "y") + kFeet, kCannonWallTop);
    EXPECT_GT(num(high, "x"), kCannonWallLeft);
}

TEST(DevicesPlayed, TheLevelIsClearedAfterEveryDevice) {
    const Session run(kDevices, 1780);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][5][0], 1);
    expect_unhurt(run.dump);
}

TEST(DevicesPlayed, TheBlowersUpdraftHoldsThePlayerInTheAirUntilItDriftsOverTheWall) {
    constexpr double kBlowerLeft = 3430, kBlowerRight = 3570, kBlowerTop = 1785;
    constexpr double kWallTop = 1400, kWallRight = 3780;
    // A single sample could catch an ordinary jump in passing. Three samples over 60 frames show
    // that the player stays up, with its feet above 1785 - 300 = 1485 each time.
    for (const int frame : {340, 370, 400}) {
        const Session hover(kBlower, frame);
        const json p = only(hover.dump, "Jogador");
        EXPECT_EQ(p["fields"]["pulo"], 1) << frame;
        EXPECT_LT(num(p, "y") + kFeet, kBlowerTop - 300) << frame;
        EXPECT_GT(num(p, "x"), kBlowerLeft) << frame;
        EXPECT_LT(num(p, "x"), kBlowerRight) << frame;
        EXPECT_LE(num(p["fields"], "vs"), 11) << frame;  // capped at 10, then gravity's 1
        EXPECT_GE(times_played(hover.dump, "snd_Empurador_Pra_Cima"), 1);
    }
    const Session over(kBlower, 460);
    const json p = only(over.dump, "Jogador");
    // The feet rest exactly on the wall's top, so the player has landed there and is no longer
    // floating.
    EXPECT_EQ(num(p, "y") + kFeet, kWallTop);
    EXPECT_LT(num(p, "x"), kWallRight);
    const Session cleared(kBlower, 740);
    EXPECT_EQ(cleared.dump["room"], "rm_Menu_Fases_Mundo_3");
    EXPECT_EQ(cleared.dump["estado"]["fase_terminada"][2][2], 1);
    expect_unhurt(cleared.dump);
}

TEST(DevicesPlayed, SpikesCostThePlayerItsPowerAndTheSunkOnesLetItPass) {
    const Session before(kSpikes, 320), hurt(kSpikes, 330), sunk(kSpikes, 410);
    EXPECT_EQ(only(before.dump, "Jogador")["fields"]["power_up"], 1);
    EXPECT_EQ(times_played(before.dump, "snd_Atingido"), 0);
    EXPECT_EQ(times_played(hurt.dump, "snd_Atingido"), 1);
    // The hit takes the power-up, leaving -1 in the field, and the lives stay at three.
    EXPECT_EQ(only(hurt.dump, "Jogador")["fields"]["power_up"], -1);
    EXPECT_EQ(hurt.dump["estado"]["vidas"][0][1], 3);
    // In the second trench while its spikes are sunk: no second hit.
    EXPECT_EQ(times_played(sunk.dump, "snd_Atingido"), 1);
    // Spikes in any other state are passed over, since they may still be in view.
    for (const json& s : instances_of(sunk.dump, "Espinhos"))
        if (s["fields"]["esconde"] == 1) {
            EXPECT_FALSE(s["visible"]);
        }
}

TEST(DevicesPlayed, ThePlayerGoesIntoThePoolAndComesOutOfIt) {
    const Session in(kSpikes, 450), out(kSpikes, 514);
    const json swimmer = only(in.dump, "Jogador");
    EXPECT_EQ(swimmer["fields"]["nadando"], 1);
    EXPECT_EQ(times_played(in.dump, "snd_Entrou_Agua"), 1);
    EXPECT_EQ(only(out.dump, "Jogador")["fields"]["nadando"], 0);
    const Session cleared(kSpikes, 750);
    EXPECT_EQ(cleared.dump["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(cleared.dump["estado"]["fase_terminada"][1][0], 1);
    EXPECT_EQ(cleared.dump["estado"]["vidas"][0][1], 3);
}

TEST(DevicesPlayed, TheBlueButtonOnTheWayIsPressedForGood) {
    const Session before(kSpikes, 540), after(kSpikes, 600);
    EXPECT_EQ(only(before.dump, "Botao_Azul")["frame"], 0);
    EXPECT_EQ(only(after.dump, "Botao_Azul")["frame"], 1);
}

TEST(DevicesPlayed, LavaKillsTheRunnerAtOnce) {
    // The sessions are only three frames apart, which ties the death closely to the moment of
    // touching the lava.
    const Session alive(kLava, 279), dead(kLava, 282);
    EXPECT_EQ(instances_of(alive.dump, "Jogador").size(), 1u);
    EXPECT_EQ(alive.dump["estado"]["vidas"][0][1], 3);
    EXPECT_TRUE(instances_of(dead.dump, "Jogador").empty());
    EXPECT_EQ(times_played(dead.dump, "snd_Jogador_Morto"), 1);
    EXPECT_EQ(times_played(dead.dump, "snd_Atingido"), 0);  // killed, not hurt
    EXPECT_EQ(dead.dump["estado"]["vidas"][0][1], 2);
    const json lava = only(dead.dump, "Lava");
    const std::vector<json> bodies = instances_of(dead.dump, "Inimigo_Destruido");
    ASSERT_EQ(bodies.size(), 1u);
    // The body left behind must lie within the 210 pixels from the lava's x, which shows where the
    // player died.
    EXPECT_GE(num(bodies[0], "x"), num(lava, "x"));
    EXPECT_LE(num(bodies[0], "x"), num(lava, "x") + 210);
}

}  // namespace
