/*
 * Checks what is drawn over a level: coins, lives, warmth bars, labels of players out of view, the
 * chase's prompt and the end screen. A test sets the game state, enters a flat room, makes its
 * players, steps frames and then reads the drawings that the recording canvas holds. Players come
 * after the room because they are instances in it. Positions are compared relative to the view, so
 * the camera may move without upsetting them.
 */
#include <gtest/gtest.h>

#include "fase_de_teste.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/state/traducoes.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

constexpr double kW = 64, kH0 = 32;  // the test HUD sprite: 64 wide, origin 32 below its top

class Hud : public ::testing::Test {
  protected:
    // Adds the room before entering it, since `enter_room` looks it up by name. State that the
    // room's start depends on has to be set before this call.
    void entrar(std::vector<engine::PlacedInstance> extras = {}, double view_x = 0) {
        engine::RoomDef sala = t.sala_plana("rm_Teste_Hud", FaseDeTeste::kSalaTeste, extras);
        sala.view.x = view_x;
        t.adicionar_sala(sala);
        t.world->enter_room("rm_Teste_Hud");
    }
    // A reference to the live view: each use reads where the camera stands after the latest frame.
    const engine::Rect& v() { return t.world->view().area; }
    // Keeps the drawing order, which the tests rely on when they compare by index. The row is
    // matched by exact equality, so `y` must be computed from the same terms as the drawing.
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
    // Slot 0 takes part with character 2, twelve lives and 99 coins; the amounts are stored as
    // separate digits, tens first.
    t.e().jogador = {1, 0, 0, 0};
    t.e().personagem_selecionado = {2, 0, 0, 0};
    t.e().vidas[0] = {1, 2};
    t.e().moedas = {9, 9};
    entrar();
    t.jogador(0, 900, 1300);
    t.quadro();
    // The row lies a tenth of the view's 1080 down, plus the sprite's origin: 108 + 32 = 140 below
    // the view's top.
    const double y = v().y + 108 + kH0;
    const double cx = v().x + 960 - 32;
    const double lx = v().x + 192 + 0.5 * kW;
    // A digit is drawn as frame digit + 4, so 9 is frame 13 and the lives 1 and 2 are frames 5 and
    // 6. Frame 18 separates the icon from its digits, and the head's frame is the character, here
    // 2. With a view at x = 0 the lives stand at 224, 256, 288 and 313.6.
    std::vector<std::pair<double, int>> esperado = {
        {cx - kW, 14}, {cx, 18},          {cx + 0.7 * kW, 13}, {cx + 1.2 * kW, 13},
        {lx, 2},       {lx + kW / 2, 18}, {lx + kW, 5},        {lx + 1.4 * kW, 6},
    };
    std::vector<testsupport::RecordingCanvas::Sprite> desenhados = hud_em(y);
    // The loop below indexes both lists, so a differing count has to stop the test here.
    ASSERT_EQ(desenhados.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_DOUBLE_EQ(desenhados[i].x, esperado[i].first) << i;
        EXPECT_EQ(desenhados[i].frame, esperado[i].second) << i;
    }
}

// Slots lie 2.5 sprite widths, or 160 pixels, apart: slots 0, 2 and 3 have their heads at 224, 544
// and 704, and the place of the absent slot 1, 384, remains empty.
TEST_F(Hud, EachTakingPartSlotKeepsItsOwnPlaceLeavingGaps) {
    t.e().jogador = {1, 0, 1, 1};
    entrar();
    t.quadro();
    std::vector<double> cabecas;
    // Heads are frames 0 to 3; the digits start at 4, so this leaves one sprite for each slot.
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
    // The controller exists only once the room is entered, so its colour is set here and not
    // before.
    t.world->first<Controle_Fase>()->cor_textos = double(0x404040);
    t.jogador(0, 500, 1355);
    // The outcome text first appears on frame 36, after the bars have filled.
    t.quadros(36);
    const engine::Color cinza = engine::Color::hex(0x404040);
    ASSERT_TRUE(t.tela.shows("Level Completed!"));
    for (const auto& x : t.tela.texts)
        if (x.text == "Level Completed!") {
            EXPECT_EQ(x.color, cinza);
        }
    int barras = 0;
    // Counts the rectangles that have the text colour and span the whole 1920 of the view, one for
    // each bar.
    for (const auto& r : t.tela.rects) barras += r.color == cinza && r.x2 - r.x1 == 1920;
    EXPECT_EQ(barras, 2);
    bool aviso = false;
    // Either frame of the blinking prompt is accepted, as the moment within the blink does not
    // matter here.
    for (const auto& s : t.tela.sprites)
        aviso |= s.sprite == t.sprites.find("spr_Toque") && s.xscale == 1.5 && s.y == v().y + 840 &&
                 (s.frame == 1 || s.frame == 2);
    EXPECT_TRUE(aviso);
}

