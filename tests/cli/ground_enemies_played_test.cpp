/*
 * Replays recorded moves against enemies that walk, jump, fall or split, and checks the dump at
 * frames just before and after each meeting. The first four tests follow one and the same run
 * further and further, so their stomp counts build on each other: two after the rat, three after
 * the ladybug, four after the slime. The others use scripts of their own for a full clear, the
 * blue slime and the ice double's sliding block. Lives and the hurt and death sounds tell a clean
 * pass from a costly one.
 */
#include <gtest/gtest.h>

#include <cmath>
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

const std::string kPens =
    level_run("rm_Fase_GreenLands_7", 6, 0, "greenlands_7_ground_enemies.moves");
// Same level as the run above but with other moves: that one ends in a death under the saw, this
// one reaches the exit.
const std::string kCleared = level_run("rm_Fase_GreenLands_7", 6, 0, "greenlands_7_cleared.moves");
const std::string kBlueSlime = level_run("rm_Fase_Candy_1", 0, 3, "candy_1_blue_slime.moves");
const std::string kIce = level_run("rm_Fase_Ice_5", 4, 1, "ice_5_blue_slime_and_ice_double.moves");
const std::string kRide = level_run("rm_Fase_Kids_4", 3, 4, "kids_4_ice_double_ride.moves");

constexpr double kFeet = 45;  // a player's feet below its origin
constexpr double kKids4Floor = 1820, kIce5Floor = 1750;

// Lists the frames at which a sound started, in the order of the dump. The list runs from the
// start of the run, so its size is a running total.
std::vector<int> frames_of(const json& dump, const std::string& sound) {
    std::vector<int> f;
    for (const json& s : dump["sounds"])
        if (s["name"] == sound) f.push_back(int(s["frame"]));
    return f;
}

int lives(const json& dump) {
    return int(dump["estado"]["vidas"][0][1]);
}

TEST(GroundEnemiesPlayed, TheRatIsStompedAndGoneWhileThePlayerRunsOn) {
    // Twenty frames separate the two sessions. The rat must be there in the first, so that its
    // absence in the second means it was beaten and not that it never appeared.
    const Session before(kPens, 320), after(kPens, 340);
    EXPECT_EQ(instances_of(before.dump, "Rato").size(), 1u);
    EXPECT_TRUE(instances_of(after.dump, "Rato").empty());
    EXPECT_EQ(frames_of(after.dump, "snd_Stomp").size(), 2u);  // the earth block, then the rat
    EXPECT_EQ(lives(after.dump), 3);
}

TEST(GroundEnemiesPlayed, TheLadybugJumpingWithThePlayerIsStompedComingDown) {
    const Session leaping(kPens, 415), after(kPens, 460);
    const std::vector<json> bug = instances_of(leaping.dump, "Joaninha");
    ASSERT_EQ(bug.size(), 1u);
    EXPECT_EQ(bug[0]["fields"]["pulo"], 1);  // jumped when the player did
    EXPECT_EQ(bug[0]["sprite"], "spr_Joaninha1_1");
    EXPECT_TRUE(instances_of(after.dump, "Joaninha").empty());
    // The rat's total of two has grown by exactly one, so the ladybug went down with a single
    // stomp.
    EXPECT_EQ(frames_of(after.dump, "snd_Stomp").size(), 3u);
    EXPECT_EQ(lives(after.dump), 3);
}

TEST(GroundEnemiesPlayed, TheSlimeIsSquashedNotDefeated) {
    const Session run(kPens, 640);
    const std::vector<json> slime = instances_of(run.dump, "Slime");
    // Unlike the rat and the ladybug, the slime stays in the room after being stomped, with a
    // changed sprite and its alarm running.
    ASSERT_EQ(slime.size(), 1u);
    EXPECT_EQ(slime[0]["sprite"], "spr_Slime_1_1");
    EXPECT_GT(int(slime[0]["alarm"][0]), 120);  // three seconds from the stomp
    EXPECT_EQ(frames_of(run.dump, "snd_Stomp").size(), 4u);
    EXPECT_EQ(lives(run.dump), 3);
}

TEST(GroundEnemiesPlayed, TheSawComingDownInItsCageKillsThePlayerStoppedUnderIt) {
    const Session under(kPens, 720), run(kPens, 740);
    const std::vector<json> saw = instances_of(under.dump, "Spinner");
    ASSERT_EQ(saw.size(), 1u);
    const json player = instances_of(under.dump, "Jogador").at(0);
    // Less than 50 pixels apart sideways puts the player beneath the saw, and the positive
    // vertical speed below means that the saw is moving down.
    EXPECT_LT(std::abs(double(player["x"]) - double(saw[0]["x"])), 50);  // passed in under it
    EXPECT_GT(double(saw[0]["fields"]["vs"]), 0);                        // as it comes down
    EXPECT_EQ(lives(under.dump), 3);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 1);
    EXPECT_EQ(lives(run.dump), 2);
    // The saw outlives the meeting; only the player is lost.
    EXPECT_EQ(instances_of(run.dump, "Spinner").size(), 1u);
    EXPECT_GT(times_played(run.dump, "snd_Spinner"), 0);
}

