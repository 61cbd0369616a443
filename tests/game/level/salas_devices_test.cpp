/*
 * Checks where the real game's rooms place their level devices and how the secret door and the
 * bonus room fit together. A table pairs device types with rooms, and one test walks it, wanting
 * at least one instance for each pair and all of them between x = 280 and the room's end. The
 * other tests follow the door's destination both ways and look at the bonus room once it is
 * running. Only that last test enters a room; the others read the placed records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/room.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/sala_real.hpp"
#include "game/objects/porta_secreta.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::do_tipo;
using salatest::sala;

// Every level device and the rooms whose course holds it.
struct Lugar {
    const char* tipo;
    std::vector<const char*> salas;
};

const Lugar kLugares[] = {
    {"Plataforma_Movel_Horizontal", {"rm_Fase_GreenLands_6", "rm_Fase_Kids_2"}},
    {"Plataforma_Movel_Vertical", {"rm_Fase_GreenLands_10", "rm_Fase_Kids_3"}},
    {"Pulador", {"rm_Fase_GreenLands_6", "rm_Fase_Kids_2"}},
    {"Assoprador", {"rm_Fase_Mushroom_3"}},
    {"Empurrador", {"rm_Fase_Mushroom_4", "rm_Fase_Candy_3"}},
    {"Espinhos", {"rm_Fase_GreenLands_2", "rm_Fase_Mushroom_3", "rm_Fase_Kids_3"}},
    {"Espinhos_Gelo", {"rm_Fase_Ice_2"}},
    {"Espinho_Cai", {"rm_Fase_Ice_2"}},
    {"Lava", {"rm_Fase_Mushroom_4", "rm_Fase_Candy_3"}},
    {"Areia_Movedica", {"rm_Fase_Candy_2"}},
    {"Nadando", {"rm_Fase_GreenLands_2", "rm_Fase_Candy_3"}},
    {"Atirador", {"rm_Fase_GreenLands_6"}},
    {"Botao_Azul", {"rm_Fase_GreenLands_2", "rm_Fase_Kids_3"}},
    {"Alavanca", {"rm_Fase_GreenLands_10", "rm_Fase_Ice_3"}},
    {"Porta_Secreta_0", {"rm_Fase_GreenLands_6", "rm_Bonus_1"}},
    {"Desativar_Tiles", {"rm_Bonus_1"}},
    {"Ativar_Tiles", {"rm_Bonus_1"}},
    {"Blocker", {"rm_Fase_GreenLands_10"}},
    {"Blocker_Azul", {"rm_Fase_Ice_3"}},
    {"Blocker_Amarelo", {"rm_Fase_Candy_2"}},
    {"Bomba", {"rm_Fase_GreenLands_10", "rm_Fase_Candy_2"}},
    {"Atirador_Bombas", {"rm_Fase_GreenLands_10"}},
    {"Pedra_Rolante", {"rm_Fase_Ice_3"}},
};

// Gives the right-hand limit for a device: the x of the first Final_Fase placed, or the room's
// width when it has none, so that both kinds of room can share the table.
double x_do_fim(const engine::RoomDef& r) {
    const std::vector<const engine::PlacedInstance*> fim = do_tipo(r, "Final_Fase");
    return fim.empty() ? r.width : fim.front()->x;
}

TEST(SalasDevices, EveryDeviceStandsInItsRoomsBetweenTheStartAndTheEnd) {
    testsupport::RealGame g;
    for (const Lugar& l : kLugares) {
        for (const char* nome : l.salas) {
            const engine::RoomDef& r = sala(g, nome);
            const std::vector<const engine::PlacedInstance*> achados = do_tipo(r, l.tipo);
            EXPECT_FALSE(achados.empty()) << l.tipo << " in " << nome;
            for (const engine::PlacedInstance* p : achados) {
                EXPECT_GE(p->x, 280) << l.tipo << " in " << nome;
                EXPECT_LT(p->x, x_do_fim(r)) << l.tipo << " in " << nome;
            }
        }
    }
}

TEST(SalasDevices, TheSecretDoorAndTheBonusRoomsDoorLeadToEachOther) {
    testsupport::RealGame g;
    auto destino = [&](const char* nome) {
        const std::vector<const engine::PlacedInstance*> portas =
            do_tipo(sala(g, nome), "Porta_Secreta_0");
        EXPECT_EQ(portas.size(), 1u) << nome;
        for (const auto& [campo, valor] : portas.front()->params)
            if (campo == "destino") return std::get<std::string>(valor);
        // A door without a destino parameter ends here and fails the comparison below. Both
        // returns must have the same type, because the lambda's return type is deduced from them.
        return std::string();
    };
    EXPECT_EQ(destino("rm_Fase_GreenLands_6"), "rm_Bonus_1");
    EXPECT_EQ(destino("rm_Bonus_1"), "rm_Fase_GreenLands_6");
}

TEST(SalasDevices, TheBonusRoomHidesItsChamberUnderTheForegroundTiles) {
    testsupport::RealGame g;
    // Only slot 0 plays. This is set before the room is entered because entry makes the players
    // from it, hence the single player expected at the end.
    g.jogo.estado.jogador = {1, 0, 0, 0};
    g.world->enter_room("rm_Bonus_1");
    g.world->step_frame();
    const engine::TileLayer* frente = g.world->tile_layer_at_depth(-2);
    ASSERT_NE(frente, nullptr);
    EXPECT_TRUE(frente->visible);
    EXPECT_FALSE(frente->tiles.empty());
    EXPECT_EQ(jogadores(*g.world).size(), 1u);
}

}  // namespace
}  // namespace game