TEST_F(Hud, TheFailedTextReadsInTheChosenLanguage) {
    // Nobody takes part and no player is made, so the level ends as lost.
    t.e().jogador = {0, 0, 0, 0};
    entrar();
    t.quadros(36);
    EXPECT_TRUE(t.tela.shows("Level Failed!"));
}

TEST_F(Hud, AnOnScreenPlayerHasNoLabel) {
    entrar();
    // The view covers y from 500 to 1580 and x from 0 to 1920, so (900, 900) is well inside. Slot
    // 1 is labelled "P2", counting from one.
    t.jogador(1, 900, 900);
    t.quadro();
    EXPECT_TRUE(rotulos("P2").empty());
}

// The player is beyond both the right and the lower edge, and each of the two gives a label of its
// own. Both are held at the same corner: 1920 - 192 - 24 = 1704 across and 1080 - 108 - 20 = 952
// down.
TEST_F(Hud, APlayerFarBelowAndRightShowsTwoLabels) {
    entrar();
    t.jogador(0, 900, 900);
    Jogador* lonjao = t.jogador(1, 5000, 1950);
    // With nothing to follow, the camera is not drawn towards either player and the far one stays
    // out of view.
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
    // Reads the player's height at each call, because the prompt hangs 100 above the player and
    // moves along.
    auto aviso = [&] {
        for (const auto& s : t.tela.sprites)
            if (s.sprite == t.sprites.find("spr_Toque") && s.frame == 4 && s.y == j->y - 100)
                return true;
        return false;
    };
    EXPECT_TRUE(aviso());
    // The track is started by hand, so the prompt goes because of the music and not because a
    // start line was crossed.
    t.world->audio().music_play(6, false);
    t.quadro();
    EXPECT_FALSE(aviso());
}

TEST_F(Hud, InAColdLevelEachLivingPlayerShowsItsWarmthUnderItsLives) {
    t.e().jogador = {1, 1, 1, 0};
    entrar({colocar("Temperatura", 0, 0)});
    // Slot 1 takes part but gets no player, so only two of the three slots may show a bar.
    const std::vector<std::pair<int, double>> calor = {{0, 100}, {2, 35}};  // slot 1 is gone
    for (const auto& [slot, temperatura] : calor)
        t.jogador(slot, 800 + 100 * slot, 1300)->temperatura = temperatura;
    t.quadro();
    const engine::SpriteId barras = t.sprites.find("spr_Barras");
    const engine::SpriteInfo& b = t.sprites.get(barras);
    int vazias = 0;
    for (const auto& s : t.tela.sprites) vazias += s.sprite == barras && s.frame == 0;
    EXPECT_EQ(vazias, 2);
    for (const auto& [slot, temperatura] : calor) {
        SCOPED_TRACE(slot);
        // Slot 0 has its bar at 192 + 32 + 55 = 279 and slot 2 at 599, both 180 below the view's
        // top.
        const double x = v().x + 192 + 0.5 * kW + 2.5 * kW * slot + 55;
        const double y = v().y + 108 + kH0 + 40;
        int vazia = 0, cheia = 0;
        for (const auto& s : t.tela.sprites) {
            if (s.sprite != barras) continue;
            vazia += s.frame == 0 && !s.part && s.x == x && s.y == y;
            // The empty bar is drawn whole and placed by its origin, the filling as a cut part
            // placed by its top left corner, hence the subtracted origin. For a warmth of 35 the
            // part is 34.7 hundredths of the bar's width.
            if (s.frame == 1 && s.part && s.x == x - b.origin_x && s.y == y - b.origin_y) {
                ++cheia;
                EXPECT_DOUBLE_EQ(s.left, 0);
                EXPECT_DOUBLE_EQ(s.top, 0);
                // The frame drawn is the first the cold has taken its 0.3 from.
                EXPECT_DOUBLE_EQ(s.width, b.width / 100.0 * (temperatura - 0.3));
                EXPECT_DOUBLE_EQ(s.height, b.height);
                EXPECT_EQ(s.tint, engine::kWhite);
            }
        }
        EXPECT_EQ(vazia, 1);
        EXPECT_EQ(cheia, 1);
    }
}

