#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "assets/asset_test_support.hpp"
#include "game/enemies/caracol.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/final_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/salas_fase.hpp"
#include "game/objects/blocos.hpp"
#include "game/objects/tijolo.hpp"
#include "game/state/traducoes.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

constexpr double kCaminhadaCaracol = 2 * 60 * 3;  // two seconds at 3 px a frame, then it turns
constexpr double kAlturaJogador = 80;             // a player's collision box
constexpr double kAlcanceDoPulo = 270;            // a jumping player's head over its floor
constexpr double kLongeDoInicio = 300;

double numero(const engine::PlacedInstance& p) {
    for (const auto& [nome, valor] : p.params)
        if (nome == "numero") return std::get<double>(valor);
    return 0;
}

using salatest::chao_abaixo;

class SalasReais : public salatest::SalaReal {};

TEST_P(SalasReais, HoldsItsNumberAControllerFirstACameraAndAnEnd) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find(sala().nome);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->number, sala().numero);
    ASSERT_FALSE(def->instances.empty());
    EXPECT_EQ(def->instances.front().type, "Controle_Fase");
    int cameras = 0, finais = 0;
    for (const engine::PlacedInstance& p : def->instances) {
        cameras += p.type == "View";
        finais += p.type == "Final_Fase";
    }
    EXPECT_EQ(cameras, 1);
    EXPECT_GE(finais, 1);
}

TEST_P(SalasReais, HoldsCoinsItsThreeCherriesTheBlocksAndASnail) {
    const engine::RoomDef* def = assettest::game_assets().rooms.find(sala().nome);
    ASSERT_NE(def, nullptr);
    std::map<std::string, int> quantos;
    std::multiset<double> cerejas;
    int blocos_de_cristal = 0;
    for (const engine::PlacedInstance& p : def->instances) {
        ++quantos[p.type];
        if (p.type == "Cherry") cerejas.insert(numero(p));
        blocos_de_cristal += p.type.starts_with("Bloco_Cristal_");
    }
    if (quantos["Chefao_1"] + quantos["Chefao_2"] + quantos["Chefe_3"] > 0) {
        EXPECT_TRUE(cerejas.empty()) << "the boss drops this level's cherries";
        return;
    }
    EXPECT_GE(quantos["Moeda"], 10);
    EXPECT_EQ(cerejas, (std::multiset<double>{0, 1, 2}));
    EXPECT_EQ(quantos["Bloco_Moedas"], 1);
    EXPECT_EQ(blocos_de_cristal, 1);
    EXPECT_EQ(quantos["Caixa"] + quantos["Tijolo"], 1);
    EXPECT_GE(quantos["Caracol"], 1);
    EXPECT_LE(quantos["Caracol"], 2);
}

// A snail sets off to the left: the two seconds before it turns are flat floor with no wall,
// and they end far from every start point, so that no player starts into a snail.
TEST_P(SalasReais, EverySnailWalksFlatFloorFarFromTheStart) {
    entrar({1, 0, 0, 0});
    for (Caracol* c : world->all_of<Caracol>()) {
        const engine::Box b = c->bbox();
        const double fim = b.left - kCaminhadaCaracol;
        for (double x = fim; x <= b.right; x += 5) {
            EXPECT_TRUE(chao_em(*world, x, b.bottom + 1)) << "no floor at " << x;
            EXPECT_FALSE(chao_em(*world, x, b.top, false)) << "a wall at " << x;
        }
        for (const PontoInicial& p : sala().inicio) EXPECT_GT(fim - p.x, kLongeDoInicio) << c->x;
    }
}

// Blocks and bricks hang over floor: a player walks under them and reaches them with a jump.
TEST_P(SalasReais, EveryBlockCanBeWalkedUnderAndHitFromBelow) {
    entrar({1, 0, 0, 0});
    int blocos = 0;
    for (engine::Instance* i : world->instances()) {
        if (!dynamic_cast<Bloco_Pago*>(i) && !dynamic_cast<Tijolo*>(i)) continue;
        ++blocos;
        const engine::Box b = i->bbox();
        const double vao =
            chao_abaixo(*world, (b.left + b.right) / 2, b.bottom + 1, false) - b.bottom;
        EXPECT_GT(vao, kAlturaJogador) << i->type().name;
        EXPECT_LT(vao, kAlcanceDoPulo) << i->type().name;
    }
    EXPECT_GE(blocos, 2);
}

