#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/room.hpp"
#include "game/level/sala_real.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::chao_abaixo;
using salatest::do_tipo;
using salatest::sala;

// A level room entered as its world map enters it, with one player.
void jogo_na_sala(testsupport::RealGame& g, const char* nome, int mundo, int fase) {
    Estado_Jogo& e = g.jogo.estado;
    e.jogador = {1, 0, 0, 0};
    e.mundo_selecionado = e.mundo_Atual = mundo;
    e.numero_fase_selecionada = fase;
    g.world->enter_room(nome);
}

using salatest::Lugar;

// The later worlds' last devices and the rooms whose course holds them.
const std::vector<Lugar> kLugares = {
    {"Cogumelo_Explosivo", {"rm_Fase_Mushroom_2"}},
    {"Caixa_Subidora", {"rm_Fase_Mushroom_2"}},
    {"Peso", {"rm_Fase_Candy_8"}},
    {"Criador_De_Monstros", {"rm_Fase_Candy_8"}},
    {"Doce_Lerdeza", {"rm_Fase_Candy_8", "rm_Fase_Kids_10"}},
    {"Bolhador", {"rm_Fase_Kids_11", "rm_Fase_Kids_12"}},
};

TEST(SalasLater3, EveryDeviceStandsInItsRoomsBeforeTheEnd) {
    testsupport::RealGame g;
    salatest::antes_do_fim(g, kLugares);
}

// The room gives the rising box its route; without it the box would never move.
TEST(SalasLater3, TheRisingBoxOfMushroomTwoIsGivenItsRoute) {
    testsupport::RealGame g;
    const std::vector<const engine::PlacedInstance*> caixas =
        do_tipo(sala(g, "rm_Fase_Mushroom_2"), "Caixa_Subidora");
    ASSERT_EQ(caixas.size(), 1u);
    int rotas = 0;
    for (const engine::PlacedStatement& s : caixas.front()->statements)
        rotas += s.kind == engine::PlacedStatement::Kind::GiveTimeline &&
                 s.path == "tl_Caixa_Subidora_Mushroom2";
    EXPECT_EQ(rotas, 1);
}

// In the room as it runs: the wall by the box is higher than a jump, and the box's route ends
// with its top over the wall's, a jump short of it.
TEST(SalasLater3, TheRisingBoxClimbsAboveAWallNoJumpClears) {
    testsupport::RealGame g;
    jogo_na_sala(g, "rm_Fase_Mushroom_2", 2, 1);
    engine::Instance* caixa = g.world->first(engine::types().get("Caixa_Subidora"));
    ASSERT_NE(caixa, nullptr);
    const engine::Box b = caixa->bbox();
    const double chao = b.bottom;
    EXPECT_EQ(chao_abaixo(*g.world, b.left - 10, b.top, false), chao);  // on the floor
    double parede = b.right;
    while (chao_abaixo(*g.world, parede, chao - 1, false) > chao - 1) ++parede;
    EXPECT_LE(parede - b.right, 80);
    const double topo_parede = chao_abaixo(*g.world, parede + 1, 0, false);
    EXPECT_GT(chao - topo_parede, 270 + 80);  // above a jumping player's reach
    const double topo_final = b.top - 4 * 135;
    EXPECT_LT(topo_final, topo_parede);
    EXPECT_GT(topo_final, topo_parede - 100);
}

// Kids 12's vent blows down over a wall low enough to jump: its column reaches down over the
// wall's top but stops above a standing player's head.
TEST(SalasLater3, KidsTwelvesVentBlowsDownOverALowWall) {
    testsupport::RealGame g;
    jogo_na_sala(g, "rm_Fase_Kids_12", 4, 11);
    engine::Instance* vent = g.world->first(engine::types().get("Bolhador"));
    ASSERT_NE(vent, nullptr);
    EXPECT_LT(vent->image_yscale, 0);
    const engine::Box b = vent->bbox();
    const double chao = chao_abaixo(*g.world, b.left + 10, b.bottom, false);
    const double topo_parede = chao_abaixo(*g.world, vent->x, b.bottom, false);
    EXPECT_LT(topo_parede, chao);
    EXPECT_LT(chao - topo_parede, 190);  // a jump's feet clear it
    EXPECT_GT(b.bottom + 250, topo_parede - 100);
    EXPECT_LE(b.bottom + 250, chao - 80);  // a standing player's head
}

// The first weight hangs over a one-way ledge, which keeps it up; the other hangs free.
TEST(SalasLater3, OneWeightOfCandyEightHangsOverALedgeAndOneFree) {
    testsupport::RealGame g;
    jogo_na_sala(g, "rm_Fase_Candy_8", 3, 7);
    const std::vector<engine::Instance*> pesos = g.world->all_of(engine::types().get("Peso"));
    ASSERT_EQ(pesos.size(), 2u);
    const double chao = chao_abaixo(*g.world, pesos[1]->x, pesos[1]->y, false);
    EXPECT_LT(chao_abaixo(*g.world, pesos[0]->x, pesos[0]->y + 40, true), chao - 100);
    EXPECT_EQ(chao_abaixo(*g.world, pesos[1]->x, pesos[1]->y + 40, true), chao);
}

}  // namespace
}  // namespace game
