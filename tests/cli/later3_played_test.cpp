/*
 * Replays three recorded playthroughs and checks a blasting mushroom, a rising box, a downward
 * vent, a slowing sweet, hanging weights and a monster spawner. Sessions of one script stopped at
 * different frames act as snapshots of the same run, so differences between them give speeds and
 * adjacent frames give exact trigger moments. Expected positions are built from the level's floor
 * and wall constants, with y growing downward. Sound counts cover the whole run, so a zero at a
 * late frame means the sound was not played before it either.
 */
#include <gtest/gtest.h>

#include <cmath>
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

const std::string kMushroom =
    level_run("rm_Fase_Mushroom_2", 1, 2, "mushroom_2_portals_mushroom_arrow.moves");

const std::string kCandy =
    level_run("rm_Fase_Candy_8", 7, 3, "candy_8_sweet_weights_spawner.moves");

const std::string kKids = level_run("rm_Fase_Kids_12", 11, 4, "kids_12_through_the_portal.moves");

// The wall's top is at 910 - 140 = 770.
constexpr double kKidsFloor = 910, kLowWallLeft = 5880, kLowWallTop = kKidsFloor - 140;

// The spawner sits 110 below the floor, inside its trench, so y alone separates a released snail
// from those elsewhere.
constexpr double kCandyFloor = 840, kSpawnerX = 6545, kSpawnerY = 950;

constexpr double kFloor = 10430, kFeet = 45;
// The blast's reach starts at 5 and grows 3.5 a frame; after 60 frames it is 5 + 210 = 215.
constexpr double kMushroomX = 8470, kLastRing = 5 + 3.5 * 60;
// y is the box's centre: 10395 puts its bottom on the floor and its top at 10360.
constexpr double kBoxX = 9170, kBoxY = kFloor - 35, kBoxHalfHeight = 35, kBoxHalfWidth = 70;
constexpr double kWallLeft = 9310, kWallRight = 9450, kWallTop = kFloor - 560;

json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

double num(const json& j, const char* key) {
    return double(j[key]);
}

// Object variables such as ativado or alcance sit under "fields", while x, y, frame and alarm are
// at the top level and are read with num or directly.
double field(const json& j, const char* key) {
    return double(j["fields"][key]);
}

TEST(Later3Played, TheRunnerWaitsOutTheMushroomsBlastAndRunsPastItUnhurt) {
    const Session burning(kMushroom, 690), grown(kMushroom, 700), past(kMushroom, 810);
    const json c0 = only(burning.dump, "Cogumelo_Explosivo"),
               c1 = only(grown.dump, "Cogumelo_Explosivo");
    EXPECT_EQ(field(c0, "ativado"), 1);
    EXPECT_GT(c0["alarm"][1], 0);  // the blast is on
    // The two snapshots are ten frames apart, so the reach must have grown by exactly 35.
    EXPECT_DOUBLE_EQ(field(c1, "alcance") - field(c0, "alcance"), 10 * 3.5);
    // The bound is 8470 - 215 - 18 = 8237, clear of the widest ring; the check after the blast
    // mirrors it at 8703 on the other side.
    EXPECT_LT(num(only(burning.dump, "Jogador"), "x"), kMushroomX - kLastRing - 18);
    const json c2 = only(past.dump, "Cogumelo_Explosivo");
    EXPECT_EQ(field(c2, "ativado"), 0);
    // Back at its starting reach, so the mushroom is ready to go off again from the same size.
    EXPECT_EQ(field(c2, "alcance"), 5);
    EXPECT_GT(num(only(past.dump, "Jogador"), "x"), kMushroomX + kLastRing + 18);
    EXPECT_EQ(times_played(past.dump, "snd_Atingido"), 0);
    EXPECT_EQ(past.dump["estado"]["vidas"][0][1], 3);
}

