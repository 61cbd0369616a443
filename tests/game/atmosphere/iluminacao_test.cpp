#include "game/atmosphere/iluminacao.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "game/level/fase_de_teste.hpp"
#include "tela_com_superficies.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;
using testsupport::TelaComSuperficies;

constexpr double kVistaY = FaseDeTeste::kChaoY - 900;  // the flat room's view top
constexpr int kSala = FaseDeTeste::kSalaTeste;

class Escuridao : public ::testing::Test {
  protected:
    void entrar(std::vector<std::pair<std::string, engine::Value>> params,
                std::vector<engine::PlacedInstance> extras = {}) {
        extras.insert(extras.begin(), colocar("Iluminacao", 0, 0, std::move(params)));
        t.adicionar_sala(t.sala_plana("rm_Escura", kSala, std::move(extras)));
        t.world->set_output(tela, t.som, t.anuncios);
        t.world->enter_room("rm_Escura");
        t.quadro();  // the first frame only makes the surface
    }
    void quadro() {
        tela.limpar();
        t.quadro();
    }
    std::vector<TelaComSuperficies::Sprite> luzes() const { return tela.no_alvo(primeiro_veu()); }
    int primeiro_veu() const { return tela.superficies.empty() ? -1 : tela.superficies[0].id; }

    FaseDeTeste t;
    TelaComSuperficies tela;
};

TEST_F(Escuridao, FullDarknessWithNoLightOnScreenLeavesOnlyTheEnemiesSmallLights) {
    entrar({{"alpha_escuridao", 1.0}},
           {colocar("Teste_Inimigo", 800, 900), colocar("Tocha", 1920 + 61, 1000)});
    quadro();
    ASSERT_EQ(tela.superficies.size(), 1u);
    const TelaComSuperficies::Superficie& veu = tela.superficies[0];
    EXPECT_EQ(veu.x, 0);
    EXPECT_EQ(veu.y, kVistaY);
    EXPECT_EQ(veu.xscale, 8);
    EXPECT_EQ(veu.yscale, 8);
    EXPECT_EQ(veu.mistura, engine::BlendMode::Multiply);  // the screen times the veil
    ASSERT_EQ(tela.limpezas.size(), 1u);
    EXPECT_EQ(tela.limpezas[0].alvo, veu.id);
    EXPECT_EQ(tela.limpezas[0].cor, engine::kBlack);
    EXPECT_EQ(tela.limpezas[0].alpha, 1);
    const auto l = luzes();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x, 800 / 8.0);
    EXPECT_EQ(l[0].y, (900 - kVistaY) / 8);
    EXPECT_EQ(l[0].escala, 0.0625);
    EXPECT_EQ(l[0].mistura, engine::BlendMode::Add);
}

// A torch lights the veil from up to 60 px outside the view, not from one pixel further.
TEST_F(Escuridao, ATorchJustOutsideTheViewStillShinesIn) {
    entrar({{"sempre_iluminar_inimigos", 0.0}},
           {colocar("Tocha", 1920 + 60, 1000), colocar("Tocha", -61, 1000),
            colocar("Tocha", 500, kVistaY - 60)});
    quadro();
    const auto l = luzes();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x, 1980 / 8.0);
    EXPECT_EQ(l[0].escala, 0.1875);
    EXPECT_EQ(l[1].y, -60 / 8.0);
}

struct LuzDoJogador {
    double iluminar_jogadores;
    int estrela;
    int luzes;
    double escala;
};

void PrintTo(const LuzDoJogador& l, std::ostream* os) {
    *os << "iluminar_jogadores " << l.iluminar_jogadores << (l.estrela ? ", star" : "");
}

class LuzesDosJogadores : public Escuridao, public ::testing::WithParamInterface<LuzDoJogador> {};

