#include <gtest/gtest.h>

#include "fase_de_teste.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

constexpr double kW = 64, kH0 = 32;  // the test HUD sprite: 64 wide, origin 32 below its top

class Hud : public ::testing::Test {
  protected:
    void entrar(std::vector<engine::PlacedInstance> extras = {}, double view_x = 0) {
        engine::RoomDef sala = t.sala_plana("rm_Teste_Hud", FaseDeTeste::kSalaTeste, extras);
        sala.view.x = view_x;
        t.adicionar_sala(sala);
        t.world->enter_room("rm_Teste_Hud");
    }
    const engine::Rect& v() { return t.world->view().area; }
    std::vector<testsupport::RecordingCanvas::Sprite> hud_em(double y) {
        std::vector<testsupport::RecordingCanvas::Sprite> out;
        for (const auto& s : t.tela.sprites)
            if (s.sprite == t.sprites.find("spr_Hud") && s.y == y) out.push_back(s);
        return out;
    }
    std::vector<testsupport::RecordingCanvas::Text> rotulos(const std::string& r) {
        std::vector<testsupport::RecordingCanvas::Text> out;
        for (const auto& x : t.tela.texts)
            if (x.text == r) out.push_back(x);
        return out;
    }

    FaseDeTeste t;
};

TEST_F(Hud, CoinsAndLivesShowTwoDigitsEach) {
    t.e().jogador = {1, 0, 0, 0};
    t.e().personagem_selecionado = {2, 0, 0, 0};
    t.e().vidas[0] = {1, 2};
    t.e().moedas = {9, 9};
    entrar();
    t.jogador(0, 900, 1300);
    t.quadro();
    const double y = v().y + 108 + kH0;
    const double cx = v().x + 960 - 32;
    const double lx = v().x + 192 + 0.5 * kW;
    std::vector<std::pair<double, int>> esperado = {
        {cx - kW, 14}, {cx, 18},          {cx + 0.7 * kW, 13}, {cx + 1.2 * kW, 13},
        {lx, 2},       {lx + kW / 2, 18}, {lx + kW, 5},        {lx + 1.4 * kW, 6},
    };
    std::vector<testsupport::RecordingCanvas::Sprite> desenhados = hud_em(y);
    ASSERT_EQ(desenhados.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_DOUBLE_EQ(desenhados[i].x, esperado[i].first) << i;
        EXPECT_EQ(desenhados[i].frame, esperado[i].second) << i;
    }
}

TEST_F(Hud, EachTakingPartSlotKeepsItsOwnPlaceLeavingGaps) {
    t.e().jogador = {1, 0, 1, 1};
    entrar();
    t.quadro();
    std::vector<double> cabecas;
    for (const auto& s : hud_em(v().y + 108 + kH0))
        if (s.frame <= 3) cabecas.push_back(s.x - v().x);
    ASSERT_EQ(cabecas.size(), 3u);
    EXPECT_DOUBLE_EQ(cabecas[0], 192 + 0.5 * kW);
    EXPECT_DOUBLE_EQ(cabecas[1], 192 + 0.5 * kW + 5 * kW);
    EXPECT_DOUBLE_EQ(cabecas[2], 192 + 0.5 * kW + 7.5 * kW);
}

TEST_F(Hud, TheEndScreenUsesTheLevelsTextColour) {
    t.e().jogador = {1, 0, 0, 0};
    entrar({colocar("Final_Fase", 500, 1399)});
    t.world->first<Controle_Fase>()->cor_textos = double(0x404040);
    t.jogador(0, 500, 1355);
    t.quadros(36);
    const engine::Color cinza = engine::Color::hex(0x404040);
    ASSERT_TRUE(t.tela.shows("Level Completed!"));
    for (const auto& x : t.tela.texts)
        if (x.text == "Level Completed!") {
            EXPECT_EQ(x.color, cinza);
        }
    int barras = 0;
    for (const auto& r : t.tela.rects) barras += r.color == cinza && r.x2 - r.x1 == 1920;
    EXPECT_EQ(barras, 2);
    bool aviso = false;
    for (const auto& s : t.tela.sprites)
        aviso |= s.sprite == t.sprites.find("spr_Toque") && s.xscale == 1.5 && s.y == v().y + 840 &&
                 (s.frame == 1 || s.frame == 2);
    EXPECT_TRUE(aviso);
}

TEST_F(Hud, TheFailedTextReadsInTheChosenLanguage) {
    t.e().jogador = {0, 0, 0, 0};
    entrar();
    t.quadros(36);
    EXPECT_TRUE(t.tela.shows("Level Failed!"));
}

TEST_F(Hud, AnOnScreenPlayerHasNoLabel) {
    entrar();
    t.jogador(1, 900, 900);
    t.quadro();
    EXPECT_TRUE(rotulos("P2").empty());
}

TEST_F(Hud, APlayerFarBelowAndRightShowsTwoLabels) {
    entrar();
    t.jogador(0, 900, 900);
    Jogador* lonjao = t.jogador(1, 5000, 1950);
    t.world->view().follow = engine::kNoInstance;
    t.quadro();
    std::vector<testsupport::RecordingCanvas::Text> p2 = rotulos("P2");
    ASSERT_EQ(p2.size(), 2u);
    const double tw = 48, th = 40;
    EXPECT_DOUBLE_EQ(p2[0].x - v().x, 1920 - 192 - tw / 2);
    EXPECT_DOUBLE_EQ(p2[0].y - v().y, 1080 - 108 - th / 2);
    EXPECT_DOUBLE_EQ(p2[1].x - v().x, 1920 - 192 - tw / 2);
    EXPECT_DOUBLE_EQ(p2[1].y - v().y, 1080 - 108 - th / 2);
    EXPECT_EQ(p2[0].color, lonjao->cor_jogador);
}

TEST_F(Hud, TheChaseShowsTheStartPromptUntilItsMusicPlays) {
    t.adicionar_sala(
        t.sala_plana("rm_Fase_GreenLands_12", 21, {colocar("Controle_Fase_Musica", 0, 0)}));
    t.e().jogador = {0, 0, 0, 0};
    t.world->enter_room("rm_Fase_GreenLands_12");
    engine::Instance* j = t.jogador(0, 700, 1300);
    t.quadro();
    auto aviso = [&] {
        for (const auto& s : t.tela.sprites)
            if (s.sprite == t.sprites.find("spr_Toque") && s.frame == 4 && s.y == j->y - 100)
                return true;
        return false;
    };
    EXPECT_TRUE(aviso());
    t.world->audio().music_play(6, false);
    t.quadro();
    EXPECT_FALSE(aviso());
}

}  // namespace
}  // namespace game