TEST(Later3Played, TheRisingBoxWaitsThenCarriesItsRiderUpItsZigzagToItsEnd) {
    const Session waiting(kMushroom, 845), started(kMushroom, 860);
    const json w = only(waiting.dump, "Caixa_Subidora");
    EXPECT_EQ(field(w, "ativado"), 0);
    EXPECT_EQ(num(w, "x"), kBoxX);
    EXPECT_EQ(num(w, "y"), kBoxY);
    const json s = only(started.dump, "Caixa_Subidora");
    EXPECT_EQ(field(s, "ativado"), 1);
    EXPECT_EQ(field(s, "vs"), -3);
    EXPECT_LT(num(s, "y"), kBoxY);
    // Up, left, up, right, up, left, up: the rider stays where it stood on the top.
    struct Momento {
        int frame;
        // Expected box speed at that frame: negative hs is left, negative vs is up, and two zeros
        // mean it has stopped.
        double hs, vs;
    };
    // The samples fall in the second, third, fourth and sixth legs and after the last; the first
    // leg is covered by the run to frame 860.
    for (const Momento m : {Momento{914, -3, 0}, Momento{950, 0, -3}, Momento{990, 3, 0},
                            Momento{1060, -3, 0}, Momento{1124, 0, 0}}) {
        const Session run(kMushroom, m.frame);
        const json box = only(run.dump, "Caixa_Subidora"), player = only(run.dump, "Jogador");
        EXPECT_EQ(field(box, "hs"), m.hs) << m.frame;
        EXPECT_EQ(field(box, "vs"), m.vs) << m.frame;
        // The offset stays at 61 through every turn, within the half width of 70, so the rider
        // stands near the right edge without slipping.
        EXPECT_EQ(num(player, "x") - num(box, "x"), 61) << m.frame;
        EXPECT_EQ(num(player, "y") + kFeet, num(box, "y") - kBoxHalfHeight) << m.frame;
    }
}

TEST(Later3Played, TheBoxStaysAtItsRoutesEndAboveTheWallTheRiderJumpsOver) {
    const Session end(kMushroom, 1124), over(kMushroom, 1300);
    const json box = only(end.dump, "Caixa_Subidora");
    // The route ends at 9080, 9855. The top is then 9855 - 35 = 9820, 50 above the wall, and the
    // right edge 9150 leaves a gap of 160 to jump.
    EXPECT_EQ(num(box, "x"), kBoxX - 90);
    EXPECT_EQ(num(box, "y"), kBoxY - 540);
    EXPECT_LT(num(box, "y") - kBoxHalfHeight, kWallTop);
    EXPECT_LT(num(box, "x") + kBoxHalfWidth, kWallLeft);
    const json later = only(over.dump, "Caixa_Subidora");
    EXPECT_EQ(num(later, "x"), num(box, "x"));
    EXPECT_EQ(num(later, "y"), num(box, "y"));
    EXPECT_GT(num(only(over.dump, "Jogador"), "x"), kWallRight);
    EXPECT_EQ(num(only(over.dump, "Jogador"), "y") + kFeet, kFloor);
    EXPECT_EQ(times_played(over.dump, "snd_Jogador_Morto"), 0);
}

TEST(Later3Played, TheDownwardVentHoldsAJumpBelowTheLowWallWhileItBlows) {
    const Session apex(kKids, 568), back(kKids, 600), over(kKids, 890);
    const json vent = only(apex.dump, "Bolhador");
    EXPECT_EQ(field(vent, "ativado"), 1);
    const json j = only(apex.dump, "Jogador");
    EXPECT_EQ(field(j, "pulo"), 1);
    // The feet must stay below 770 + 80 = 850, so in mid-jump they are less than 60 above the
    // floor at 910.
    EXPECT_GT(num(j, "y") + kFeet, kLowWallTop + 80);  // held well below the wall's top
    const json down = only(back.dump, "Jogador");
    EXPECT_LT(num(down, "x"), kLowWallLeft);
    EXPECT_EQ(num(down, "y") + kFeet, kKidsFloor);
    EXPECT_EQ(field(only(over.dump, "Bolhador"), "ativado"), 0);
    EXPECT_EQ(num(only(over.dump, "Jogador"), "y") + kFeet, kLowWallTop);  // on the wall
}

// Selects by a top-level value, compared exactly, and keeps the dump's order. Unlike only, it
// records no failure when nothing matches, so a test can assert that the result is empty.
std::vector<json> of(const json& dump, const std::string& type, const char* key, double v) {
    std::vector<json> out;
    for (const json& i : instances_of(dump, type))
        if (num(i, key) == v) out.push_back(i);
    return out;
}

