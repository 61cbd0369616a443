#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "game/bosses/chefao_cena.hpp"
#include "game/bosses/jogador_cena0.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/input/checar_botao.hpp"
#include "game/state/traducoes.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using K = engine::InputEvent::Kind;

constexpr int kGreenLands1 = 10;
constexpr double kFadeFrames = 10;

// The opening scene as the map enters it on the way into GreenLands level 1.
struct CenaDeAbertura : ::testing::Test, testsupport::RealGame {
    std::vector<std::string> salas;

    void entrar() {
        Estado_Jogo& e = jogo.estado;
        e.jogador = {1, 0, 0, 0};
        e.fase_selecionada = kGreenLands1;
        e.numero_fase_selecionada = 0;
        e.mundo_selecionado = e.mundo_Atual = 0;
        world->enter_room("rm_Cena1");
        salas = {world->room().name};
    }
    void quadro() override {
        RealGame::quadro();
        if (world->room().name != salas.back()) salas.push_back(world->room().name);
    }
    Jogador_Cena0* diretor() { return world->first<Jogador_Cena0>(); }
    const testsupport::RecordingCanvas::Text* dica() {
        return tela.find_text(jogo.estado.traducao[16]);
    }
    // Frames until the room is no longer the scene, up to `limite`; -1 if it still is.
    int ate_sair(int limite) {
        for (int i = 1; i <= limite; ++i) {
            quadro();
            if (world->room().name != "rm_Cena1") return i;
        }
        return -1;
    }
};

// A press of button Y by each player slot, and a touch of the screen.
struct Pulo {
    const char* nome;
    std::vector<engine::InputEvent> aperta, solta;
};

std::ostream& operator<<(std::ostream& os, const Pulo& p) {
    return os << p.nome;
}

std::vector<Pulo> pulos() {
    const int pad = gamepad_do_slot(4);
    return {
        {"Slot1Key", {{K::KeyDown, 'Y'}}, {{K::KeyUp, 'Y'}}},
        {"Slot2Key", {{K::KeyDown, 'P'}}, {{K::KeyUp, 'P'}}},
        {"Slot3Key",
         {{K::KeyDown, engine::key::Numpad0 + 2}},
         {{K::KeyUp, engine::key::Numpad0 + 2}}},
        {"Slot4Gamepad",
         {{K::PadConnect, 0, pad}, {K::PadButtonDown, int(engine::PadButton::Y), pad}},
         {{K::PadButtonUp, int(engine::PadButton::Y), pad}}},
        {"Touch", {{K::PointerDown, 0, 0, 0, 700, 300}}, {{K::PointerUp, 0, 0, 0, 700, 300}}},
    };
}

class PularCena : public CenaDeAbertura, public ::testing::WithParamInterface<Pulo> {};

TEST_P(PularCena, AnyPlayerOrATouchSkipsToTheLevelEntryScreen) {
    entrar();
    quadros(50);
    ASSERT_EQ(world->room().name, "rm_Cena1");
    eventos = GetParam().aperta;
    quadro();
    eventos = GetParam().solta;
    const int n = ate_sair(30);
    EXPECT_GE(n, kFadeFrames - 1);  // the screen fades out first...
    EXPECT_LE(n, kFadeFrames + 2);  // ...at once
    EXPECT_EQ(salas, (std::vector<std::string>{"rm_Cena1", "rm_Intro_Fase"}));
    EXPECT_EQ(jogo.estado.fase_selecionada, kGreenLands1);
}

