#include <gtest/gtest.h>

#include "engine/keys.hpp"
#include "game/frontend/bandeira.hpp"
#include "game/frontend/botao_menu.hpp"
#include "game/frontend/intro.hpp"
#include "game/frontend/jogo_de_menu.hpp"
#include "game/state/save_file.hpp"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr int kCima = 'W', kBaixo = 'S', kEsquerda = 'A', kDireita = 'D', kO = 'G';
constexpr double kJogarY = 450, kCreditosY = 600, kExitY = 750, kBandeiraX = 1700, kBandeiraY = 950;

struct MenuPrincipal : ::testing::Test {
    teste::JogoDeMenu t;

    MenuPrincipal() {
        teste::JogoDeMenu::colocar(t.sala("rm_Intro", 0), "Intro", 0, 0);
        engine::RoomDef& menu = t.sala("rm_Menu_Principal", 1);
        teste::JogoDeMenu::colocar(menu, "Botao_Jogar", 960, kJogarY);
        teste::JogoDeMenu::colocar(menu, "Botao_Creditos", 960, kCreditosY);
        teste::JogoDeMenu::colocar(menu, "Botao_Exit", 960, kExitY);
        teste::JogoDeMenu::colocar(menu, "Bandeira", kBandeiraX, kBandeiraY);
        t.sala("rm_Menu_Personagens", 2);
    }

    void abrir_menu() {
        boot_state(*t.world);
        t.world->enter_room("rm_Menu_Principal");
        t.quadro();
    }
    Botao_Menu* botao(const char* tipo) {
        for (Botao_Menu* b : t.world->all_of<Botao_Menu>())
            if (b->type().name == tipo) return b;
        return nullptr;
    }
    bool creditos_abertos() { return botao("Botao_Creditos")->menu_creditos > 0.5; }
    void arrastar(double x0, double x1, double y = 300) {
        t.ponteiro(Kind::PointerDown, x0, y);
        t.quadro();
        t.ponteiro(Kind::PointerMove, x1, y);
        t.quadro();
        t.ponteiro(Kind::PointerUp, x1, y);
        t.quadro();
    }
};

TEST_F(MenuPrincipal, IntroFadesTheMakersLineInAndOutThenOpensTheMenu) {
    t.world->enter_room("rm_Intro");
    double maior = 0;
    int quadros = 0;
    while (t.world->room().name == "rm_Intro" && quadros < 400) {
        if (quadros == 100) t.tecla(kO, true);  // no key shortens it
        t.quadro();
        ++quadros;
        if (const auto* linha = t.tela.find_text("A Game By Pardelux")) {
            maior = std::max(maior, linha->alpha);
            EXPECT_EQ(linha->color, engine::Color::hex(0xFFFF00));
        }
    }
    // one second of waiting, 20 steps in, the turn, two seconds held, 11 steps out
    EXPECT_EQ(quadros, 60 + 19 + 1 + 120 + 10);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Principal");
    EXPECT_DOUBLE_EQ(maior, 1.0);
}

TEST_F(MenuPrincipal, KeyboardWithoutGamepadMovesAnInvisibleSelection) {
    abrir_menu();
    EXPECT_EQ(t.e().identificador, 1);
    t.apertar(kBaixo);
    EXPECT_EQ(t.e().identificador, 2);
    for (Botao_Menu* b : t.world->all_of<Botao_Menu>()) EXPECT_EQ(int(b->image_index), 0);
    t.apertar(kO);
    EXPECT_TRUE(creditos_abertos());
    EXPECT_TRUE(t.tela.shows("Programmer"));
    EXPECT_TRUE(t.tela.shows("Touch anywhere to close"));
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 1);
    t.apertar(kO);
    EXPECT_FALSE(creditos_abertos());
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 2);
}

TEST_F(MenuPrincipal, SelectionMovesOneButtonPerPressAndDoesNotWrap) {
    abrir_menu();
    t.apertar(kCima);
    EXPECT_EQ(t.e().identificador, 1);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 0);
    t.apertar(kBaixo);
    t.apertar(kBaixo);
    EXPECT_EQ(t.e().identificador, 3);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 2);
    t.apertar(kBaixo);
    EXPECT_EQ(t.e().identificador, 3);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 2);
    t.apertar(kCima);
    EXPECT_EQ(t.e().identificador, 2);
}