TEST_P(SalasReais, EveryPlayerStartsOnTheGroundInsideTheRoom) {
    entrar({1, 1, 1, 1});
    quadros(60);
    std::vector<Jogador*> js = jogadores(*world);
    ASSERT_EQ(js.size(), 4u);
    for (Jogador* j : js) {
        const PontoInicial& p = sala().inicio[j->jogador];
        EXPECT_NEAR(j->x, p.x, 1) << j->jogador;
        EXPECT_GE(j->y, p.y) << j->jogador;
        EXPECT_LT(j->y, p.y + 70) << j->jogador;
        EXPECT_EQ(j->pulo, 0) << j->jogador;
    }
    EXPECT_EQ(controle_fase(*world)->fase_terminada, 0);
    EXPECT_EQ(jogo.estado.musica, sala().musica);
}

TEST_P(SalasReais, APlayerAtTheEndCompletesTheLevel) {
    entrar({1, 0, 0, 0});
    quadros(2);
    Final_Fase* fim = world->first<Final_Fase>();
    ASSERT_NE(fim, nullptr);
    Jogador* j = jogadores(*world).front();
    j->x = fim->x.get();
    j->y = fim->y - 45;
    quadros(1);
    EXPECT_EQ(controle_fase(*world)->status, 1);
    EXPECT_EQ(jogo.estado.fase_terminada[sala().fase][sala().mundo], 1);
}

// The only player drops below the room's floor and falls out of the level: the level is lost,
// and its confirm leads back to the map of its world with the cursor on the lost level.
TEST_P(SalasReais, ALonePlayerFallingOutFailsTheLevelAndTheConfirmReturnsToTheMap) {
    e().power_up[0] = 1;
    entrar({1, 0, 0, 0});
    quadros(2);
    Jogador* j = jogadores(*world).front();
    j->y = world->room_height() + 100;
    Controle_Fase& c = *controle_fase(*world);
    // A boss coming in holds the players still, and a held player does not fall: the fall
    // starts once the hold is over.
    for (int f = 0; f < 600 && !j->timer_parado(TimerJogador::Congelado); ++f) quadro();
    for (int f = 0; f < 120 && !c.sair_da_fase; ++f) quadro();
    ASSERT_EQ(c.sair_da_fase, 1);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(e().vidas[0][1], 2);
    const int pulo = game::tecla(e(), 1, Botao::O);
    tecla(pulo, true);
    quadro();
    tecla(pulo, false);
    quadros(11);
    EXPECT_EQ(world->room().name, "rm_Menu_Fases_Mundo_" + std::to_string(sala().mundo + 1));
    EXPECT_EQ(e().numero_fase_selecionada, sala().fase - 1);
    EXPECT_EQ(e().fase_terminada[sala().fase][sala().mundo], 0);
    EXPECT_EQ(e().power_up[0], -1);
}

INSTANTIATE_TEST_SUITE_P(Todas, SalasReais, ::testing::Range(0, kSalasFase),
                         salatest::nome_do_teste);

// The scrolling level: the view rides its rail at 3 pixels a frame to the rail's end, whatever
// the player does.
TEST(SalaRealRolando, TheViewOfTheScrollingLevelRidesItsRailToTheEnd) {
    testsupport::RealGame t;
    t.e().jogador = {1, 0, 0, 0};
    t.e().numero_fase_selecionada = 2;
    t.world->enter_room("rm_Fase_GreenLands_3");
    engine::Instance* trilho = t.world->first(engine::types().get("View_Path"));
    ASSERT_NE(trilho, nullptr);
    const double fim = t.world->room_width() - 960;
    const engine::Rect& v = t.world->view().area;
    double antes = trilho->x;
    for (int f = 1; f <= 1000; ++f) {
        t.quadro();
        ASSERT_EQ(t.world->view().follow, trilho->id());
        ASSERT_NEAR(trilho->x, std::min(antes + 3, fim), 1e-6) << f;
        ASSERT_NEAR(v.x, trilho->x - 960, 1e-6) << f;
        antes = trilho->x;
    }
    EXPECT_DOUBLE_EQ(v.x, t.world->room_width() - 1920);
    EXPECT_DOUBLE_EQ(v.y, trilho->y - 540);
    EXPECT_DOUBLE_EQ(jogadores(*t.world).front()->x, 420);  // left behind where it started
}

