#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "played_run.hpp"

namespace {

using clitest::instances_of;
using clitest::times_played;
using Session = clitest::PlayedRun;
using nlohmann::json;

const std::string kBoss =
    clitest::level_run("rm_Fase_Mushroom_12", 11, 2, "mushroom_12_boss.moves");

constexpr double kArenaRight = 1920;

json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

// The frames at which a sound started, in order.
std::vector<int> frames_of(const json& dump, const std::string& sound) {
    std::vector<int> out;
    for (const json& s : dump["sounds"])
        if (s["name"] == sound) out.push_back(int(s["frame"]));
    return out;
}

// The scene holds the player where it came within reach, then throws its shot toward it.
TEST(Boss3Played, TheCapturedCharactersSceneHoldsThePlayerAndShootsAtIt) {
    const Session held(kBoss, 240), still(kBoss, 360), thrown(kBoss, 346);
    const json j0 = only(held.dump, "Jogador"), j1 = only(still.dump, "Jogador");
    EXPECT_EQ(j1["x"], j0["x"]);
    EXPECT_NE(j1["alarm"][10], -1);
    EXPECT_EQ(held.dump["music"]["playing"], false);
    const json shot = only(thrown.dump, "Projetil_Chefao_4");
    EXPECT_GT(double(shot["hspeed"]), 0);  // toward the player, right of it
    EXPECT_EQ(times_played(thrown.dump, "snd_Bola_Fogo"), 1);
}

// Silence from the scene's start, the boss's music once the shot is thrown, silence again
// while the beaten boss shakes, and the adventure music from its explosion.
TEST(Boss3Played, TheMusicFollowsTheSceneAndTheFight) {
    const Session fight(kBoss, 500), shaking(kBoss, 1200), exploded(kBoss, 1340);
    EXPECT_EQ(fight.dump["music"]["name"], "mus_Chefao");
    EXPECT_EQ(fight.dump["music"]["playing"], true);
    EXPECT_EQ(shaking.dump["music"]["playing"], false);
    EXPECT_EQ(exploded.dump["music"]["index"], 1);
    EXPECT_EQ(exploded.dump["music"]["playing"], true);
}

// Three stomps, each at a spot the boss has teleported to, and its defeat with the third.
TEST(Boss3Played, ThreeStompsBeatTheBossAndItsPipesDryUp) {
    const Session fight(kBoss, 1096), after(kBoss, 1330);
    EXPECT_EQ(frames_of(fight.dump, "snd_Stomp"), (std::vector<int>{477, 779, 1095}));
    EXPECT_TRUE(instances_of(fight.dump, "Chefe_3").empty());
    EXPECT_EQ(instances_of(fight.dump, "Chefao3_Destruido").size(), 1u);
    EXPECT_GE(times_played(fight.dump, "snd_Portal"), 6);  // three teleports away and back
    // Until the explosion the camera stays on the arena, and the player against its edge.
    EXPECT_LT(double(only(after.dump, "Jogador")["x"]), kArenaRight);
    EXPECT_TRUE(instances_of(after.dump, "Gosma_Rolante").empty());
    EXPECT_EQ(times_played(after.dump, "snd_Criador_Gosma_Rolante"),
              times_played(fight.dump, "snd_Criador_Gosma_Rolante"));
    EXPECT_EQ(times_played(after.dump, "snd_Explosao_Chefao"), 0);
}

TEST(Boss3Played, TheLevelIsClearedWithTheThreeCherriesTheBossDropped) {
    const Session run(kBoss, 1600);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_3");
    const json& e = run.dump["estado"];
    EXPECT_EQ(e["fase_terminada"][11][2], 1);
    EXPECT_EQ(e["fase_cherry0"][11][2], 1);
    EXPECT_EQ(e["fase_cherry1"][11][2], 1);
    EXPECT_EQ(e["fase_cherry2"][11][2], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Explosao_Chefao"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(e["vidas"][0][1], 3);
}

}  // namespace
