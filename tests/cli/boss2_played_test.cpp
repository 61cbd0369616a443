/*
 * Plays one script through the second boss's level and stops it at chosen frames, from just before
 * the first stomp to the map after the level. Most checks are set by the stomp frames in kPisadas:
 * some compare the frame before a stomp with the stomp itself, others count on from it. If the
 * moves change, those numbers and the fixed stopping frames have to be found again.
 */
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

const std::string kLuta = clitest::level_run("rm_Fase_Ice_12", 11, 1, "ice_12_boss.moves");

// The frames of the script's four stomps, as its comments give them.
constexpr int kPisadas[] = {438, 896, 1364, 1828};
// World and level as indices into the state's tables, which take the level first.
constexpr int kIce = 1, kFase = 11;

// Reports a wrong count but lets the test go on: none found gives an empty object, several give
// the first.
json only(const json& dump, const std::string& type) {
    const std::vector<json> found = instances_of(dump, type);
    EXPECT_EQ(found.size(), 1u) << type;
    return found.empty() ? json::object() : found.front();
}

// Keeps the order of the dump's sound list, so comparing the result with a vector checks number,
// order and timing at once.
std::vector<int> sound_frames(const json& dump, const std::string& sound) {
    std::vector<int> frames;
    for (const json& s : dump["sounds"])
        if (s["name"] == sound) frames.push_back(s["frame"]);
    return frames;
}

// Neither count can be negative, so a sum of 0 means that neither sound was played.
int hurts(const json& dump) {
    return times_played(dump, "snd_Atingido") + times_played(dump, "snd_Morrer");
}

TEST(Boss2Played, EachOfTheFourStompsTakesAHitAndTheFirstThreeDropCherries012WhereItStood) {
    for (int i = 0; i < 4; ++i) {
        // The pair stops one frame apart, so what differs between the dumps is the work of the
        // stomp frame.
        const Session before(kLuta, kPisadas[i] - 1), after(kLuta, kPisadas[i]);
        const json b = only(before.dump, "Chefao_2");
        // Before the third stomp, i is 2 and the boss has 2 left; after it, 1.
        EXPECT_EQ(b["fields"]["vida"], 4 - i);
        EXPECT_EQ(b["fields"]["pendurado"], 0) << "stomped on the ground";
        EXPECT_TRUE(instances_of(before.dump, "Cherry").empty()) << "the earlier one was taken";
        const std::vector<json> cerejas = instances_of(after.dump, "Cherry");
        if (i < 3) {
            EXPECT_EQ(only(after.dump, "Chefao_2")["fields"]["vida"], 3 - i);
            ASSERT_EQ(cerejas.size(), 1u) << i;
            EXPECT_EQ(cerejas[0]["fields"]["numero"], i);
            // The position comes from the dump before the stomp, as the boss may have moved by the
            // one after.
            EXPECT_EQ(cerejas[0]["x"], b["x"]);
            EXPECT_EQ(cerejas[0]["y"], b["y"]);
        } else {
            EXPECT_TRUE(instances_of(after.dump, "Chefao_2").empty());
            EXPECT_TRUE(cerejas.empty());
            EXPECT_EQ(only(after.dump, "Chefao2_Destruido")["x"], b["x"]);
        }
        EXPECT_EQ(times_played(after.dump, "snd_Stomp"), i + 1);
        EXPECT_EQ(hurts(after.dump), 0);
    }
}

// Stomped with most of its five seconds below left, it takes the rope at once and climbs.
TEST(Boss2Played, TheFirstStompSendsItBackUpTheRopeAtOnce) {
    const Session before(kLuta, kPisadas[0] - 1), next(kLuta, kPisadas[0] + 1),
        later(kLuta, kPisadas[0] + 32);
    const json b0 = only(before.dump, "Chefao_2");
    // More than 200 frames remain, and the last stop is 33 frames on. The -1 found there therefore
    // cannot come from the timer running out.
    EXPECT_GT(b0["alarm"][3], 200);
    const json b1 = only(next.dump, "Chefao_2");
    EXPECT_EQ(b1["fields"]["pendurado"], 1);
    // Four seconds are 240 frames, and one has passed since the stomp.
    EXPECT_EQ(b1["alarm"][11], 239);  // the four-second flash
    const json b2 = only(later.dump, "Chefao_2");
    EXPECT_EQ(b2["alarm"][3], -1);
    // y grows downward, so a smaller y is higher up the rope.
    EXPECT_LT(double(b2["y"]), double(b0["y"]) - 250);
}

