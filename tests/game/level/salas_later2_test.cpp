/*
 * Checks that the carriers and teleporters stand in their rooms, through a shared helper, and that
 * the portals of a room pair off by number.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/room.hpp"
#include "game/level/sala_real.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::do_tipo;
using salatest::sala;

// Every later-world carrier and teleporter and the rooms whose course holds it.
using salatest::Lugar;

// Portal must stay the first row, because the partner test takes its rooms from kLugares[0].
const std::vector<Lugar> kLugares = {
    {"Portal", {"rm_Fase_Mushroom_2", "rm_Fase_Kids_12", "rm_Fase_Ice_8"}},
    {"Cogumelo_Pulador", {"rm_Fase_Mushroom_2", "rm_Fase_Kids_11", "rm_Fase_Kids_12"}},
    {"Como_Movedor", {"rm_Fase_Mushroom_2", "rm_Fase_Kids_11"}},
    {"Caixa_Desaparece", {"rm_Fase_Kids_11"}},
    {"Bolhador", {"rm_Fase_Kids_11"}},
};

TEST(SalasLater2, EveryCarrierStandsInItsRoomsBetweenTheStartAndTheEnd) {
    testsupport::RealGame g;
    salatest::antes_do_fim(g, kLugares);
}

TEST(SalasLater2, EveryPortalHasExactlyOnePartner) {
    testsupport::RealGame g;
    for (const char* nome : kLugares[0].salas) {
        std::map<double, int> por_numero;
        for (const engine::PlacedInstance* p : do_tipo(sala(g, nome), "Portal")) {
            // Portals without the parameter are counted together under 0.
            double numero = 0;
            for (const auto& [campo, valor] : p->params)
                if (campo == "numero") numero = std::get<double>(valor);
            ++por_numero[numero];
        }
        EXPECT_FALSE(por_numero.empty()) << nome;
        // Portals numbered 1, 1 and 2 give the counts 2 and 1, so number 2 fails for want of a
        // partner; three sharing a number fail as well.
        for (const auto& [numero, quantos] : por_numero)
            EXPECT_EQ(quantos, 2) << "portals numbered " << numero << " in " << nome;
    }
}

}  // namespace
}  // namespace game
