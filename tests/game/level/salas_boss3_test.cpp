#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/room.hpp"
#include "game/bosses/chefao3_destruido.hpp"
#include "game/bosses/chefe_3.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/final_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/view.hpp"
#include "game/player/familias.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::do_tipo;
using salatest::sala;

constexpr const char* kArena = "rm_Fase_Mushroom_12";
constexpr double kLarguraArena = 1920;

// The third boss's family and the rooms that place it; its rocks, its death sequence and the
// fire shot are made by the boss and the captured character as they play.
struct Lugar {
    const char* tipo;
    std::vector<const char*> salas;
};

const Lugar kLugares[] = {
    {"Chefe_3", {kArena}},
    {"Criador_Gosma_Rolante", {kArena}},
    {"Jogador_Levado_Cena",
     {kArena, "rm_Fase_Ice_3", "rm_Fase_Ice_9", "rm_Fase_Ice_12", "rm_Fase_Mushroom_9"}},
};

TEST(SalasBoss3, EveryTypeStandsInItsRooms) {
    testsupport::RealGame g;
    for (const Lugar& l : kLugares)
        for (const char* nome : l.salas)
            EXPECT_FALSE(do_tipo(sala(g, nome), l.tipo).empty()) << l.tipo << " in " << nome;
    EXPECT_EQ(do_tipo(sala(g, kArena), "Chefe_3").size(), 1u);
}

TEST(SalasBoss3, TheArenasCapturedCharacterIsGivenTheScene) {
    testsupport::RealGame g;
    const std::vector<const engine::PlacedInstance*> levados =
        do_tipo(sala(g, kArena), "Jogador_Levado_Cena");
    ASSERT_EQ(levados.size(), 1u);
    ASSERT_EQ(levados.front()->statements.size(), 1u);
    EXPECT_EQ(levados.front()->statements.front().kind,
              engine::PlacedStatement::Kind::GiveTimeline);
    EXPECT_EQ(levados.front()->statements.front().path, "tl_PlayerLevado_Mushtoom_12");
}

struct Fase {
    const char* sala;
    int mundo, fase;
};

class SalasBoss3Avistado : public ::testing::TestWithParam<Fase>,
                           protected testsupport::RealGame {};

// Where it turns up on a course it runs off along flat floor to the end wall and stands there,
// without falling, on the way to nothing the player needs.
TEST_P(SalasBoss3Avistado, TheCapturedCharacterRunsOffToTheEndWall) {
    e().jogador = {1, 0, 0, 0};
    e().mundo_selecionado = e().mundo_Atual = GetParam().mundo;
    e().numero_fase_selecionada = GetParam().fase;
    world->enter_room(GetParam().sala);
    quadros(2);
    Jogador_Levado_Cena* c = world->first<Jogador_Levado_Cena>();
    ASSERT_NE(c, nullptr);
    const double y = c->y;
    Jogador* j = jogadores(*world).front();
    j->estrela = 1;  // the snail and the bats by the end leave it alone
    j->x = c->x - 150;
    j->y = c->y.get();
    double parado = 0;
    for (int f = 0; f < 600; ++f) {
        quadro();
        ASSERT_EQ(c->y, y) << f;
        if (f == 500) parado = c->x;
    }
    EXPECT_EQ(c->x, parado);
    EXPECT_TRUE(world->place_meeting(*c, c->x + 1, c->y, Colisor_Pai()));
    EXPECT_GT(c->x, world->first<Final_Fase>()->x);
    EXPECT_EQ(controle_fase(*world)->fase_terminada, 0);
}

INSTANTIATE_TEST_SUITE_P(Cursos, SalasBoss3Avistado,
                         ::testing::Values(Fase{"rm_Fase_Ice_3", 1, 2}, Fase{"rm_Fase_Ice_9", 1, 8},
                                           Fase{"rm_Fase_Mushroom_9", 2, 8}),
                         [](const auto& info) { return std::string(info.param.sala).substr(8); });

// In the boss's level the scene takes the camera onto the arena and keeps it there: a player
// cannot walk out of the arena until the boss's explosion gives the camera back, wherever the
// player stands then, and the way along the floor under the shelf leads to the end.
TEST(SalasBoss3Arena, TheArenaHoldsThePlayersUntilTheBossExplodes) {
    testsupport::RealGame t;
    t.e().jogador = {1, 0, 0, 0};
    t.e().mundo_selecionado = t.e().mundo_Atual = 2;
    t.e().numero_fase_selecionada = 11;
    t.world->enter_room(kArena);
    t.quadros(2);
    Jogador* j = jogadores(*t.world).front();
    j->estrela = 1;  // nothing in the arena hurts it
    j->x = 1100;
    t.quadros(200);
    Jogador_Levado_Cena* c = t.world->first<Jogador_Levado_Cena>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(t.world->view().follow, c->id());
    const engine::Rect& v = t.world->view().area;
    j->x = 1500;
    j->y = 795;
    t.tecla(tecla(t.e(), 1, Botao::Direita), true);
    for (int f = 0; f < 150; ++f) {
        t.quadro();
        ASSERT_EQ(v.x, 0) << f;
        ASSERT_LT(j->x, kLarguraArena) << f;
    }
    Chefe_3* b = t.world->first<Chefe_3>();
    ASSERT_NE(b, nullptr);
    b->destroy();
    // The explosion finds the player right under the captured character's ledge.
    t.tecla(tecla(t.e(), 1, Botao::Direita), false);
    j->x = c->x.get();
    for (int f = 0; f < 238; ++f) {
        t.quadro();
        ASSERT_EQ(v.x, 0) << f;
    }
    t.quadros(5);
    EXPECT_EQ(t.world->view().follow, t.world->first<View>()->id());
    t.tecla(tecla(t.e(), 1, Botao::Direita), true);
    Controle_Fase& controle = *controle_fase(*t.world);
    for (int f = 0; f < 600 && !controle.fase_terminada; ++f) t.quadro();
    EXPECT_EQ(controle.status, 1);
    EXPECT_GT(v.x, 0);
}

}  // namespace
}  // namespace game