TEST(GroundEnemiesPlayed, TheCourseThroughThePensIsClearedUnhurtAndTheMapShown) {
    // Reaching the world map and the level's cleared mark prove the exit was taken, and the two
    // silent sounds prove that nothing touched the player on the way.
    const Session run(kCleared, 960);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][6][0], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Atingido"), 0);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(frames_of(run.dump, "snd_Stomp").size(), 4u);  // the earth block and three pens
}

TEST(GroundEnemiesPlayed, TheBlueSlimeSplitsIntoFourSmallOnesThatSpareThePlayerHalfASecond) {
    // The seven frames between these sessions span the end of the grace period: three lives in the
    // first, two in the second.
    const Session split(kBlueSlime, 345), after(kBlueSlime, 352);
    const std::vector<json> small = instances_of(split.dump, "Slime_Azul");
    ASSERT_EQ(small.size(), 4u);
    for (const json& s : small) {
        EXPECT_EQ(s["fields"]["pai"], 0);
        EXPECT_DOUBLE_EQ(double(s["fields"]["image_x_temp"]), 0.5);
        EXPECT_NE(s["alarm"][0], -1);  // still squashed: neither stomped nor hurting
    }
    // All four small slimes come from one stomp on the large one.
    EXPECT_EQ(times_played(split.dump, "snd_Stomp"), 1);
    EXPECT_EQ(lives(split.dump), 3);  // standing among them
    EXPECT_EQ(lives(after.dump), 2);  // and hurt once they are free
}

TEST(GroundEnemiesPlayed, TheIceDoublesBlockCarriesThePlayerToThePostAndShatters) {
    // The first two sessions measure the ride over ten frames; the third looks at the run after
    // the block has hit the post.
    const Session riding0(kRide, 440), riding1(kRide, 450), after(kRide, 470);
    const std::vector<json> blocks0 = instances_of(riding0.dump, "Jogador_De_Gelo_Projetil");
    const std::vector<json> blocks1 = instances_of(riding1.dump, "Jogador_De_Gelo_Projetil");
    ASSERT_EQ(blocks0.size(), 1u);
    ASSERT_EQ(blocks1.size(), 1u);
    const json b0 = blocks0[0], b1 = blocks1[0];
    const json p0 = instances_of(riding0.dump, "Jogador").at(0);
    const json p1 = instances_of(riding1.dump, "Jogador").at(0);
    // The block is 70 pixels high, so its top is at 1820 - 70 = 1750 and a player riding it has
    // its origin at 1750 - 45 = 1705.
    const double top = kKids4Floor - 70;
    EXPECT_EQ(double(p0["y"]), top - kFeet);
    EXPECT_EQ(double(p1["y"]), top - kFeet);
    // Ten frames at 10 pixels each, to the left, give -100. The player must show the very same
    // shift, or it would be sliding off the block.
    EXPECT_EQ(double(b1["x"]) - double(b0["x"]), -100);
    EXPECT_EQ(double(p1["x"]) - double(p0["x"]), -100);  // carried at 10 px a frame
    EXPECT_EQ(instances_of(riding1.dump, "Jogador_De_Gelo").at(0)["frame"], 0);
    // One block may still be in the room here, so the proof of the shattering is its sound, played
    // once by now.
    EXPECT_TRUE(instances_of(after.dump, "Jogador_De_Gelo_Projetil").size() <= 1u);
    EXPECT_EQ(times_played(after.dump, "snd_Quebrando_Gelo"), 1);
    EXPECT_EQ(times_played(after.dump, "snd_Atingido"), 0);
    EXPECT_EQ(lives(after.dump), 3);
}

TEST(GroundEnemiesPlayed, InTheIceWorldTheBlueSlimeSplitsAndTheDoublesBlockIsRidden) {
    // One run covers both enemies: the split at frame 770, then the ride, measured over the four
    // frames from 1030 to 1034.
    const Session split(kIce, 770), riding0(kIce, 1030), riding1(kIce, 1034), after(kIce, 1060);
    const std::vector<json> small = instances_of(split.dump, "Slime_Azul");
    ASSERT_EQ(small.size(), 4u);
    for (const json& s : small) EXPECT_EQ(s["fields"]["pai"], 0);
    const json p0 = instances_of(riding0.dump, "Jogador").at(0);
    const json p1 = instances_of(riding1.dump, "Jogador").at(0);
    // The same sum with this level's floor: 1750 - 70 - 45 = 1635.
    EXPECT_EQ(double(p0["y"]), kIce5Floor - 70 - kFeet);
    EXPECT_EQ(double(p1["y"]), kIce5Floor - 70 - kFeet);
    EXPECT_EQ(double(p1["x"]) - double(p0["x"]), -40);  // carried at 10 px a frame
    EXPECT_EQ(instances_of(riding1.dump, "Jogador_De_Gelo_Projetil").size(), 1u);
    // The only stomp in the whole run is the one that split the slime; getting onto the block does
    // not count as another.
    EXPECT_EQ(frames_of(after.dump, "snd_Stomp").size(), 1u);
    EXPECT_EQ(times_played(after.dump, "snd_Atingido"), 0);
    EXPECT_EQ(lives(after.dump), 3);
}

}  // namespace
