#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "assets/asset_test_support.hpp"
#include "game/enemies/caracol.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/final_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/salas_fase.hpp"
#include "game/objects/blocos.hpp"
#include "game/objects/tijolo.hpp"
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

// The first solid under (x, y), as a row.
double chao_abaixo(engine::World& w, double x, double y) {
    while (y < w.room().height && !chao_em(w, x, y, false)) ++y;
    return y;
}

// The game's own level rooms, as the asset files hold them, run in a headless world.
class SalasReais : public ::testing::TestWithParam<int>, protected testsupport::RealGame {
  protected:
    const SalaFase& sala() { return salas_fase()[GetParam()]; }
    void entrar(std::array<double, kSlots> jogando) {
        Estado_Jogo& e = jogo.estado;
        e.jogador = jogando;
        e.mundo_selecionado = e.mundo_Atual = sala().mundo;
        e.numero_fase_selecionada = sala().fase;
        world->enter_room(sala().nome);
    }
};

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
        const double vao = chao_abaixo(*world, (b.left + b.right) / 2, b.bottom + 1) - b.bottom;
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

INSTANTIATE_TEST_SUITE_P(Todas, SalasReais, ::testing::Range(0, kSalasFase),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(salas_fase()[info.param].nome).substr(8);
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
