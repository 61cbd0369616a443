#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/atmosphere/nuvens.hpp"
#include "game/bosses/jogador_cena0.hpp"
#include "game/bosses/jogador_cena1.hpp"
#include "game/bosses/jogador_cena2.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/level/sala_real.hpp"
#include "game/objects/pulador.hpp"
#include "game/player/criatura.hpp"

namespace game {
namespace {

using salatest::do_tipo;
using salatest::sala;

// The scene's actors exist only in the opening scene; the captured character also turns up in
// levels, which place it themselves.
TEST(SalasDaHistoria, TheOpeningSceneHoldsItsFourActorsASpringAndItsClouds) {
    testsupport::RealGame g;
    const engine::RoomDef& cena = sala(g, "rm_Cena1");
    for (const char* tipo :
         {"Jogador_Cena0", "Jogador_Cena1", "Jogador_Cena2", "Jogador_Levado_Cena", "Nuvens"})
        EXPECT_EQ(do_tipo(cena, tipo).size(), 1u) << tipo;
    EXPECT_GE(do_tipo(cena, "Pulador").size(), 1u);
    for (const std::string& nome : g.world->rooms().names()) {
        if (nome == "rm_Cena1") continue;
        for (const char* tipo : {"Jogador_Cena0", "Jogador_Cena1", "Jogador_Cena2"})
            EXPECT_TRUE(do_tipo(sala(g, nome), tipo).empty()) << tipo << " in " << nome;
    }
}

// Entered as the map enters it: the actors stand on the ground inside the first view, the
// fourth character in its middle, where the boss will appear; the view follows the first hero
// and the clouds stay in the upper half of the sky.
TEST(SalasDaHistoria, TheOpeningScenesActorsStandOnTheGroundInTheFirstView) {
    testsupport::RealGame g;
    g.jogo.estado.jogador = {1, 0, 0, 0};
    g.world->enter_room("rm_Cena1");
    g.quadros(3);
    const engine::Rect v = g.world->view().area;
    std::vector<Criatura*> atores = {
        g.world->first<Jogador_Cena0>(), g.world->first<Jogador_Cena1>(),
        g.world->first<Jogador_Cena2>(), g.world->first<Jogador_Levado_Cena>()};
    for (Criatura* a : atores) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->pulo, 0) << a->type().name;
        EXPECT_GT(a->x, v.x) << a->type().name;
        EXPECT_LT(a->x, v.x + v.w) << a->type().name;
        EXPECT_TRUE(chao_em(*g.world, a->x, a->bbox().bottom + 1, false)) << a->type().name;
    }
    EXPECT_NEAR(atores[3]->x, v.x + v.w / 2, 1e-9);
    EXPECT_EQ(g.world->view().follow, atores[0]->id());
    const Nuvens* nuvens = g.world->first<Nuvens>();
    ASSERT_NE(nuvens, nullptr);
    EXPECT_EQ(nuvens->max_y_nuvem, 490);
}

}  // namespace
}  // namespace game