// Wherever it lands, its shots fly toward the arena's middle.
TEST(Boss2Played, ItsShotsFlyTowardTheMiddleFromEitherSide) {
    struct Cut {
        int frame;
        double hs;
    };
    for (const Cut& c : {Cut{880, 12}, Cut{1340, -12}}) {
        const Session s(kLuta, c.frame);
        const double x = only(s.dump, "Chefao_2")["x"];
        // On the left of the middle, x below 960, the shots must go right with a positive speed,
        // and the reverse on the other side.
        EXPECT_EQ(x<960, c.hs> 0) << c.frame;
        const std::vector<json> tiros = instances_of(s.dump, "Projetil_Chefao_2");
        ASSERT_FALSE(tiros.empty()) << c.frame;
        for (const json& t : tiros) EXPECT_EQ(t["fields"]["hs"], c.hs) << c.frame;
    }
}

TEST(Boss2Played, ItsDefeatStopsTheSnowAndTheMusicAndBuildsTheStaircaseHalfASecondApart) {
    const Session done(kLuta, 2040);
    const int derrota = kPisadas[3];
    EXPECT_EQ(only(done.dump, "Neve")["fields"]["desativado"], 1);
    std::vector<int> esperados;
    // The first step comes 29 frames after the defeat and the rest 30 apart: 1857, 1887 and so on
    // to 2037, just inside the stop at 2040.
    for (int i = 1; i <= 7; ++i) esperados.push_back(derrota + 29 + 30 * (i - 1));
    EXPECT_EQ(sound_frames(done.dump, "snd_Parede_Metal"), esperados);
    // Compared by index below, so the dump has to list the steps in this order.
    const double lugares[][2] = {{1400, 980},  {1190, 1120}, {1400, 1260}, {1190, 1400},
                                 {1400, 1540}, {1260, 1680}, {1120, 1820}};
    const std::vector<json> degraus = instances_of(done.dump, "Blocker_Azul");
    ASSERT_EQ(degraus.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(degraus[i]["x"], lugares[i][0]) << i;
        EXPECT_EQ(degraus[i]["y"], lugares[i][1]) << i;
    }
    EXPECT_FALSE(done.dump["music"]["playing"]);
    const Session exploded(kLuta, 2075);
    // The explosion falls on frame 1828 + 239 = 2067, between the two stops, which is why the
    // music is silent in one and playing in the other.
    EXPECT_EQ(sound_frames(exploded.dump, "snd_Explosao_Chefao"), std::vector<int>{derrota + 239});
    EXPECT_TRUE(exploded.dump["music"]["playing"]);
    EXPECT_EQ(exploded.dump["music"]["index"], 1);
}

TEST(Boss2Played, TheThirdBossTakesTheCapturedCharacterAwayWhileThePlayerIsHeldStill) {
    // Three moments of the scene: the player held, the third boss present, and both scene figures
    // gone.
    const Session start(kLuta, 2460), there(kLuta, 2560), gone(kLuta, 2730);
    const json j0 = only(start.dump, "Jogador");
    EXPECT_NE(j0["alarm"][10], -1);
    EXPECT_EQ(start.dump["music"]["index"], 4);
    EXPECT_TRUE(start.dump["music"]["playing"]);
    EXPECT_EQ(only(there.dump, "Chefao_3_Cena_Chefao_2")["x"], 3460);
    // The same x 100 frames later shows that the hold really keeps the player in place.
    EXPECT_EQ(only(there.dump, "Jogador")["x"], j0["x"]);
    EXPECT_EQ(times_played(there.dump, "snd_Portal"), 2);
    EXPECT_TRUE(instances_of(gone.dump, "Chefao_3_Cena_Chefao_2").empty());
    EXPECT_TRUE(instances_of(gone.dump, "Jogador_Levado_Cena").empty());
    EXPECT_EQ(times_played(gone.dump, "snd_Portal"), 4);
    EXPECT_GT(double(only(gone.dump, "Jogador")["x"]), double(j0["x"]) + 20);  // free again
}

TEST(Boss2Played, TheLevelEndsClearedWithItsThreeCherriesRecorded) {
    const Session run(kLuta, 3060);
    EXPECT_EQ(run.dump["room"], "rm_Menu_Fases_Mundo_2");
    // The map is already showing, so these values have outlived the change of room.
    const json& e = run.dump["estado"];
    EXPECT_EQ(e["fase_terminada"][kFase][kIce], 1);
    EXPECT_EQ(e["fase_cherry0"][kFase][kIce], 1);
    EXPECT_EQ(e["fase_cherry1"][kFase][kIce], 1);
    EXPECT_EQ(e["fase_cherry2"][kFase][kIce], 1);
    EXPECT_EQ(times_played(run.dump, "snd_Jogador_Morto"), 0);
    EXPECT_EQ(e["vidas"][0][1], 3);
}

}  // namespace
