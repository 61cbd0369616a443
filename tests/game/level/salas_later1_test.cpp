/*
 * Checks how the later rooms' devices are laid out, working from the placed instances without
 * entering a room. The device table goes to a shared helper, while the other two tests match
 * switches to tiles by their numero parameter and compare the Candy rooms with one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/room.hpp"
#include "game/level/sala_real.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::do_tipo;
using salatest::sala;

const std::vector<const char*> kCandyTardias = {"rm_Fase_Candy_7",  "rm_Fase_Candy_8",
                                                "rm_Fase_Candy_9",  "rm_Fase_Candy_10",
                                                "rm_Fase_Candy_11", "rm_Fase_Candy_12"};

// Takes the list by value, so kCandyTardias itself never gains the extra room.
std::vector<const char*> com(std::vector<const char*> salas, const char* mais) {
    salas.push_back(mais);
    return salas;
}

// Every later-world device and the rooms whose course holds it.
using salatest::Lugar;

const std::vector<Lugar> kLugares = {
    {"Botao_Destruidor_Chao", com(kCandyTardias, "rm_Fase_Mushroom_1")},
    {"Chao_Destruido", com(kCandyTardias, "rm_Fase_Mushroom_1")},
    {"Laser_Porta", {"rm_Fase_Kids_10"}},
    {"Doce_Lerdeza", {"rm_Fase_Kids_10"}},
    {"Tijolo", {"rm_Fase_Candy_7", "rm_Fase_Candy_11", "rm_Fase_Mushroom_1"}},
};

// An instance without the parameter counts as group 0, so an unnumbered switch and an unnumbered
// tile match. A value of another type than double makes std::get throw.
int numero(const engine::PlacedInstance& p) {
    for (const auto& [campo, valor] : p.params)
        if (campo == "numero") return int(std::get<double>(valor));
    return 0;
}

TEST(SalasLater1, EveryDeviceStandsInItsRoomsBeforeTheEnd) {
    testsupport::RealGame g;
    salatest::antes_do_fim(g, kLugares);
}

// A switch whose group has no tile, or a row with no switch's group in it, would do nothing.
TEST(SalasLater1, EveryFloorSwitchHasTilesOfItsGroupLevelWithItsFloor) {
    testsupport::RealGame g;
    for (const char* nome : com(kCandyTardias, "rm_Fase_Mushroom_1")) {
        const engine::RoomDef& r = sala(g, nome);
        for (const engine::PlacedInstance* b : do_tipo(r, "Botao_Destruidor_Chao")) {
            int do_grupo = 0;
            for (const engine::PlacedInstance* c : do_tipo(r, "Chao_Destruido")) {
                // Compared before the group is looked at, so every tile in the room must be level
                // with every switch, even those of other groups.
                EXPECT_EQ(c->y, b->y) << nome;
                do_grupo += numero(*c) == numero(*b);
            }
            EXPECT_GT(do_grupo, 0) << nome;
        }
    }
}

// The later Candy rooms differ in their own stretches but hold the same devices in the same
// places.
TEST(SalasLater1, TheLaterCandyRoomsHoldTheDevicesAlike) {
    testsupport::RealGame g;
    // The list keeps placement order, so two rooms with the same devices placed in a different
    // order compare as different.
    auto planta = [&](const char* nome) {
        std::vector<std::tuple<std::string, double, double, int>> out;
        for (const engine::PlacedInstance& p : sala(g, nome).instances)
            if (p.type == "Botao_Destruidor_Chao" || p.type == "Chao_Destruido")
                out.emplace_back(p.type, p.x, p.y, numero(p));
        return out;
    };
    const auto primeira = planta(kCandyTardias.front());
    // The fixed count keeps the comparison below from passing on lists that are all empty.
    EXPECT_EQ(primeira.size(), 7u);
    for (const char* nome : kCandyTardias) EXPECT_EQ(planta(nome), primeira) << nome;
}

}  // namespace
}  // namespace game
