#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_test_support.hpp"
#include "game/enemies/fantasma.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/enemies/piranha.hpp"
#include "game/enemies/sapo_pulador.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/salas_fase.hpp"
#include "game/player/familias.hpp"

namespace game {
namespace {

using salatest::chao_abaixo;

// Which level rooms hold each flying or swimming enemy. The stings, the webs, the ghost's
// afterimages and the leaping frogs' swimmers come from the bees, spiders, ghosts and frogs of
// these rooms too.
const std::map<std::string, std::set<std::string>> kSalas = {
    {"Fly", {"rm_Fase_GreenLands_9", "rm_Fase_Ice_6", "rm_Fase_Candy_5", "rm_Fase_Kids_7"}},
    {"Mosca2", {"rm_Fase_GreenLands_9", "rm_Fase_Kids_7"}},
    {"Mosca3", {"rm_Fase_Mushroom_6", "rm_Fase_Kids_6"}},
    {"Abelha", {"rm_Fase_GreenLands_9", "rm_Fase_Candy_5"}},
    {"Morcego", {"rm_Fase_Ice_6", "rm_Fase_Ice_9", "rm_Fase_Kids_7"}},
    {"Fantasma", {"rm_Fase_Mushroom_6", "rm_Fase_Kids_6"}},
    {"Aranha", {"rm_Fase_Mushroom_6", "rm_Fase_Kids_6"}},
    {"Piranha", {"rm_Fase_Ice_9", "rm_Fase_Candy_5"}},
    {"Peixe_1", {"rm_Fase_Ice_6", "rm_Fase_Candy_5"}},
    {"Sapo_Pulador", {"rm_Fase_Ice_9", "rm_Fase_Candy_5"}},
    {"Sapo_Nadador", {"rm_Fase_Ice_6", "rm_Fase_Candy_5"}},
};

constexpr double kAlcanceDoPulo = 270;  // a jumping player's head over its floor
constexpr double kSaltoDoSapo = 450;    // 15 px a frame for the 30 frames of a leap
constexpr double kMedoDaTocha = 90;

TEST(SalasFlying, EachFlyingOrSwimmingEnemyStandsInItsRoomsAndNoOthers) {
    std::map<std::string, std::set<std::string>> tem;
    for (const SalaFase& s : salas_fase()) {
        const engine::RoomDef* def = assettest::game_assets().rooms.find(s.nome);
        ASSERT_NE(def, nullptr) << s.nome;
        for (const engine::PlacedInstance& p : def->instances)
            if (kSalas.count(p.type)) tem[p.type].insert(s.nome);
    }
    for (const auto& [tipo, salas] : kSalas) EXPECT_EQ(tem[tipo], salas) << tipo;
}

std::vector<int> salas_com_voadores() {
    std::set<std::string> nomes;
    for (const auto& [tipo, salas] : kSalas) nomes.insert(salas.begin(), salas.end());
    std::vector<int> indices;
    for (int i = 0; i < int(salas_fase().size()); ++i)
        if (nomes.count(salas_fase()[i].nome)) indices.push_back(i);
    return indices;
}

class SalasFlying : public salatest::SalaReal {
  protected:
    std::vector<Inimigo_Pai*> do_tipo(const char* tipo) {
        std::vector<Inimigo_Pai*> found;
        for (engine::Instance* i : world->all_of(engine::types().get(tipo)))
            found.push_back(static_cast<Inimigo_Pai*>(i));
        return found;
    }
    double chao() { return world->first(engine::types().get("Final_Fase"))->y + 1; }
    double inicio() { return sala().inicio[0].x; }
    double fim() { return world->first(engine::types().get("Final_Fase"))->x; }
};

// Between the start and the end marker, out of reach of the start.
TEST_P(SalasFlying, EveryOneStandsOnTheWayToTheEnd) {
    entrar();
    int n = 0;
    for (const auto& [tipo, salas] : kSalas)
        for (Inimigo_Pai* e : do_tipo(tipo.c_str())) {
            EXPECT_GT(e->x, inicio() + 600) << tipo;
            EXPECT_LT(e->x, fim()) << tipo;
            ++n;
        }
    EXPECT_GE(n, 3);
}

// Flies and bees a player can jump onto; a spider sitting on the floor.
TEST_P(SalasFlying, FliesAndBeesHangWithinAJumpAndSpidersSitOnTheFloor) {
    entrar();
    for (const char* tipo : {"Fly", "Mosca2", "Mosca3", "Abelha"})
        for (Inimigo_Pai* e : do_tipo(tipo)) {
            EXPECT_LT(e->bbox().bottom, chao()) << tipo;
            EXPECT_LT(chao() - e->bbox().bottom, kAlcanceDoPulo) << tipo;
        }
    for (Inimigo_Pai* a : do_tipo("Aranha")) EXPECT_TRUE(chao_em(*world, a->x, a->bbox().bottom));
}

// Under a water surface, over a bottom, touching no solid: the pool holds the swimmer, and a
// player walks out of it.
TEST_P(SalasFlying, SwimmersSwimInAPoolLetIntoTheFloor) {
    entrar();
    for (const char* tipo : {"Peixe_1", "Sapo_Nadador"})
        for (Inimigo_Pai* e : do_tipo(tipo)) {
            const engine::Box b = e->bbox();
            EXPECT_TRUE(world->collision_line(e->x, chao(), e->x, b.top, Nadando())) << tipo;
            EXPECT_FALSE(world->place_meeting(*e, e->x, e->y, Colisor_Pai())) << tipo;
            const double fundo = chao_abaixo(*world, e->x, b.bottom, false);
            EXPECT_LT(fundo, world->room().height) << tipo;
            EXPECT_LT(fundo - chao(), kAlcanceDoPulo) << tipo;
            EXPECT_GT(b.top, chao()) << tipo;
        }
}

// Hidden in a pit with no bottom; its leap rises over the floor, but less than a wall.
TEST_P(SalasFlying, PiranhasLeapOutOfAPitANotTooHighJump) {
    entrar();
    for (Inimigo_Pai* e : do_tipo("Piranha")) {
        auto* p = static_cast<Piranha*>(e);
        EXPECT_EQ(chao_abaixo(*world, p->x, chao() - 1, false), world->room().height);
        EXPECT_GT(p->bbox().top, chao());
        const double topo = p->inicialY - 1 - p->alturaPulo * (p->alturaPulo + 1) / 2;
        EXPECT_LT(topo, chao() - kAlcanceDoPulo / 2);
        EXPECT_GT(topo, chao() - 2 * kAlcanceDoPulo);
    }
}

// A frog's leap after a passing player ends in the water ahead of it.
TEST_P(SalasFlying, FrogsRestOnTheFloorWithAPoolWithinALeapAhead) {
    entrar();
    for (Inimigo_Pai* s : do_tipo("Sapo_Pulador")) {
        EXPECT_TRUE(chao_em(*world, s->x, s->bbox().bottom));
        const double ate = s->x + s->lado() * kSaltoDoSapo;
        EXPECT_TRUE(world->collision_rect(std::min(s->x.get(), ate), chao(),
                                          std::max(s->x.get(), ate), chao() + kAlcanceDoPulo,
                                          Nadando()));
    }
}

// The ghost lunges at a player coming from the start; a torch on the floor stands between.
TEST_P(SalasFlying, EveryGhostHasATorchOnTheFloorOnTheWayToIt) {
    entrar();
    const engine::ObjectType* tocha = tipo_opcional("Tocha");
    ASSERT_NE(tocha, nullptr);
    for (Inimigo_Pai* g : do_tipo("Fantasma")) {
        engine::Instance* t =
            world->collision_rect(inicio(), chao() - kMedoDaTocha, g->x, chao() - 1, *tocha);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(chao_em(*world, t->x, t->y));
        EXPECT_FALSE(world->collision_circle(g->x, g->y, kMedoDaTocha, *tocha));
    }
}

INSTANTIATE_TEST_SUITE_P(Minhas, SalasFlying, ::testing::ValuesIn(salas_com_voadores()),
                         salatest::nome_do_teste);

}  // namespace
}  // namespace game