// The star's larger light shows only where the level lights its players at all.
TEST_P(LuzesDosJogadores, AStarPlayersLightIsLargerOnlyWherePlayersAreLit) {
    const LuzDoJogador c = GetParam();
    entrar({{"iluminar_jogadores", c.iluminar_jogadores}, {"sempre_iluminar_inimigos", 0.0}});
    Jogador* j = t.jogador(0, 700, FaseDeTeste::kChaoY - 45);
    j->estrela = c.estrela;
    quadro();
    const auto l = luzes();
    ASSERT_EQ(int(l.size()), c.luzes);
    if (c.luzes) {
        EXPECT_EQ(l[0].escala, c.escala);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LuzesDosJogadores,
                         ::testing::Values(LuzDoJogador{1, 0, 1, 0.3125},
                                           LuzDoJogador{1, 1, 1, 0.5}, LuzDoJogador{0, 1, 0, 0},
                                           LuzDoJogador{0, 0, 0, 0}));

// With enemies lit only by the light power, the power decides; the light flickers between
// the two frames every eighth of a second.
TEST_F(Escuridao, EnemiesLightUpWithTheLightPowerWhereTheyAreNotAlwaysLit) {
    entrar({{"sempre_iluminar_inimigos", 0.0}}, {colocar("Teste_Inimigo", 800, 900)});
    quadro();
    EXPECT_TRUE(luzes().empty());
    static_cast<Iluminacao*>(t.primeiro("Iluminacao"))->iluminar_inimigos = 1;
    quadro();
    EXPECT_EQ(luzes().size(), 1u);
}

// The veil multiplies the screen by one minus its opacity where no light falls: what a black
// veil of that opacity leaves of the level.
TEST_F(Escuridao, TheVeilKeepsOneMinusItsOpacityOfTheLevel) {
    for (const auto& [alpha, claro] :
         {std::pair{0.5, 128}, std::pair{0.7, 77}, std::pair{1.0, 0}}) {
        SCOPED_TRACE(alpha);
        FaseDeTeste outra;
        TelaComSuperficies tela_outra;
        outra.adicionar_sala(outra.sala_plana(
            "rm_Escura", kSala, {colocar("Iluminacao", 0, 0, {{"alpha_escuridao", alpha}})}));
        outra.world->set_output(tela_outra, outra.som, outra.anuncios);
        outra.world->enter_room("rm_Escura");
        outra.quadros(2);
        ASSERT_FALSE(tela_outra.limpezas.empty());
        const TelaComSuperficies::Limpeza& l = tela_outra.limpezas.back();
        EXPECT_EQ(l.cor,
                  (engine::Color{std::uint8_t(claro), std::uint8_t(claro), std::uint8_t(claro)}));
        EXPECT_EQ(l.alpha, 1);
    }
}

TEST_F(Escuridao, ALostSurfaceIsMadeAgainAndThatFrameDrawsNoVeil) {
    entrar({});
    quadro();
    EXPECT_EQ(tela.superficies.size(), 1u);
    tela.perder_superficies();
    quadro();
    EXPECT_TRUE(tela.superficies.empty());
    EXPECT_EQ(tela.criadas, 2);
    quadro();
    EXPECT_EQ(tela.superficies.size(), 1u);
}

TEST_F(Escuridao, ThePlayersLightsFlickerEveryEighthOfASecond) {
    entrar({{"iluminar_jogadores", 1.0}});
    t.jogador(0, 700, FaseDeTeste::kChaoY - 45);
    std::vector<int> quadros;
    for (int f = 0; f < 30; ++f) {
        quadro();
        quadros.push_back(luzes().at(0).frame);
    }
    // The first flip comes a quarter second after creation, then every eighth of a second, 7.5
    // frames rounded to 8.
    std::vector<int> trocas;
    for (std::size_t f = 1; f < quadros.size(); ++f)
        if (quadros[f] != quadros[f - 1]) trocas.push_back(int(f));
    ASSERT_GE(trocas.size(), 2u);
    EXPECT_EQ(trocas[1] - trocas[0], 8);
}

}  // namespace
}  // namespace game