// The level that fills the ground under itself shows its loading cover until the fill has run.
struct Carregando {
    const char* nome;
    double lingua;
    const char* texto;
};

class SalaRealCarregando : public ::testing::TestWithParam<Carregando>,
                           protected testsupport::RealGame {};

TEST_P(SalaRealCarregando, TheLoadingCoverHidesTheLevelUntilItsFloorIsFilled) {
    e().lingua = GetParam().lingua;
    Traducoes(e());
    e().jogador = {1, 0, 0, 0};
    e().mundo_selecionado = e().mundo_Atual = 1;
    e().numero_fase_selecionada = 9;
    world->enter_room("rm_Fase_Ice_10");
    quadro();
    const engine::Rect& v = world->view().area;
    EXPECT_EQ(controle_fase(*world)->carregando_fase, 1);
    const auto* texto = tela.find_text(GetParam().texto);
    ASSERT_NE(texto, nullptr);
    EXPECT_DOUBLE_EQ(texto->x, v.x + 960);
    EXPECT_DOUBLE_EQ(texto->y, v.y + 540);
    EXPECT_EQ(texto->color, engine::kWhite);
    EXPECT_DOUBLE_EQ(texto->xscale, 2);
    EXPECT_DOUBLE_EQ(texto->yscale, 2);
    int capas = 0;
    for (const auto& r : tela.rects)
        capas += r.x1 == v.x && r.y1 == v.y && r.x2 == v.x + 1920 && r.y2 == v.y + 1080 &&
                 r.color == engine::kBlack && r.alpha == 1 && !r.outline;
    EXPECT_EQ(capas, 1);

    quadro();
    EXPECT_EQ(controle_fase(*world)->carregando_fase, 0);
    EXPECT_FALSE(tela.shows(GetParam().texto));
    const engine::TileLayer* chao = world->tile_layer_at_depth(1000000);
    ASSERT_NE(chao, nullptr);
    std::map<std::pair<double, double>, int> celulas;
    for (const engine::Tile& tile : chao->tiles) ++celulas[{tile.x, tile.y}];
    int esperadas = 0;
    for (double x = 0; x < world->room_width(); x += 70)
        for (double y = 910; y < world->room_height(); y += 70) {
            ++esperadas;
            EXPECT_EQ(celulas[std::make_pair(x, y)], 1) << x << ", " << y;
        }
    EXPECT_EQ(chao->tiles.size(), std::size_t(esperadas));
}

INSTANTIATE_TEST_SUITE_P(Linguas, SalaRealCarregando,
                         ::testing::Values(Carregando{"English", 1, "Loading Level..."},
                                           Carregando{"Portuguese", 0, "Carregando Fase..."}),
                         [](const ::testing::TestParamInfo<Carregando>& info) {
                             return std::string(info.param.nome);
                         });

// The first level played as a player would: run, jump the pit, the block and the snail, reach
// the end, confirm, and land on the world map with the next level open.
TEST(SalaRealJogada, TheFirstLevelCanBePlayedToTheEndAndBackToTheMap) {
    testsupport::RealGame t;
    Estado_Jogo& e = t.e();
    e.jogador = {1, 0, 0, 0};
    e.numero_fase_selecionada = 0;
    e.mundo_selecionado = 0;
    t.world->enter_room("rm_Fase_GreenLands_1");
    const int direita = tecla(e, 1, Botao::Direita), pulo = tecla(e, 1, Botao::O);
    auto evento = [](engine::InputEvent::Kind k, int key) { return engine::InputEvent{k, key}; };
    using K = engine::InputEvent::Kind;
    const std::vector<std::pair<int, engine::InputEvent>> roteiro = {
        {0, evento(K::KeyDown, direita)}, {135, evento(K::KeyDown, pulo)},
        {150, evento(K::KeyUp, pulo)},    {190, evento(K::KeyDown, pulo)},
        {205, evento(K::KeyUp, pulo)},    {265, evento(K::KeyDown, pulo)},
        {280, evento(K::KeyUp, pulo)},    {420, evento(K::KeyDown, pulo)},
        {421, evento(K::KeyUp, pulo)},
    };
    for (int f = 0; f < 440; ++f) {
        for (const auto& [quando, ev] : roteiro)
            if (quando == f) t.eventos.push_back(ev);
        t.quadro();
    }
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(e.fase_terminada[0][0], 1);
    EXPECT_EQ(e.fase_bloqueada[1][0], 0);
}

}  // namespace
}  // namespace game
