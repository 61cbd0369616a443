#include <gtest/gtest.h>

#include <algorithm>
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

const std::string kFlown = level_run("rm_Fase_Ice_8", 7, 1, "ice_8_flown.moves");
// The frame on which the flown plane's pilot meets the portal before the ice column.
constexpr int kMeets = 925;
constexpr double kTile = 70;

json field(const json& i, const char* name) {
    return i["fields"][name];
}

// The portal before the column and its partner beyond it, in that order.
std::vector<json> portals(const json& dump) {
    std::vector<json> p = instances_of(dump, "Portal");
    std::sort(p.begin(), p.end(),
              [](const json& a, const json& b) { return double(a["x"]) < double(b["x"]); });
    return p;
}

json flown_plane(const json& dump) {
    for (const json& a : instances_of(dump, "Aviao"))
        if (double(field(a, "piloto")) > 0) return a;
    return json();
}

// An ice block between the two portals holding the height y.
bool ice_between(const json& dump, double left, double right, double y) {
    for (const json& b : instances_of(dump, "Bloqueio_Reto_Gelo")) {
        const double bx = b["x"], by = b["y"];
        if (bx > left && bx + kTile < right && by <= y && y < by + kTile) return true;
    }
    return false;
}

TEST(PlanePortalPlayed, ThePlaneAndItsPilotComeOutOfThePartnerBeyondTheIceColumn) {
    const Session before(kFlown, kMeets - 1), after(kFlown, kMeets);
    const std::vector<json> p = portals(before.dump);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(field(p[0], "numero"), field(p[1], "numero"));
    const double x0 = p[0]["x"], x1 = p[1]["x"];

    const json coming = flown_plane(before.dump);
    ASSERT_FALSE(coming.is_null());
    EXPECT_LT(double(coming["x"]), x0);
    EXPECT_GT(double(coming["x"]), x0 - 2 * kTile);
    EXPECT_EQ(times_played(before.dump, "snd_Portal"), 0);
    // A column of ice stands between the portals from the room's top down past the plane.
    for (double y = 0; y <= double(coming["y"]); y += kTile)
        EXPECT_TRUE(ice_between(before.dump, x0, x1, y)) << "height " << y;

    const json out = flown_plane(after.dump);
    ASSERT_FALSE(out.is_null());
    EXPECT_EQ(out["id"], coming["id"]);
    EXPECT_EQ(out["x"], p[1]["x"]);
    EXPECT_EQ(out["y"], p[1]["y"]);
    EXPECT_EQ(field(out, "atingido"), 0);
    EXPECT_EQ(times_played(after.dump, "snd_Portal"), 1);
    const std::vector<json> jogador = instances_of(after.dump, "Jogador");
    ASSERT_EQ(jogador.size(), 1u);
    EXPECT_EQ(field(out, "piloto"), jogador[0]["id"]);
    EXPECT_EQ(field(jogador[0], "aviao"), 1);
    EXPECT_EQ(jogador[0]["visible"], false);
    EXPECT_EQ(jogador[0]["x"], p[1]["x"]);
    EXPECT_EQ(jogador[0]["y"], p[1]["y"]);
    // The partner sends nobody back for a second; the portal left behind is ready again.
    const std::vector<json> q = portals(after.dump);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0]["alarm"][0], -1);
    EXPECT_GT(double(q[1]["alarm"][0]), 50);
}

TEST(PlanePortalPlayed, ThePilotFliesOnFromThePartnerAboardToTheEndMarker) {
    const Session run(kFlown, 3684);
    EXPECT_EQ(times_played(run.dump, "snd_Portal"), 1);
    EXPECT_EQ(times_played(run.dump, "snd_Bateu_Aviao"), 0);
    EXPECT_EQ(times_played(run.dump, "snd_Passou_Fase"), 1);
    EXPECT_EQ(run.dump["estado"]["fase_terminada"][7][1], 1);
    const json plane = flown_plane(run.dump);
    ASSERT_FALSE(plane.is_null());
    EXPECT_EQ(field(plane, "atingido"), 0);
    const std::vector<json> fim = instances_of(run.dump, "Final_Fase");
    ASSERT_EQ(fim.size(), 1u);
    EXPECT_NEAR(double(plane["x"]), double(fim[0]["x"]), 40);
    const std::vector<json> jogador = instances_of(run.dump, "Jogador");
    ASSERT_EQ(jogador.size(), 1u);
    EXPECT_EQ(field(jogador[0], "aviao"), 1);
    EXPECT_EQ(field(plane, "piloto"), jogador[0]["id"]);
}

}  // namespace