TEST_F(Hud, WithoutATemperatureObjectNoWarmthIsShown) {
    t.e().jogador = {1, 0, 0, 0};
    entrar();
    // A warmth below 100 alone must not bring up a bar; the room has to hold a `Temperatura`.
    t.jogador(0, 800, 1300)->temperatura = 50;
    t.quadro();
    for (const auto& s : t.tela.sprites) EXPECT_NE(s.sprite, t.sprites.find("spr_Barras"));
}

// The confirm prompt blinks every sixth of a second, whatever the room's speed.
class PiscaDoAviso : public Hud, public ::testing::WithParamInterface<int> {};

TEST_P(PiscaDoAviso, ThePromptChangesEverySixthOfASecond) {
    t.e().jogador = {1, 0, 0, 0};
    engine::RoomDef sala =
        t.sala_plana("rm_Teste_Hud", FaseDeTeste::kSalaTeste, {colocar("Final_Fase", 500, 1399)});
    // The speed belongs to the room's definition and must be set before the room is added, which
    // is why `entrar` is not used.
    sala.speed = GetParam();
    t.adicionar_sala(sala);
    t.world->enter_room("rm_Teste_Hud");
    t.jogador(0, 500, 1355);
    t.quadros(35);
    std::vector<int> quadros;
    // Watches four blinks: 40 frames at speed 60, or 20 at speed 30.
    for (int i = 0; i < 4 * GetParam() / 6; ++i) {
        t.quadro();
        // Stays -1 when the frame drew no prompt, and the assertion below then stops the test.
        int quadro = -1;
        for (const auto& s : t.tela.sprites)
            if (s.sprite == t.sprites.find("spr_Toque") && s.y == v().y + 840) quadro = s.frame;
        ASSERT_TRUE(quadro == 1 || quadro == 2) << i;
        EXPECT_EQ(quadro, controle_fase(*t.world)->animacao_draw ? 2 : 1);
        quadros.push_back(quadro);
    }
    std::vector<int> mudancas;
    for (std::size_t i = 1; i < quadros.size(); ++i)
        if (quadros[i] != quadros[i - 1]) mudancas.push_back(int(i));
    // Three changes give two full intervals to measure. The stretch before the first change is
    // left out, as watching may begin in the middle of a blink.
    ASSERT_GE(mudancas.size(), 3u);
    for (std::size_t i = 1; i < mudancas.size(); ++i)
        EXPECT_EQ(mudancas[i] - mudancas[i - 1], GetParam() / 6) << i;
}

INSTANTIATE_TEST_SUITE_P(Velocidades, PiscaDoAviso, ::testing::Values(60, 30));

// The outcome text of the end screen, in each language.
struct TextoDoFim {
    const char* nome;
    // 0 selects Portuguese and 1 English.
    double lingua;
    bool completou;
    const char* texto;
};

class TextosDoFim : public Hud, public ::testing::WithParamInterface<TextoDoFim> {};

TEST_P(TextosDoFim, TheOutcomeIsWrittenAtTheCentreOnceTheBarsAreFull) {
    t.e().lingua = GetParam().lingua;
    // Has to run after `lingua` is set, because the texts are filled in for the language in force.
    Traducoes(t.e());
    t.e().jogador = {1, 0, 0, 0};
    entrar({colocar("Final_Fase", 500, 1399)});
    if (GetParam().completou) t.jogador(0, 500, 1355);  // with no player at all, it is lost
    // Frame 35 is the last without the text and the next one must show it, which pins the moment
    // to a single frame.
    t.quadros(35);
    EXPECT_FALSE(t.tela.shows(GetParam().texto));
    t.quadro();
    const auto* texto = t.tela.find_text(GetParam().texto);
    ASSERT_NE(texto, nullptr);
    EXPECT_DOUBLE_EQ(texto->x, v().x + 960);
    EXPECT_DOUBLE_EQ(texto->y, v().y + 540);
}

INSTANTIATE_TEST_SUITE_P(
    Linguas, TextosDoFim,
    ::testing::Values(TextoDoFim{"CompletedInEnglish", 1, true, "Level Completed!"},
                      TextoDoFim{"FailedInEnglish", 1, false, "Level Failed!"},
                      TextoDoFim{"CompletedInPortuguese", 0, true, "Parabens! Passou de Fase!"},
                      TextoDoFim{"FailedInPortuguese", 0, false, "Nao Passou de Fase!"}),
    [](const ::testing::TestParamInfo<TextoDoFim>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace game
