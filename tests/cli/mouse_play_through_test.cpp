#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "played_run.hpp"

namespace {

using clitest::instances_of;
using clitest::replay_script;
using Session = clitest::PlayedRun;
using nlohmann::json;

// The game from its first room with the mouse alone: Play, player 1's card joined, the next
// character chosen and confirmed, the GreenLands map walked off level 1's node and back by
// the pointer, the level entered from the info panel, and its opening scene and entry screen
// tapped away.
const std::string kMouseOnly = "--input '" + replay_script("mouse_only_to_the_level.moves") + "'";
constexpr int kWalkedOff = 340, kBackOnTheNode = 390, kInTheScene = 412, kBeforeTheTap = 431,
              kInTheLevel = 487;

// Where level 1's node stands on the GreenLands map, and where the pointer led the walker off it.
constexpr double kNodeX = 328, kNodeY = 264, kOffX = 480, kOffY = 300;

const Session& in_the_level() {
    static const Session run(kMouseOnly, kInTheLevel);
    return run;
}

json node_of_level_1(const json& dump) {
    for (const json& i : instances_of(dump, "Mapa_Fase"))
        if (i["fields"]["fase"] == 0 && i["fields"]["mundo"] == 0) return i;
    ADD_FAILURE() << "no node for level 1 on the map";
    return json::object();
}

TEST(MousePlayThrough, FromTheBootEachScreenLeadsToTheNext) {
    const std::map<int, std::string> room_at = {
        {200, "rm_Intro"},
        {225, "rm_Menu_Principal"},
        {250, "rm_Menu_Personagens"},
        {300, "rm_Menu_Fases_Mundo_1"},
        {kInTheScene, "rm_Cena1"},
        {kBeforeTheTap, "rm_Intro_Fase"},  // the entry screen waits for the tap
        {kInTheLevel, "rm_Fase_GreenLands_1"},
    };
    for (const auto& [frame, room] : room_at) {
        const Session run(kMouseOnly, frame);
        EXPECT_EQ(run.dump["room"], room) << "at frame " << frame;
    }
}

TEST(MousePlayThrough, PlayerOnesCardJoinsTakesTheNextCharacterAndConfirms) {
    const Session run(kMouseOnly, 260);
    const json& e = run.dump["estado"];
    EXPECT_EQ(e["jogador"], json({1, 0, 0, 0}));
    EXPECT_EQ(e["personagem_selecionado"][0], 1);
    EXPECT_EQ(e["finalizou_escolha"], json({1, 0, 0, 0}));
}

TEST(MousePlayThrough, TheWalkerFollowsThePointerOffLevel1sNodeAndBackOntoIt) {
    const Session off(kMouseOnly, kWalkedOff);
    std::vector<json> walkers = instances_of(off.dump, "Mapa_Jogador");
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_EQ(walkers[0]["sprite"], "spr_Mapa_Jogador2");  // the character chosen
    EXPECT_EQ(walkers[0]["x"], kOffX);
    EXPECT_EQ(walkers[0]["y"], kOffY);
    EXPECT_EQ(node_of_level_1(off.dump)["fields"]["ativado"], 0);

    const Session back(kMouseOnly, kBackOnTheNode);
    walkers = instances_of(back.dump, "Mapa_Jogador");
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_EQ(walkers[0]["x"], kNodeX);
    EXPECT_EQ(walkers[0]["y"], kNodeY);
    EXPECT_EQ(node_of_level_1(back.dump)["x"], kNodeX);
    EXPECT_EQ(node_of_level_1(back.dump)["y"], kNodeY);
    EXPECT_EQ(node_of_level_1(back.dump)["fields"]["ativado"], 1);
    EXPECT_EQ(back.dump["estado"]["jogador_mapa_x"], kNodeX);
    EXPECT_EQ(back.dump["estado"]["jogador_mapa_y"], kNodeY);
}

TEST(MousePlayThrough, TheInfoPanelEntersLevel1WithTheChosenCharacter) {
    const json& d = in_the_level().dump;
    EXPECT_EQ(d["room"], "rm_Fase_GreenLands_1");
    EXPECT_EQ(d["estado"]["numero_fase_selecionada"], 0);
    EXPECT_EQ(d["estado"]["mundo_selecionado"], 0);
    const std::vector<json> players = instances_of(d, "Jogador");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["fields"]["jogador"], 0);
    EXPECT_EQ(players[0]["sprite"], "spr_Jogador2_Parado");
    EXPECT_EQ(players[0]["x"], 210);  // the start point: the pointer plays no part in the level
}

// The same script in a real window on a virtual display: there the mouse is moved and clicked
// in the window, scaled to fit the display, and reaches the game through the window's own mouse.
TEST(MousePlayThrough, InAWindowTheMouseAloneReachesTheLevelAsHeadless) {
    if (!clitest::xvfb_installed()) GTEST_SKIP() << clitest::kNoVirtualDisplay;
    const Session window(kMouseOnly, kInTheLevel, clitest::kInAWindow);
    EXPECT_EQ(json::diff(in_the_level().dump, window.dump), json::array());
    EXPECT_EQ(window.dump["room"], "rm_Fase_GreenLands_1");
    EXPECT_EQ(window.dump["estado"]["personagem_selecionado"][0], 1);
}

}  // namespace