TEST(Later3Played, TheCandySweetHoldsTheWalkerToThreePixelsAndItsBitersEatIt) {
    const Session touched(kCandy, 530), in(kCandy, 535), later(kCandy, 545), eaten(kCandy, 617);
    EXPECT_EQ(field(only(touched.dump, "Doce_Lerdeza"), "ativado"), 1);
    EXPECT_EQ(times_played(touched.dump, "snd_Canhao"), 1);
    const std::vector<json> biters = instances_of(touched.dump, "Barnacle_Doce");
    ASSERT_EQ(biters.size(), 4u);
    for (const json& b : biters)
        EXPECT_EQ(b["fields"]["alvo"], only(touched.dump, "Doce_Lerdeza")["id"]);
    // Both snapshots are taken with the sweet already touched; ten frames at three pixels give 30.
    EXPECT_EQ(num(only(later.dump, "Jogador"), "x") - num(only(in.dump, "Jogador"), "x"), 30);
    EXPECT_TRUE(instances_of(eaten.dump, "Doce_Lerdeza").empty());
    EXPECT_EQ(times_played(eaten.dump, "snd_Canhao"), 1);  // summoned once
    EXPECT_EQ(times_played(eaten.dump, "snd_Atingido"), 0);
}

TEST(Later3Played, TheLedgeHoldsOneWeightUpAndTheFreeOneDropsBehindTheRunner) {
    const Session under(kCandy, 617), waiting(kCandy, 656), let_go(kCandy, 657),
        landed(kCandy, 690);
    const std::vector<json> w0 = instances_of(under.dump, "Peso");
    ASSERT_EQ(w0.size(), 2u);
    // The player is within 35 pixels of the weight's x, yet it stays inactive, so being underneath
    // is not enough.
    EXPECT_LT(std::abs(num(only(under.dump, "Jogador"), "x") - num(w0[0], "x")), 35);
    EXPECT_EQ(field(w0[0], "ativado"), 0);  // the ledge lies between
    EXPECT_EQ(field(instances_of(waiting.dump, "Peso")[1], "ativado"), 0);
    // Released between frames 656 and 657. Index 1 is the same weight in each run, which relies on
    // the dump's order staying fixed.
    const json free = instances_of(let_go.dump, "Peso")[1];
    EXPECT_EQ(field(free, "ativado"), 1);
    EXPECT_EQ(free["frame"], 1);
    const std::vector<json> w3 = instances_of(landed.dump, "Peso");
    EXPECT_EQ(field(w3[0], "ativado"), 0);
    // y is the weight's centre, so it rests at 840 - 35 = 805.
    EXPECT_EQ(num(w3[1], "y") + 35, kCandyFloor);
    EXPECT_EQ(field(w3[1], "pulo"), 0);
    EXPECT_EQ(times_played(landed.dump, "snd_Stomp"), 2);  // the sweet eaten, the weight landed
    EXPECT_GT(num(only(landed.dump, "Jogador"), "x"), num(w3[1], "x") + 200);
    EXPECT_EQ(times_played(landed.dump, "snd_Atingido"), 0);
}

TEST(Later3Played, TheSpawnerReleasesASnailIntoItsTrenchAndTheLevelIsCleared) {
    const Session before(kCandy, 759), after(kCandy, 760), map(kCandy, 1050);
    EXPECT_TRUE(of(before.dump, "Caracol", "y", kSpawnerY).empty());
    const std::vector<json> released = of(after.dump, "Caracol", "y", kSpawnerY);
    ASSERT_EQ(released.size(), 1u);
    // Checked on the very frame the snail appears, while it still has the spawner's own position.
    EXPECT_EQ(num(released.front(), "x"), kSpawnerX);
    // The alarm already reads 180 on the release frame, counting toward the next one.
    EXPECT_EQ(only(after.dump, "Criador_De_Monstros")["alarm"][0], 180);
    EXPECT_EQ(map.dump["room"], "rm_Menu_Fases_Mundo_4");
    EXPECT_EQ(map.dump["estado"]["fase_terminada"][7][3], 1);
    EXPECT_EQ(map.dump["estado"]["vidas"][0][1], 3);
    EXPECT_EQ(times_played(map.dump, "snd_Jogador_Morto"), 0);
}

}  // namespace