TEST_F(MenuPrincipal, WithAGamepadTheSelectedButtonShowsAndPulses) {
    abrir_menu();
    t.gamepad(1);
    t.quadros(3);
    EXPECT_EQ(int(botao("Botao_Jogar")->image_index), 1);
    EXPECT_EQ(int(botao("Botao_Exit")->image_index), 0);
    t.quadros(5);
    Botao_Menu* jogar = botao("Botao_Jogar");
    EXPECT_GT(jogar->tamanho_botao, 1.0);
    EXPECT_LE(jogar->tamanho_botao, 1.1 + 1e-9);
    EXPECT_EQ(jogar->cor_texto_principal, engine::kWhite);
    EXPECT_EQ(botao("Botao_Exit")->cor_texto_principal, engine::kBlack);
}

TEST_F(MenuPrincipal, LanguageChangeReselectsPlayRelabelsSavesAndSurvivesARestart) {
    abrir_menu();
    t.apertar(kBaixo);
    t.apertar(kBaixo);
    ASSERT_EQ(t.e().identificador, 3);
    t.apertar(kDireita);
    EXPECT_EQ(t.e().lingua, 0);
    EXPECT_EQ(t.e().identificador, 1);
    EXPECT_EQ(botao("Botao_Jogar")->texto, "Jogar");
    EXPECT_EQ(botao("Botao_Creditos")->texto, "Creditos");
    EXPECT_EQ(botao("Botao_Exit")->texto, "Sair");
    EXPECT_EQ(t.world->count<Botao_Menu>(), 3);
    EXPECT_NE(teste::ler(t.arquivo_save()).find("Idioma = 0"), std::string::npos);

    teste::JogoDeMenu depois;
    depois.jogo.save_dir = t.pasta.str();
    teste::JogoDeMenu::colocar(depois.sala("rm_Intro", 0), "Intro", 0, 0);
    depois.world->enter_room("rm_Intro");
    EXPECT_EQ(depois.e().lingua, 0);
    EXPECT_EQ(depois.e().traducao[0], "Um jogo por Pardelux");
}

TEST_F(MenuPrincipal, ASwipeOfMoreThanThirtyPixelsAnywhereChangesTheLanguage) {
    abrir_menu();
    arrastar(500, 530);
    EXPECT_EQ(t.e().lingua, 1);
    arrastar(500, 531);
    EXPECT_EQ(t.e().lingua, 0);
    arrastar(531, 500);
    EXPECT_EQ(t.e().lingua, 1);
}

TEST_F(MenuPrincipal, TappingTheFlagChangesOnceASwipeFromItTwice) {
    abrir_menu();
    t.tocar_tela(kBandeiraX, kBandeiraY);
    EXPECT_EQ(t.e().lingua, 0);
    arrastar(kBandeiraX, kBandeiraX - 200, kBandeiraY);
    EXPECT_EQ(t.e().lingua, 0);  // forward on the press, back on the release
    EXPECT_NE(teste::ler(t.arquivo_save()).find("Idioma = 0"), std::string::npos);
    EXPECT_EQ(t.world->first<Bandeira>()->image_index, 0);
}

TEST_F(MenuPrincipal, ATapClosingTheCreditsOverExitAlsoStartsTheExit) {
    abrir_menu();
    t.tocar_tela(960, kCreditosY);
    ASSERT_TRUE(creditos_abertos());
    t.ponteiro(Kind::PointerDown, 960, kExitY);
    t.quadro();
    EXPECT_FALSE(creditos_abertos());
    t.ponteiro(Kind::PointerUp, 960, kExitY);
    t.quadro();
    EXPECT_FALSE(t.world->ended());
    for (int i = 0; i < 11 && !t.world->ended(); ++i) t.quadro();
    EXPECT_TRUE(t.world->ended());
    EXPECT_GE(t.e().transicao, 1 - 1e-9);
}

TEST_F(MenuPrincipal, PlayFadesOutInTenStepsThenOpensCharacterSelection) {
    abrir_menu();
    t.apertar(kO);
    EXPECT_EQ(t.ate_a_sala("rm_Menu_Personagens"), 10);
    EXPECT_GE(t.e().transicao, 1 - 1e-9);
}

TEST_F(MenuPrincipal, MenuReleasesTouchKeysAndKeepsTheIntroMusic) {
    boot_state(*t.world);
    t.world->audio().music_play(t.sounds.find("mus_Intro"));
    t.world->input().simulate_key_press(t.e().botaoO[1]);
    t.world->enter_room("rm_Menu_Principal");
    EXPECT_FALSE(t.world->input().key_held(t.e().botaoO[1]));
    EXPECT_EQ(t.tocados("mus_Intro"), 0);
}

}  // namespace
}  // namespace game
