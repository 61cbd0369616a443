/*
 * Replays one script each for an ice, a kids and a green level and checks the ground that moves,
 * falls, breaks or appears around the player. Tests of the same level stop its script at
 * successive moments, so together they follow one play from its first obstacle onward, for two of
 * the levels up to the world map. Expected heights are worked out from the floor of the level and
 * the distance from a player's origin to its feet. Two shared helpers fetch an instance that must
 * be unique and confirm that no hit or death occurred.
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

// The level number and world count from 0, while the map rooms count from 1: world 1 here ends at
// rm_Menu_Fases_Mundo_2, and world 4 of the next script at rm_Menu_Fases_Mundo_5.
const std::string kIce = level_run("rm_Fase_Ice_1", 0, 1, "ice_1_ground.moves");
const std::string kKids = level_run("rm_Fase_Kids_1", 0, 4, "kids_1_ground.moves");
const std::string kEarth =
    level_run("rm_Fase_GreenLands_4", 3, 0, "greenlands_4_earth_block.moves");

constexpr double kIceFloor = 840, kKidsFloor = 1820, kGreenLands4Floor = 1680;
constexpr double kFeet = 45;  // a player's feet below its origin

// For instances that must exist exactly once. A wrong count is reported with the type's name, and
// the first match, or an empty object, is returned so that the caller still gets a value.
json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

// The sounds are counted from the start of the run, so a hit is caught even if it came long before
// the dump. The lives must still be 3.
void expect_unhurt(const json& dump) {
    EXPECT_EQ(times_played(dump, "snd_Atingido"), 0);
    EXPECT_EQ(times_played(dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(dump["estado"]["vidas"][0][1], 3);
}

TEST(IceGround, TheSpawnersSlabShattersOnTheFloorInFrontOfTheWaitingPlayer) {
    const Session run(kIce, 400);
    EXPECT_EQ(times_played(run.dump, "snd_Quebrando_Gelo"), 1);
    EXPECT_TRUE(instances_of(run.dump, "Bloco_Gelo").empty());
    const json spawner = only(run.dump, "Criador_Gelo");
    const json player = only(run.dump, "Jogador");
    EXPECT_LT(double(player["x"]), double(spawner["x"]) - 105);  // short of the slab's width
    expect_unhurt(run.dump);
}

TEST(IceGround, TheSlidingBlockCarriesThePlayerBetweenThePosts) {
    const Session before(kIce, 470), after(kIce, 490);
    const json block0 = only(before.dump, "Bloco_Movel_Gelo");
    const json block1 = only(after.dump, "Bloco_Movel_Gelo");
    const json p0 = only(before.dump, "Jogador"), p1 = only(after.dump, "Jogador");
    // The block is 70 high, so its top is at 840 - 70 = 770 and a player standing on it has y at
    // 770 - 45 = 725.
    const double top = kIceFloor - 70;
    EXPECT_EQ(double(p0["y"]), top - kFeet);
    EXPECT_EQ(double(p1["y"]), top - kFeet);
    // The stops are 20 steps apart and the block moves 8 a step, which gives 160. The player must
    // shift by exactly as much, so neither slipping nor walking goes unnoticed.
    EXPECT_EQ(double(block1["x"]) - double(block0["x"]), 8 * 20);
    EXPECT_EQ(double(p1["x"]) - double(p0["x"]), 8 * 20);  // moved only by the block
    expect_unhurt(after.dump);
}

TEST(IceGround, TheRideCarriesThePlayerOverTheWidePitAndStopsAtItsFarSide) {
    const Session start(kIce, 520), end(kIce, 600);
    const json ride0 = only(start.dump, "Bloco_Gelo_Path");
    const json ride1 = only(end.dump, "Bloco_Gelo_Path");
    const json player = only(end.dump, "Jogador");
    // At 520 the ride has not started. By 600 it has covered more than 300 and come nearly to
    // rest.
    EXPECT_EQ(ride0["fields"]["hs"], 0);
    EXPECT_GT(double(ride1["x"]) - double(ride0["x"]), 300);
    EXPECT_LT(double(ride1["fields"]["hs"]), 1);  // against the far side of the pit
    // On the ride the player stands at 840 - 45 = 795, the same height as on the floor, so the
    // ride's top is level with the ground.
    EXPECT_EQ(double(player["y"]), kIceFloor - kFeet);
    EXPECT_NEAR(double(player["x"]), double(ride1["x"]), 105 + 18);  // its box over the ride
    expect_unhurt(end.dump);
}

TEST(IceGround, TheLevelIsClearedAndTheIceMapShown) {
    const Session run(kIce, 770);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_2");
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][0][1], 1);
    expect_unhurt(run.dump);
}

TEST(KidsGround, TheSilverCoinIsTakenAndCountsNoCoin) {
    const Session before(kKids, 40), after(kKids, 140);
    EXPECT_EQ(instances_of(before.dump, "Moeda_Prateada").size(), 1u);
    EXPECT_TRUE(instances_of(after.dump, "Moeda_Prateada").empty());
    const json& m = after.dump["estado"]["moedas"];
    // The coin total is stored as two decimal digits, tens first: 1 and 7 mean 17. It must equal
    // the number of coin sounds, so taking the silver coin adds nothing to it.
    const int coins = int(m[0]) * 10 + int(m[1]);
    EXPECT_EQ(coins, times_played(after.dump, "snd_Pegou_Moeda"));
}

TEST(KidsGround, TheButtonOnTheHighLedgeShowsItsCoinsASecondAfterTheHop) {
    // At 400 the button is down but the coins are still hidden, and by 440 they are visible and
    // the clock sound has started.
    const Session pressed(kKids, 400), shown(kKids, 440);
    EXPECT_EQ(only(pressed.dump, "Botao_Mostrar_Moedas")["frame"], 1);
    EXPECT_EQ(times_played(pressed.dump, "snd_Laser"), 1);
    for (const json& c : instances_of(pressed.dump, "Moeda_Invisivel")) EXPECT_FALSE(c["visible"]);
    const std::vector<json> coins = instances_of(shown.dump, "Moeda_Invisivel");
    ASSERT_EQ(coins.size(), 4u);
    for (const json& c : coins) EXPECT_TRUE(c["visible"]);
    EXPECT_EQ(times_played(shown.dump, "snd_Relogio"), 1);
}

TEST(KidsGround, TheJumpOffTheLedgeTakesEveryHiddenCoinAndTheJingleHushesTheMusic) {
    // The first stop falls within the jingle, when the music is silent. The second, 18 steps
    // later, shows that the music comes back.
    const Session jingle(kKids, 482), after(kKids, 500);
    EXPECT_TRUE(instances_of(jingle.dump, "Moeda_Invisivel").empty());
    EXPECT_EQ(times_played(jingle.dump, "snd_Pegou_Moeda_Invisivel"), 4);
    EXPECT_EQ(times_played(jingle.dump, "snd_Pegou_Todas_Moedas_Inv"), 1);
    EXPECT_EQ(jingle.dump["music"]["playing"], false);
    // Taking the last coin also ends the countdown on the button.
    EXPECT_EQ(only(jingle.dump, "Botao_Mostrar_Moedas")["fields"]["relogio"], 0);
    EXPECT_EQ(after.dump["music"]["playing"], true);
}

TEST(KidsGround, TheBridgeThePlayerLandedOnFallsAndItsLastPieceStays) {
    const Session run(kKids, 575);
    const std::vector<json> pieces = instances_of(run.dump, "Chao_Caindo");
    ASSERT_EQ(pieces.size(), 3u);
    // The check relies on the order of the pieces in the dump: the first two are falling and below
    // the floor line, and the third has not moved. Two falling sounds match the two pieces.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pieces[i]["fields"]["caindo"], 1) << i;
        EXPECT_GT(double(pieces[i]["y"]), kKidsFloor) << i;
    }
    EXPECT_EQ(pieces[2]["fields"]["caindo"], 0);
    EXPECT_EQ(double(pieces[2]["y"]), kKidsFloor);
    EXPECT_EQ(times_played(run.dump, "snd_Pedra_Caindo"), 2);
    const json player = only(run.dump, "Jogador");
    // Feet above 1820 mean a y below 1775, so the player is in the air and not going down with the
    // bridge.
    EXPECT_LT(double(player["y"]) + kFeet, kKidsFloor);  // jumped off before it fell away
    expect_unhurt(run.dump);
}

TEST(KidsGround, TheLevelIsClearedWithItsThreeCherriesAndTheKidsMapShown) {
    const Session run(kKids, 870);
    // A reference into the dump, valid for as long as the session lives. Level 0 of world 4 is
    // then found at [0][4] in each table.
    const json& e = run.dump["estado"];
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_5");
    EXPECT_EQ(e["fase_terminada"][0][4], 1);
    EXPECT_EQ(e["fase_cherry0"][0][4], 1);
    EXPECT_EQ(e["fase_cherry1"][0][4], 1);
    EXPECT_EQ(e["fase_cherry2"][0][4], 1);
    expect_unhurt(run.dump);
}

TEST(EarthGround, TheHiddenEarthBlockWakesAsThePlayerPassesAndLandsBehindOnTheFloor) {
    // At 100 the block exists but is hidden and inactive, and by 200 it has woken, fallen and
    // landed.
    const Session asleep(kEarth, 100), landed(kEarth, 200);
    const json block0 = only(asleep.dump, "Bloco_Grama");
    EXPECT_FALSE(block0["visible"]);
    EXPECT_EQ(block0["fields"]["ativado"], 0);
    const json block = only(landed.dump, "Bloco_Grama");
    EXPECT_TRUE(block["visible"]);
    EXPECT_EQ(block["fields"]["ativado"], 1);
    // The block's origin is 35 above its underside, so resting on the floor puts it at 1680 - 35 =
    // 1645.
    EXPECT_EQ(double(block["y"]), kGreenLands4Floor - 35);
    EXPECT_EQ(block["frame"], 0);
    EXPECT_EQ(times_played(landed.dump, "snd_Terra_Acordou"), 1);
    EXPECT_EQ(times_played(landed.dump, "snd_Stomp"), 1);
    EXPECT_GT(double(only(landed.dump, "Jogador")["x"]), double(block["x"]) + 300);
    expect_unhurt(landed.dump);
}

}  // namespace
