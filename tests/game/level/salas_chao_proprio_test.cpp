#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>

#include "assets/asset_test_support.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/salas_fase.hpp"

namespace game {
namespace {

constexpr double kTile = 70;

// The world word of a level room's name, "rm_Fase_<world>_<n>".
std::string mundo_de(const std::string& sala) {
    std::string resto = sala.substr(8);
    return resto.substr(0, resto.rfind('_'));
}

// The second boss's arena in Ice 12 stands on the plain blocks, firm ground for the fight.
bool arena_de_chao_firme(const std::string& sala) {
    return sala == "rm_Fase_Ice_12";
}

// The sprite a placed instance names through its own property, or "" for its type's.
std::string sprite_dado(const engine::PlacedInstance& p) {
    for (const auto& [nome, valor] : p.params)
        if (nome == "sprite_index" && std::holds_alternative<std::string>(valor))
            return std::get<std::string>(valor);
    return "";
}

// Two sprites that collide alike: the same size, origin, box and shape.
void colide_como(const std::string& nome, const std::string& de) {
    const engine::SpriteRegistry& s = assettest::game_assets().sprites;
    engine::SpriteId a = s.find(nome), b = s.find(de);
    ASSERT_NE(a, engine::kNoSprite) << nome;
    ASSERT_NE(b, engine::kNoSprite) << de;
    const engine::SpriteInfo &x = s.get(a), &y = s.get(b);
    EXPECT_EQ(x.width, y.width) << nome;
    EXPECT_EQ(x.height, y.height) << nome;
    EXPECT_EQ(x.origin_x, y.origin_x) << nome;
    EXPECT_EQ(x.origin_y, y.origin_y) << nome;
    EXPECT_EQ(x.box.left, y.box.left) << nome;
    EXPECT_EQ(x.box.top, y.box.top) << nome;
    EXPECT_EQ(x.box.right, y.box.right) << nome;
    EXPECT_EQ(x.box.bottom, y.box.bottom) << nome;
    EXPECT_EQ(x.shape, y.shape) << nome;
}

TEST(ChaoProprio, EachWorldsGroundCollidesExactlyLikeThePlainBlockAndPlank) {
    for (const char* mundo : {"GreenLands", "Mushroom", "Candy", "Kids"}) {
        std::string m = mundo;
        colide_como("spr_Chao_" + m + "_Topo", "spr_Bloqueio_Reto");
        colide_como("spr_Chao_" + m, "spr_Bloqueio_Reto");
        colide_como("spr_Prancha_" + m, "spr_Bloqueio_Reto_Atravessavel");
    }
}

class SalasChaoProprio : public salatest::SalaReal {};

// Every ground tile shows its world's top when nothing solid of the ground stands right above
// it and its world's body otherwise; every plank is its world's. Ice keeps its ice blocks.
TEST_P(SalasChaoProprio, GroundTilesAndPlanksWearTheirWorldsLook) {
    const std::string nome = sala().nome;
    if (arena_de_chao_firme(nome)) GTEST_SKIP() << "the arena's firm ground";
    const engine::RoomDef* def = assettest::game_assets().rooms.find(nome);
    ASSERT_NE(def, nullptr);
    const std::string mundo = mundo_de(nome);
    const bool gelo = mundo == "Ice";
    const std::string solido = gelo ? "Bloqueio_Reto_Gelo" : "Bloqueio_Reto";
    const std::string prancha =
        gelo ? "Bloqueio_Reto_Atravessavel_Gelo" : "Bloqueio_Reto_Atravessavel";

    std::set<std::pair<double, double>> tiles;
    for (const engine::PlacedInstance* p : salatest::do_tipo(*def, solido))
        tiles.insert({p->x, p->y});
    ASSERT_GT(tiles.size(), 30u);

    int topos = 0, corpos = 0, pranchas = 0;
    for (const engine::PlacedInstance* p : salatest::do_tipo(*def, solido)) {
        EXPECT_EQ(p->xscale, 1) << nome;
        EXPECT_EQ(p->yscale, 1) << nome;
        bool topo = !tiles.count({p->x, p->y - kTile});
        std::string quer = gelo ? "" : "spr_Chao_" + mundo + (topo ? "_Topo" : "");
        EXPECT_EQ(sprite_dado(*p), quer) << nome << " at " << p->x << ", " << p->y;
        (topo ? topos : corpos)++;
    }
    for (const engine::PlacedInstance* p : salatest::do_tipo(*def, prancha)) {
        EXPECT_EQ(sprite_dado(*p), gelo ? "" : "spr_Prancha_" + mundo) << nome;
        ++pranchas;
    }
    EXPECT_GT(topos, 20) << nome;
    EXPECT_GT(corpos, topos) << nome;
    EXPECT_GE(pranchas, 2) << nome;
}

INSTANTIATE_TEST_SUITE_P(Todas, SalasChaoProprio, ::testing::Range(0, kSalasFase),
                         salatest::nome_do_teste);

class SalasChaoEntrado : public salatest::SalaReal {};

// Entered, a ground tile draws its world's picture yet keeps the plain block's collision box.
TEST_P(SalasChaoEntrado, TheGroundKeepsThePlainBlocksBoxes) {
    const std::string nome = sala().nome;
    const std::string mundo = mundo_de(nome);
    ASSERT_NE(mundo, "Ice");
    entrar();
    const engine::SpriteId plano = world->sprites().find("spr_Bloqueio_Reto");
    int vistos = 0;
    for (engine::Instance* i : world->instances()) {
        if (i->type().name != "Bloqueio_Reto") continue;
        EXPECT_NE(i->sprite_index, plano);
        EXPECT_EQ(world->sprites().get(i->sprite_index).name.rfind("spr_Chao_" + mundo, 0), 0u);
        engine::Box b = i->bbox();
        EXPECT_EQ(b.left, i->x);
        EXPECT_EQ(b.top, i->y);
        EXPECT_EQ(b.width(), kTile);
        EXPECT_EQ(b.height(), kTile);
        ++vistos;
    }
    EXPECT_GT(vistos, 30);
}

// The first level of GreenLands, Mushroom, Candy and Kids.
INSTANTIATE_TEST_SUITE_P(UmaPorMundo, SalasChaoEntrado,
                         ::testing::Values(0, 2 * kFases, 3 * kFases, 4 * kFases),
                         salatest::nome_do_teste);

}  // namespace
}  // namespace game
