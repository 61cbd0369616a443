#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/bosses/chefao_2.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/input/controles.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/salas_fase.hpp"
#include "game/objects/blocker_azul.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::chao_abaixo;
using salatest::do_tipo;
using salatest::sala;

constexpr const char* kSala = "rm_Fase_Ice_12";
constexpr double kAltoDoPulo = 150;  // a standing jump's feet over its floor, with room to spare
constexpr double kArenaTopo = 1090;  // the arena's screen: the bottom of the room's left end

struct Ice12 : testsupport::RealGame {
    Ice12() {
        e().jogador = {1, 0, 0, 0};
        e().mundo_selecionado = e().mundo_Atual = 1;
        e().numero_fase_selecionada = 11;
        world->enter_room(kSala);
        quadros(2);
    }
};

TEST(SalasBoss2, TheBossLevelHoldsItsBossTheSnowTheSceneAndTheCapturedCharacterButNoCherry) {
    testsupport::RealGame g;
    const engine::RoomDef& r = sala(g, kSala);
    std::map<std::string, int> n;
    for (const engine::PlacedInstance& p : r.instances) ++n[p.type];
    EXPECT_EQ(n["Chefao_2"], 1);
    EXPECT_EQ(n["Neve"], 1);
    EXPECT_EQ(n["Chefao_3_Cena_Chefao_2"], 1);
    EXPECT_EQ(n["Jogador_Levado_Cena"], 1);
    EXPECT_EQ(n["Cherry"], 0);
    // The scene stands on the way from the arena to the end.
    const double fim = do_tipo(r, "Final_Fase").front()->x;
    for (const char* tipo : {"Chefao_3_Cena_Chefao_2", "Jogador_Levado_Cena"}) {
        const double x = do_tipo(r, tipo).front()->x;
        EXPECT_GT(x, 1920) << tipo;
        EXPECT_LT(x, fim) << tipo;
    }
}

TEST(SalasBoss2, NoOtherLevelHoldsTheSecondBossOrTheThirdBosssFirstScene) {
    testsupport::RealGame g;
    for (const SalaFase& s : salas_fase()) {
        if (std::string(s.nome) == kSala) continue;
        for (const char* tipo : {"Chefao_2", "Chefao_3_Cena_Chefao_2"})
            EXPECT_TRUE(do_tipo(sala(g, s.nome), tipo).empty()) << tipo << " in " << s.nome;
    }
}

// The players may walk as they like: the view stays on the arena while the boss lives.
TEST(SalasBoss2, TheCameraHoldsStillOnTheArenaWhileTheBossLives) {
    Ice12 t;
    Jogador* j = jogadores(*t.world).front();
    t.tecla(tecla(t.e(), 1, Botao::Direita), true);
    const engine::Rect& v = t.world->view().area;
    for (int f = 0; f < 200; ++f) {
        t.quadro();
        ASSERT_DOUBLE_EQ(v.x, 0) << f;
        ASSERT_DOUBLE_EQ(v.y, kArenaTopo) << f;
    }
    EXPECT_LE(j->bbox().right, 1920);
    EXPECT_GT(j->x, 1500);
    EXPECT_DOUBLE_EQ(t.world->first<Chefao_2>()->inicialX, 960);
}

// Once it is beaten, its staircase climbs from the arena's floor to the first ledge out of it,
// each step a standing jump over the one below.
TEST(SalasBoss2, TheStaircaseOfTheDefeatLeadsFromTheArenaFloorToTheWayOut) {
    Ice12 t;
    Chefao_2* b = t.world->first<Chefao_2>();
    ASSERT_NE(b, nullptr);
    b->vida = 1;
    Jogador* j = jogadores(*t.world).front();
    j->estrela = 1;
    Contato_Jogador_Inimigo(*j, *b);
    t.quadros(240);
    std::vector<Blocker_Azul*> degraus = t.world->all_of<Blocker_Azul>();
    ASSERT_EQ(degraus.size(), 7u);
    std::sort(degraus.begin(), degraus.end(),
              [](Blocker_Azul* a, Blocker_Azul* b) { return a->y > b->y; });
    double chao = chao_abaixo(*t.world, degraus.front()->x, degraus.front()->y + 20, true);
    for (Blocker_Azul* d : degraus) {
        const engine::Box caixa = d->bbox();
        EXPECT_LT(chao - caixa.top, kAltoDoPulo) << d->y;
        EXPECT_GT(chao - caixa.top, 80) << d->y;  // a player walks under it on the floor
        chao = caixa.top;
    }
    const engine::Box topo = degraus.back()->bbox();
    double saida = topo.right;
    while (saida < t.world->room_width() && !chao_em(*t.world, saida, topo.top - 70, false))
        ++saida;
    const double borda = chao_abaixo(*t.world, saida, topo.top - kAltoDoPulo, false);
    EXPECT_LT(topo.top - borda, kAltoDoPulo);
    EXPECT_LT(saida - topo.right, 140);
}

}  // namespace
}  // namespace game
