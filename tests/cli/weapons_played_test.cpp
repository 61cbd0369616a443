/*
 * Replays recorded moves in levels where the player flies a plane, throws a fireball or passes
 * armed enemies, then checks the dumped state. Each test picks a stopping point at which the
 * wanted moment is visible: instances tell what exists just then, while sound counts tell what has
 * happened so far. Tests that share a script look at different moments or different sides of the
 * same play, so changing a moves file can shift the numbers in several tests.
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

// The numbers are the level and the world, both from 0: level 8 of the ice world is 7 and 1, the
// same pair that indexes fase_terminada below.
const std::string kFlown = level_run("rm_Fase_Ice_8", 7, 1, "ice_8_flown.moves");
const std::string kFireball =
    level_run("rm_Fase_Mushroom_8", 7, 2, "mushroom_8_fireball.moves", "--set 'power_up[0]=1'");

// Returns a copy, so the value outlives the instance it was read from. The instance is const here,
// so the name must exist: a const lookup does not add a missing key.
json field(const json& i, const char* name) {
    return i["fields"][name];
}

TEST(FlownLevel, ThePlaneIsBoardedAndFlownOverTheDropToTheEnd) {
    const Session run(kFlown, 3684);
    EXPECT_EQ(run.dump["room"], "rm_Fase_Ice_8");
    EXPECT_EQ(times_played(run.dump, "snd_Aviao_Ligar"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Bateu_Aviao"), 0);
    EXPECT_EQ(times_played(run.dump, "snd_Passou_Fase"), 1);
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][7][1], 1);
    const std::vector<json> controle = instances_of(run.dump, "Controle_Fase");
    ASSERT_EQ(controle.size(), 1u);
    EXPECT_EQ(field(controle[0], "status"), 1);

    // The flown plane is the one with a pilot; it stopped at the end marker, still whole.
    json voado;
    // The level may hold planes nobody boarded, so the pilot field picks the right one. The
    // variable stays null when none matches, which the assertion below catches before any field is
    // read.
    for (const json& a : instances_of(run.dump, "Aviao"))
        if (double(field(a, "piloto")) > 0) voado = a;
    ASSERT_FALSE(voado.is_null());
    EXPECT_EQ(field(voado, "atingido"), 0);
    const std::vector<json> fim = instances_of(run.dump, "Final_Fase");
    ASSERT_EQ(fim.size(), 1u);
    EXPECT_NEAR(double(voado["x"]), double(fim[0]["x"]), 40);
    const std::vector<json> jogador = instances_of(run.dump, "Jogador");
    ASSERT_EQ(jogador.size(), 1u);
    // The player is not removed while flying: the instance remains, hidden, with aviao set to 1.
    EXPECT_EQ(jogador[0]["visible"], false);
    EXPECT_EQ(field(jogador[0], "aviao"), 1);
}

TEST(FlownLevel, TheFlightBreaksWallsTakesCansAndCollectsThroughThePlane) {
    const Session run(kFlown, 3684);
    // Shots, broken walls and cans have lower bounds, so small changes in the flight are
    // tolerated, but the cherry count must be exactly three.
    EXPECT_GE(times_played(run.dump, "snd_Tiro_Aviao"), 5);
    EXPECT_GE(times_played(run.dump, "snd_Muro_Destruido"), 5);
    EXPECT_GE(times_played(run.dump, "snd_Pegou_Combustivel"), 2);
    EXPECT_EQ(times_played(run.dump, "snd_Cherry"), 3);
    EXPECT_GT(times_played(run.dump, "snd_Pegou_Moeda"), 10);
    // Every wall column on the way is gone from top to bottom.
    EXPECT_TRUE(instances_of(run.dump, "Muro_Aviao").empty());
}

TEST(FireballPlayed, TheThrownFireballDefeatsTheSnailWalkingTowardTheStart) {
    // The two stops bracket the hit: at 60 the fireball is in flight, at 90 both it and the snail
    // are gone.
    const Session before(kFireball, 60), after(kFireball, 90);
    EXPECT_EQ(times_played(before.dump, "snd_Bola_Fogo"), 1);
    EXPECT_EQ(instances_of(before.dump, "Bola_Fogo").size(), 1u);
    const std::vector<json> jogador = instances_of(after.dump, "Jogador");
    ASSERT_EQ(jogador.size(), 1u);
    // This position comes from the later dump and serves for both, so the same stretch of the
    // level is searched before and after. Other snails farther away do not disturb the count.
    const double x = jogador[0]["x"];
    // The comparison adds 0 or 1 per snail. With the player at 500, a snail at 1499 counts and one
    // at 1500 does not.
    const auto snails_near = [x](const json& dump) {
        int n = 0;
        for (const json& c : instances_of(dump, "Caracol"))
            n += std::abs(double(c["x"]) - x) < 1000;
        return n;
    };
    EXPECT_EQ(snails_near(before.dump), 1);
    EXPECT_EQ(snails_near(after.dump), 0);
    EXPECT_TRUE(instances_of(after.dump, "Bola_Fogo").empty());
    EXPECT_EQ(instances_of(after.dump, "Inimigo_Destruido").size(), 1u);
    EXPECT_EQ(field(jogador[0], "power_up"), 1);  // unhurt
}

// Unlike the level_run scripts above, this one names the level as its starting room and selects no
// level number or world.
const std::string kArmed =
    "--room rm_Fase_Candy_6 --set 'jogador[0]=1' --set 'power_up[0]=1' --input '" +
    replay_script("candy_6_armed.moves") + "'";

TEST(ArmedPlayed, ThePlayerPassesUnderTheTurretWhileItsSightPointsAway) {
    const Session run(kArmed, 560);
    const std::vector<json> laser = instances_of(run.dump, "Arma_Laser");
    const std::vector<json> jogador = instances_of(run.dump, "Jogador");
    ASSERT_EQ(laser.size(), 1u);
    ASSERT_EQ(jogador.size(), 1u);
    // Being 200 to the right proves that the player has already passed the turret, so the silent
    // snd_Laser2 covers the whole passage.
    EXPECT_GT(double(jogador[0]["x"]), double(laser[0]["x"]) + 200);
    EXPECT_GT(double(field(laser[0], "angulo")), 22);  // still pointing right, over the head
    EXPECT_EQ(times_played(run.dump, "snd_Laser2"), 0);
    EXPECT_EQ(field(jogador[0], "power_up"), 1);
}

TEST(ArmedPlayed, TheLaunchersMissilesFlyLeftOverTheStandingPlayerAndAFireballEndsTheRock) {
    const Session run(kArmed, 690);
    EXPECT_TRUE(instances_of(run.dump, "Pedra_Inimiga").empty());
    EXPECT_EQ(instances_of(run.dump, "Inimigo_Destruido").size(), 1u);
    const std::vector<json> missil = instances_of(run.dump, "Missil");
    ASSERT_EQ(missil.size(), 1u);
    // A negative horizontal speed means flying left, so a missile now left of the player has
    // crossed over.
    EXPECT_LT(double(field(missil[0], "hs")), 0);
    const std::vector<json> jogador = instances_of(run.dump, "Jogador");
    ASSERT_EQ(jogador.size(), 1u);
    EXPECT_LT(double(missil[0]["x"]), double(jogador[0]["x"]));  // already over and past it
    EXPECT_EQ(field(jogador[0], "power_up"), 1);
}

TEST(ArmedPlayed, TheArmedLevelIsFinishedUnhurt) {
    const Session run(kArmed, 960);
    EXPECT_EQ(times_played(run.dump, "snd_Passou_Fase"), 1);
    EXPECT_GE(times_played(run.dump, "snd_Laser"), 2);
    // Both fireballs of the script must have been thrown, and power_up still being 1 below
    // confirms that no hit took the power away.
    EXPECT_EQ(times_played(run.dump, "snd_Bola_Fogo"), 2);
    EXPECT_EQ(times_played(run.dump, "snd_Atingido"), 0);
    const std::vector<json> jogador = instances_of(run.dump, "Jogador");
    ASSERT_EQ(jogador.size(), 1u);
    EXPECT_EQ(field(jogador[0], "power_up"), 1);
}

}  // namespace
