/*
 * Checks that the ground enemies listed in kOnde are placed in their rooms and that the moving
 * ones are fenced in. One table drives both suites, with a row giving one test named after its
 * enemy type. The first suite reads only the room definitions, so it runs no game. The second
 * takes the rows picked by andam(), enters each room in a fresh game and probes the live collision
 * around every enemy found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/asset_test_support.hpp"
#include "engine/room.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/level/sala_real.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::do_tipo;

// Every ground enemy and the level rooms that hold it.
struct Onde {
    const char* tipo;
    std::vector<std::string> salas;
    bool anda;  // walks, hops or rolls: a pen's posts hold it
};

// A type may have only one row, since it names the test in both suites and GoogleTest rejects
// duplicate names. A row with fewer than two rooms fails.
const std::vector<Onde> kOnde = {
    {"Caracol_Casco", {"rm_Fase_GreenLands_7", "rm_Fase_Ice_5"}, true},
    {"Rato", {"rm_Fase_GreenLands_7", "rm_Fase_GreenLands_8"}, true},
    {"Joaninha", {"rm_Fase_GreenLands_7", "rm_Fase_GreenLands_8", "rm_Fase_Kids_4"}, true},
    {"Slime", {"rm_Fase_GreenLands_7", "rm_Fase_GreenLands_8"}, true},
    {"Slime_Azul", {"rm_Fase_Ice_5", "rm_Fase_Candy_1"}, true},
    {"Gosma_Teto", {"rm_Fase_Mushroom_5", "rm_Fase_Kids_4"}, false},
    {"Criador_Gosma_Rolante", {"rm_Fase_Mushroom_5", "rm_Fase_Candy_1", "rm_Fase_Candy_4"}, true},
    {"Poker", {"rm_Fase_GreenLands_8", "rm_Fase_Mushroom_5"}, false},
    {"Spinner",
     {"rm_Fase_GreenLands_7", "rm_Fase_Ice_5", "rm_Fase_Mushroom_5", "rm_Fase_Candy_4"},
     false},
    {"Half_Spinner", {"rm_Fase_GreenLands_8", "rm_Fase_Candy_1"}, false},
    {"Barnacle", {"rm_Fase_Mushroom_5", "rm_Fase_Candy_1", "rm_Fase_Candy_4"}, false},
    {"Jogador_De_Gelo", {"rm_Fase_Ice_5", "rm_Fase_Kids_4"}, true},
};

double x_do_fim(const engine::RoomDef& sala) {
    for (const engine::PlacedInstance& p : sala.instances)
        if (p.type == "Final_Fase") return p.x;
    // With no end marker, the 0 fails the caller's upper bound, because each enemy compared with
    // it must also stand past 2000.
    return 0;
}

class SalasTerrestres : public ::testing::TestWithParam<Onde> {};

TEST_P(SalasTerrestres, StandsInItsRoomsBetweenTheStartAndTheEnd) {
    const Onde& onde = GetParam();
    EXPECT_GE(onde.salas.size(), 2u);
    for (const std::string& nome : onde.salas) {
        const engine::RoomDef* sala = assettest::game_assets().rooms.find(nome);
        ASSERT_NE(sala, nullptr) << nome;
        const auto achados = do_tipo(*sala, onde.tipo);
        EXPECT_FALSE(achados.empty()) << nome;
        for (const engine::PlacedInstance* p : achados) {
            EXPECT_GT(p->x, 2000) << nome;  // past the start, the pit and the step
            EXPECT_LT(p->x, x_do_fim(*sala)) << nome;
        }
    }
}

std::vector<Onde> andam() {
    std::vector<Onde> out;
    for (const Onde& o : kOnde)
        if (o.anda) out.push_back(o);
    return out;
}

class AndamEntrePostes : public ::testing::TestWithParam<Onde> {};

// Entered as the map enters it: walkers have a floor under them and a post on each side, so
// that none roams down the course.
TEST_P(AndamEntrePostes, OnFloorBetweenTwoPosts) {
    const Onde& onde = GetParam();
    for (const std::string& nome : onde.salas) {
        testsupport::RealGame jogo;
        jogo.jogo.estado.jogador = {1, 0, 0, 0};
        jogo.world->enter_room(nome);
        const engine::ObjectType& tipo = engine::types().get(onde.tipo);
        // Without this, a room holding none of the type would pass, as the loop below would have
        // nothing to check.
        ASSERT_GT(jogo.world->count(tipo), 0) << nome;
        for (engine::Instance* i : jogo.world->all_of(tipo)) {
            engine::World& w = *jogo.world;
            const engine::Box b = i->bbox();
            const double chao = salatest::chao_abaixo(w, i->x, b.bottom, true);
            EXPECT_LT(chao - b.bottom, 71) << nome;
            // Posts are looked for at one height, 70 px over the floor, so that the floor itself
            // is not taken for a post.
            const double meio = chao - 70;
            // Both sweeps go outward a pixel at a time and give up after 1200 px. For an enemy at
            // x 3000 with no post on its left, esquerda ends at 1800 and fails the strict
            // comparison below; a post met at 2700 stops it there and passes.
            double esquerda = i->x, direita = i->x;
            while (esquerda > i->x - 1200 && !chao_em(w, esquerda, meio, false)) --esquerda;
            while (direita < i->x + 1200 && !chao_em(w, direita, meio, false)) ++direita;
            EXPECT_GT(esquerda, i->x - 1200) << nome << " " << onde.tipo;
            EXPECT_LT(direita, i->x + 1200) << nome << " " << onde.tipo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inimigos, SalasTerrestres, ::testing::ValuesIn(kOnde),
                         [](const auto& info) { return std::string(info.param.tipo); });
INSTANTIATE_TEST_SUITE_P(Inimigos, AndamEntrePostes, ::testing::ValuesIn(andam()),
                         [](const auto& info) { return std::string(info.param.tipo); });

}  // namespace
}  // namespace game
