#include <gtest/gtest.h>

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

constexpr double kFloor = 10430, kFeet = 45;
constexpr double kMushroomX = 8470, kLastRing = 5 + 3.5 * 60;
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

double field(const json& j, const char* key) {
    return double(j["fields"][key]);
}

TEST(Later3Played, TheRunnerWaitsOutTheMushroomsBlastAndRunsPastItUnhurt) {
    const Session burning(kMushroom, 690), grown(kMushroom, 700), past(kMushroom, 810);
    const json c0 = only(burning.dump, "Cogumelo_Explosivo"),
               c1 = only(grown.dump, "Cogumelo_Explosivo");
    EXPECT_EQ(field(c0, "ativado"), 1);
    EXPECT_GT(c0["alarm"][1], 0);  // the blast is on
    EXPECT_DOUBLE_EQ(field(c1, "alcance") - field(c0, "alcance"), 10 * 3.5);
    EXPECT_LT(num(only(burning.dump, "Jogador"), "x"), kMushroomX - kLastRing - 18);
    const json c2 = only(past.dump, "Cogumelo_Explosivo");
    EXPECT_EQ(field(c2, "ativado"), 0);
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
        double hs, vs;
    };
    for (const Momento m : {Momento{914, -3, 0}, Momento{950, 0, -3}, Momento{990, 3, 0},
                            Momento{1060, -3, 0}, Momento{1124, 0, 0}}) {
        const Session run(kMushroom, m.frame);
        const json box = only(run.dump, "Caixa_Subidora"), player = only(run.dump, "Jogador");
        EXPECT_EQ(field(box, "hs"), m.hs) << m.frame;
        EXPECT_EQ(field(box, "vs"), m.vs) << m.frame;
        EXPECT_EQ(num(player, "x") - num(box, "x"), 61) << m.frame;
        EXPECT_EQ(num(player, "y") + kFeet, num(box, "y") - kBoxHalfHeight) << m.frame;
    }
}

TEST(Later3Played, TheBoxStaysAtItsRoutesEndAboveTheWallTheRiderJumpsOver) {
    const Session end(kMushroom, 1124), over(kMushroom, 1300);
    const json box = only(end.dump, "Caixa_Subidora");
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

}  // namespace
