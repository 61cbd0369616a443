/*
 * Replays scripts in a candy level and a mushroom level and checks how a bee, a fly, pool
 * swimmers, a ghost and a night sky behave around the player. Most tests compare a dump from just
 * before an event with one from after it, using positions, fields and sound counts. The stopping
 * points are tied to the recorded moves, so a change in timing or in a script means choosing them
 * again. The player starts with power_up at 1, and a hit shows as -1 with the lives unchanged.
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

// rm_Fase_Candy_5 entered as its map enters it, played by player 1 with the red power.
std::string candy_5(const std::string& moves) {
    // The selected and the current world are both set to 3, and level 5 is number 4 because levels
    // count from 0. The two candy scripts share these options and differ in their moves alone.
    return "--room rm_Intro_Fase --set 'jogador[0]=1' --set 'power_up[0]=1'"
           " --set fase_selecionada=rm_Fase_Candy_5 --set numero_fase_selecionada=4"
           " --set mundo_selecionado=3 --set mundo_Atual=3 --input '" +
           replay_script(moves) + "'";
}

const std::string kBee = candy_5("candy_5_bee_sting.moves");
const std::string kGhost =
    "--room rm_Intro_Fase --set 'jogador[0]=1' --set 'power_up[0]=1'"
    " --set fase_selecionada=rm_Fase_Mushroom_6 --set numero_fase_selecionada=5"
    " --set mundo_selecionado=2 --set mundo_Atual=2 --input '" +
    replay_script("mushroom_6_ghost_and_torch.moves") + "'";
const std::string kPool = candy_5("candy_5_fly_and_pool.moves");

// Heights grow downward, and a player's origin is 45 above its feet: standing on the floor puts y
// at 630 - 45 = 585. The pool spans 280 across and reaches 210 below the floor.
constexpr double kFloor = 630, kFeet = 45;
constexpr double kPoolLeft = 3890, kPoolRight = 4170, kPoolBottom = 840;

// A function that returns a value cannot use ASSERT, so a wrong count is recorded with EXPECT and
// an empty object stands in when no player is found.
json player(const json& dump) {
    const std::vector<json> found = instances_of(dump, "Jogador");
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? json::object() : found.front();
}

// Without a player the lookups give null, and converting that to double throws, which also fails
// the test.
double power(const json& dump) {
    return double(player(dump)["fields"]["power_up"]);
}

TEST(CandyBee, TheBeeStingsThePlayerStandingBelowItOnceAndThePowerIsLost) {
    // At 280 the sting is still in the air, and by 300 it has landed.
    const Session before(kBee, 280), after(kBee, 300);
    const std::vector<json> bees = instances_of(before.dump, "Abelha");
    ASSERT_EQ(bees.size(), 1u);
    const json p = player(before.dump);
    // A larger y is lower on the screen, so the player is under the bee and less than 400 away
    // from it.
    EXPECT_GT(double(p["y"]), double(bees[0]["y"]));
    EXPECT_LT(double(p["y"]) - double(bees[0]["y"]), 400);
    EXPECT_EQ(instances_of(before.dump, "Projetil").size(), 1u);
    EXPECT_EQ(power(before.dump), 1);

    EXPECT_EQ(times_played(after.dump, "snd_Tiro_Abelha"), 1);
    EXPECT_EQ(times_played(after.dump, "snd_Atingido"), 1);
    EXPECT_TRUE(instances_of(after.dump, "Projetil").empty());  // spent on the player
    EXPECT_EQ(power(after.dump), -1);
    // The hit costs the power but no life.
    EXPECT_EQ(after.dump["estado"]["vidas"][0][1], 3);
}

TEST(CandyBee, TheBeeWaitsThreeSecondsBeforeItsNextSting) {
    // The first sting came at 249, so the next is due at 249 + 180 = 429. Stopping at 420 leaves
    // nine steps on the alarm, and a shorter wait would show up as a second shot.
    const Session cooling(kBee, 420);
    EXPECT_EQ(times_played(cooling.dump, "snd_Tiro_Abelha"), 1);
    const std::vector<json> bees = instances_of(cooling.dump, "Abelha");
    ASSERT_EQ(bees.size(), 1u);
    EXPECT_GT(int(bees[0]["alarm"][2]), 0);  // 249 + 180 is still to come
}

TEST(CandyPool, TheJumpOntoTheFlyStompsItWithoutHarm) {
    const Session run(kPool, 362);
    EXPECT_TRUE(instances_of(run.dump, "Fly").empty());
    // The stomped fly is replaced by a different instance that keeps its sprite, and the sprite
    // check ties the one to the other.
    const std::vector<json> falling = instances_of(run.dump, "Inimigo_Destruido");
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(falling[0]["sprite"], "spr_Fly");
    EXPECT_EQ(times_played(run.dump, "snd_Stomp"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Atingido"), 0);
    EXPECT_LT(double(player(run.dump)["fields"]["vs"]), 0);  // bounced
    EXPECT_EQ(power(run.dump), 1);
}

TEST(CandyPool, ASwimmerHurtsThePlayerInThePoolAndItSwimsOutOnTheFarSide) {
    // The first stop is inside the water after the hit, the second on the floor beyond it. The hit
    // count must be 1 at both, so the way out brings no second one.
    const Session in_pool(kPool, 470), out(kPool, 560);
    EXPECT_EQ(times_played(in_pool.dump, "snd_Atingido"), 1);
    EXPECT_EQ(times_played(in_pool.dump, "snd_Entrou_Agua"), 1);
    EXPECT_EQ(power(in_pool.dump), -1);
    const json p = player(in_pool.dump);
    EXPECT_GT(double(p["x"]), kPoolLeft);
    EXPECT_LT(double(p["x"]), kPoolRight);
    // With the feet 45 below the origin, y must lie above 585 and at most at 795 for the player to
    // be in the pool.
    EXPECT_GT(double(p["y"]) + kFeet, kFloor);
    EXPECT_LE(double(p["y"]) + kFeet, kPoolBottom);
    for (const char* swimmer : {"Peixe_1", "Sapo_Nadador"}) {
        const std::vector<json> found = instances_of(in_pool.dump, swimmer);
        ASSERT_FALSE(found.empty()) << swimmer;
        EXPECT_GT(double(found[0]["x"]), kPoolLeft) << swimmer;  // the first is the pool's
        EXPECT_LT(double(found[0]["x"]), kPoolRight) << swimmer;
        EXPECT_GT(double(found[0]["y"]), kFloor) << swimmer;
    }

    const json o = player(out.dump);
    EXPECT_GT(double(o["x"]), kPoolRight);
    // An exact match with 585 means standing on the floor, not still jumping out of the water.
    EXPECT_EQ(double(o["y"]), kFloor - kFeet);
    EXPECT_EQ(times_played(out.dump, "snd_Atingido"), 1);
    EXPECT_EQ(out.dump["estado"]["vidas"][0][1], 3);
}

TEST(MushroomGhost, TheLungingGhostVanishesAtTheTorchLeavingItsFleeingAfterimage) {
    // The ghost meets the torch between these two stops, only twelve steps apart, so that its
    // afterimage is still there to inspect.
    const Session before(kGhost, 360), after(kGhost, 372);
    EXPECT_EQ(instances_of(before.dump, "Fantasma").size(), 1u);
    EXPECT_TRUE(instances_of(after.dump, "Fantasma").empty());
    const std::vector<json> torches = instances_of(after.dump, "Tocha");
    const std::vector<json> images = instances_of(after.dump, "Fantasma_Duble");
    ASSERT_EQ(torches.size(), 1u);
    ASSERT_FALSE(images.empty());
    // The last image in the dump is the one examined. It must be to the right of the torch by less
    // than 90 + 20 + 28 = 138, while the player is still to the left.
    const json& fled = images.back();
    EXPECT_EQ(fled["frame"], 1);
    EXPECT_GT(double(fled["x"]), double(torches[0]["x"]));
    EXPECT_LT(double(fled["x"]) - double(torches[0]["x"]), 90 + 20 + 28);  // flame to box
    EXPECT_LT(double(player(after.dump)["x"]), double(torches[0]["x"]));
}

TEST(MushroomGhost, ThePlayerWaitsOutTheAfterimageAndWalksPastTheTorchUnhurt) {
    const Session faded(kGhost, 440), on(kGhost, 540);
    EXPECT_TRUE(instances_of(faded.dump, "Fantasma_Duble").empty());
    const std::vector<json> torches = instances_of(on.dump, "Tocha");
    ASSERT_EQ(torches.size(), 1u);
    // Being 250 beyond the torch shows that the player walked past it, not merely up to it.
    EXPECT_GT(double(player(on.dump)["x"]), double(torches[0]["x"]) + 250);
    EXPECT_EQ(times_played(on.dump, "snd_Atingido"), 0);
    EXPECT_EQ(power(on.dump), 1);
}

// Mushroom 6 is a night level: its sky of stars is over the whole run, built once.
TEST(MushroomGhost, TheNightSkyKeepsItsStarsOverTheWholeRun) {
    const Session start(kGhost, 30), end(kGhost, 540);
    const std::vector<json> first = instances_of(start.dump, "Estrelas");
    const std::vector<json> last = instances_of(end.dump, "Estrelas");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(last.size(), 1u);
    // A sky destroyed and built again would still count as one, so the ids are compared too.
    EXPECT_EQ(first[0]["id"], last[0]["id"]);
    EXPECT_GE(double(last[0]["fields"]["max_nuvens"]), 5);
}

}  // namespace
