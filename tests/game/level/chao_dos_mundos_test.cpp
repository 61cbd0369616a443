#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "assets/asset_test_support.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/salas_fase.hpp"
#include "game/objects/bloco_gelo_path.hpp"
#include "game/objects/bloco_grama.hpp"
#include "game/objects/bloco_movel_gelo.hpp"
#include "game/objects/chao_caindo.hpp"
#include "game/objects/moedas_invisiveis.hpp"

namespace game {
namespace {

constexpr int kGreenLands = 0, kIce = 1, kMushroom = 2, kKids = 4;
constexpr double kAlcanceDoPulo = 270;  // a jumping player's head over its floor
constexpr double kVigiaTerra = 600;     // the earth block's watch line
constexpr double kTile = 70;

// The world's own ground pieces a level room holds, by type. The second boss's level is an
// arena and a climb out of it, with none.
std::map<std::string, int> pecas_esperadas(const SalaFase& s) {
    if (std::string(s.nome) == "rm_Fase_Ice_12") return {};
    if (s.mundo == kIce)
        return {{"Criador_Gelo", 1}, {"Bloco_Movel_Gelo", 1}, {"Bloco_Gelo_Path", 1}};
    if (s.mundo == kKids)
        return {{"Chao_Caindo", 3},
                {"Moeda_Prateada", 1},
                {"Botao_Mostrar_Moedas", 1},
                {"Moeda_Invisivel", 4}};
    if ((s.mundo == kGreenLands || s.mundo == kMushroom) && s.fase >= 3 && s.fase <= 9)
        return {{"Bloco_Grama", 1}};
    return {};
}

using salatest::chao_abaixo;

// The first solid column from x going `passo` px a time along row y, up to `alcance` px.
double solido_ao_lado(engine::World& w, double x, double y, double passo, double alcance) {
    for (double d = 0; d <= alcance; d += std::abs(passo), x += passo)
        if (chao_em(w, x, y, false)) return x;
    return -1;
}

class ChaoDosMundos : public salatest::SalaReal {};

TEST_P(ChaoDosMundos, HoldsThePiecesOfItsWorldAndNoOthers) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find(sala().nome);
    ASSERT_NE(def, nullptr);
    std::map<std::string, int> tem;
    for (const engine::PlacedInstance& p : def->instances) ++tem[p.type];
    std::map<std::string, int> esperado = pecas_esperadas(sala());
    for (const char* tipo :
         {"Criador_Gelo", "Bloco_Movel_Gelo", "Bloco_Gelo_Path", "Chao_Caindo", "Moeda_Prateada",
          "Botao_Mostrar_Moedas", "Moeda_Invisivel", "Bloco_Grama"})
        EXPECT_EQ(tem[tipo], esperado[tipo]) << tipo;
}

// Asleep, the earth block is out of a jump's reach, and its watch line goes down through a
// player on the floor under it.
TEST_P(ChaoDosMundos, TheEarthBlockHangsOutOfReachAndWatchesTheFloor) {
    entrar();
    for (Bloco_Grama* b : world->all_of<Bloco_Grama>()) {
        const double chao = chao_abaixo(*world, b->x, b->bbox().bottom + 1, true);
        EXPECT_GT(chao - b->bbox().bottom, kAlcanceDoPulo);
        EXPECT_LE(chao - b->y, kVigiaTerra);
        EXPECT_FALSE(b->visible);
    }
}

// The button stands on a ledge; its coins are a jump over that ledge and far over the floor.
TEST_P(ChaoDosMundos, HiddenCoinsAreAJumpFromTheButtonsLedgeAndOutOfReachOfTheFloor) {
    entrar();
    for (Botao_Mostrar_Moedas* b : world->all_of<Botao_Mostrar_Moedas>()) {
        EXPECT_TRUE(chao_em(*world, b->x, b->y + 1));
        for (Moeda_Invisivel* m : world->all_of<Moeda_Invisivel>()) {
            const engine::Box c = m->bbox();
            EXPECT_LT(b->y - c.bottom, kAlcanceDoPulo);
            const double chao = chao_abaixo(*world, m->x, c.bottom + 1, false);
            EXPECT_GT(chao - c.bottom, kAlcanceDoPulo + kTile) << m->x;
        }
    }
}

// The falling floor spans a pit, level with the floor on both sides, with nothing under it.
TEST_P(ChaoDosMundos, TheFallingFloorBridgesAPitLevelWithTheFloor) {
    entrar();
    double esquerda = std::numeric_limits<double>::max(), direita = 0, topo = 0;
    for (Chao_Caindo* c : world->all_of<Chao_Caindo>()) {
        const engine::Box b = c->bbox();
        esquerda = std::min(esquerda, b.left);
        direita = std::max(direita, b.right);
        topo = b.top;
        EXPECT_EQ(chao_abaixo(*world, (b.left + b.right) / 2, b.bottom + 1, true),
                  world->room().height)
            << c->x;
    }
    if (direita == 0) return;
    EXPECT_TRUE(chao_em(*world, esquerda - 1, topo + 1, false));
    EXPECT_TRUE(chao_em(*world, direita + 1, topo + 1, false));
    EXPECT_FALSE(chao_em(*world, esquerda - 1, topo - 1));
    EXPECT_FALSE(chao_em(*world, direita + 1, topo - 1));
}

// The sliding block shuttles between two solids over unbroken floor, so it never leaves its
// trench.
TEST_P(ChaoDosMundos, TheSlidingIceBlockRunsBetweenTwoPostsOverFloor) {
    entrar();
    for (Bloco_Movel_Gelo* g : world->all_of<Bloco_Movel_Gelo>()) {
        const engine::Box b = g->bbox();
        const double esquerda = solido_ao_lado(*world, b.left - 1, g->y, -1, 10 * kTile);
        const double direita = solido_ao_lado(*world, b.right + 1, g->y, 1, 10 * kTile);
        ASSERT_GE(esquerda, 0);
        ASSERT_GE(direita, 0);
        for (double x = esquerda; x <= direita; x += 5)
            EXPECT_TRUE(chao_em(*world, x, b.bottom + 1, false)) << x;
    }
}

// The ride starts level with the floor a player walks from, and a pit lies between it and the
// solid that stops it.
TEST_P(ChaoDosMundos, TheIceRideStartsAtTheFloorsEdgeAndStopsAcrossAPit) {
    entrar();
    for (Bloco_Gelo_Path* r : world->all_of<Bloco_Gelo_Path>()) {
        const engine::Box b = r->bbox();
        EXPECT_TRUE(chao_em(*world, b.left - 1, b.top + 1, false));
        EXPECT_FALSE(chao_em(*world, b.left - 1, b.top - 1));
        const double fim = solido_ao_lado(*world, b.right + 1, r->y, 1, 10 * kTile);
        ASSERT_GE(fim, 0);
        EXPECT_GT(fim - b.right, 3 * kTile);  // too wide to jump from a standing start
        for (double x = b.left; x < fim; x += 5)
            EXPECT_EQ(chao_abaixo(*world, x, b.bottom + 1, true), world->room().height) << x;
        EXPECT_FALSE(chao_em(*world, fim, b.top - 1));  // the far floor is level with the ride
    }
}

INSTANTIATE_TEST_SUITE_P(Todas, ChaoDosMundos, ::testing::Range(0, kSalasFase),
                         salatest::nome_do_teste);

}  // namespace
}  // namespace game