INSTANTIATE_TEST_SUITE_P(CenaDeAbertura, PularCena, ::testing::ValuesIn(pulos()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CenaDeAbertura, OtherButtonsDoNotSkip) {
    entrar();
    for (int tecla : {int('G'), int('T'), int('H'), int('D'), engine::key::Space}) {
        eventos = {{K::KeyDown, tecla}};
        quadro();
        eventos = {{K::KeyUp, tecla}};
        quadro();
    }
    quadros(20);
    EXPECT_EQ(world->room().name, "rm_Cena1");
    EXPECT_NEAR(jogo.estado.transicao, 0, 1e-9);
}

// Every slot and the pointer pressing again and again while the screen goes dark: the fade
// runs at its own pace and ends in the entry screen once.
TEST_F(CenaDeAbertura, ASkipPressedManyTimesFadesOnce) {
    entrar();
    quadros(30);
    std::vector<double> veu;
    for (int i = 0; i < 30 && world->room().name == "rm_Cena1"; ++i) {
        for (const Pulo& p : pulos()) {
            const auto& ev = i % 2 ? p.solta : p.aperta;
            eventos.insert(eventos.end(), ev.begin(), ev.end());
        }
        quadro();
        veu.push_back(jogo.estado.transicao);
    }
    ASSERT_EQ(world->room().name, "rm_Intro_Fase");
    EXPECT_EQ(salas, (std::vector<std::string>{"rm_Cena1", "rm_Intro_Fase"}));
    ASSERT_GE(veu.size(), 10u);
    for (std::size_t i = 1; i + 1 < veu.size(); ++i)
        EXPECT_NEAR(veu[i] - veu[i - 1], 0.1, 1e-6) << "frame " << i;
    quadros(20);
    EXPECT_EQ(world->room().name, "rm_Intro_Fase");  // the entry screen waits as it always does
}

// Both languages: the hint is fully there for 600 frames, fades over the next hundred and is
// gone from the 700th.
class DicaDePular : public CenaDeAbertura, public ::testing::WithParamInterface<int> {};

TEST_P(DicaDePular, FullyShownFor600FramesAndGoneAfter700) {
    jogo.estado.lingua = GetParam();
    Traducoes(jogo.estado);
    entrar();
    const std::string texto = GetParam() == 1 ? "Touch to skip!" : "Toque para pular!";
    double antes = 2;
    for (int f = 1; f <= 720; ++f) {
        quadro();
        ASSERT_EQ(world->room().name, "rm_Cena1") << "frame " << f;
        const testsupport::RecordingCanvas::Text* t = tela.find_text(texto);
        if (f <= 600) {
            ASSERT_NE(t, nullptr) << "frame " << f;
            EXPECT_NEAR(t->alpha, 1, 1e-9) << "frame " << f;
            EXPECT_EQ(t->color, engine::kBlack);
            EXPECT_NEAR(t->x, 960, 1e-9);
            EXPECT_NEAR(t->y, 918, 1e-9);
        } else if (f < 700) {
            ASSERT_NE(t, nullptr) << "frame " << f;
            EXPECT_LT(t->alpha, antes) << "frame " << f;
            EXPECT_GT(t->alpha, 0) << "frame " << f;
            antes = t->alpha;
        } else {
            EXPECT_EQ(t, nullptr) << "frame " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CenaDeAbertura, DicaDePular, ::testing::Values(0, 1),
                         [](const auto& info) {
                             return std::string(info.param == 1 ? "English" : "Portuguese");
                         });

// Left alone the scene plays to its end: the boss silences the first level's tune, the
// second hero's jump starts the boss's once, and the heroes' run ends in the entry screen.
TEST_F(CenaDeAbertura, LeftAloneItPlaysToItsEndAndLeadsToTheEntryScreen) {
    entrar();
    quadro();
    EXPECT_EQ(world->audio().music_track(), 0);
    EXPECT_TRUE(world->audio().music_playing());
    const int n = ate_sair(1200);
    ASSERT_GT(n, 700);  // the whole scene, the hint gone before its end
    EXPECT_EQ(salas, (std::vector<std::string>{"rm_Cena1", "rm_Intro_Fase"}));
    const std::string tema = world->audio().registry().get(0)->name;
    const std::string chefao = world->audio().registry().get(4)->name;
    std::vector<std::string> musica;
    for (const std::string& c : som.calls)
        if (c.rfind("music", 0) == 0) musica.push_back(c);
    // The entry screen starts its own tune after the scene's.
    ASSERT_GE(musica.size(), 3u);
    EXPECT_EQ(musica[0], "music " + tema + " loop");
    EXPECT_EQ(musica[1], "music stop");
    EXPECT_EQ(musica[2], "music " + chefao);
    EXPECT_EQ(tocados("snd_Teleporte_Chefao"), 1);
    EXPECT_EQ(tocados("snd_Pulo"), 1);
    EXPECT_GE(tocados("snd_Pulador"), 1);  // the third hero lands on the spring
}

// The boss appears at the middle of the view, comes down on the fourth character, which links
// itself to it, and carries it off up and away to the right, hanging at its feet.
TEST_F(CenaDeAbertura, TheBossCatchesTheFourthCharacterAndCarriesItOff) {
    entrar();
    Chefao_Cena* chefao = nullptr;
    for (int f = 0; f < 600 && !chefao; ++f) {
        quadro();
        chefao = world->first<Chefao_Cena>();
    }
    ASSERT_NE(chefao, nullptr);
    const engine::Rect v = world->view().area;
    EXPECT_NEAR(chefao->x, v.x + v.w / 2, 1e-9);
    EXPECT_NEAR(chefao->y, v.y + v.h / 2, 1e-9);
    EXPECT_FALSE(chefao->visible);
    EXPECT_EQ(chefao->image_xscale, 2);
    EXPECT_EQ(chefao->image_yscale, 2);
    Jogador_Levado_Cena* levado = world->first<Jogador_Levado_Cena>();
    ASSERT_NE(levado, nullptr);
    const double chao = levado->y;

    int f = 0;
    for (; f < 300 && chefao->objeto.id == engine::kNoInstance; ++f) {
        EXPECT_LT(chefao->bbox().bottom, levado->bbox().top + 20) << "caught from afar";
        quadro();
    }
    ASSERT_EQ(chefao->objeto.id, levado->id());
    EXPECT_TRUE(chefao->visible);
    EXPECT_GE(chefao->bbox().bottom, levado->bbox().top);
    quadros(20);
    EXPECT_EQ(levado->sprite_index, world->sprite("spr_Jogador_Levado_Atingido"));

    double x = chefao->x, y = chefao->y;
    for (int i = 0; i < 150; ++i) {
        quadro();
        EXPECT_NEAR(levado->x, chefao->x, 1e-9);
        EXPECT_NEAR(levado->y, chefao->bbox().bottom, 1e-9);
    }
    EXPECT_GT(chefao->x, x + 500);  // flown off to the right...
    EXPECT_LT(chefao->y, y - 150);  // ...and up
    EXPECT_LT(levado->y, chao - 150);
}

}  // namespace
}  // namespace game
