/*
 * Drives the intro and the main menu through key, touch and pad events, and checks the shared
 * state, the drawn frame, the sounds, the save file and the advertising calls. Tests build the
 * rooms first, then boot the state and enter a room, because the menu reads both on entry. The
 * fixture serves tests on the default desktop; those that need another platform or a changed room
 * build their own game with the same free functions. Screen checks look at the last frame drawn,
 * so a frame has to run between an action and its check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/keys.hpp"
#include "game/frontend/bandeira.hpp"
#include "game/frontend/botoes_menu_principal.hpp"
#include "game/frontend/intro.hpp"
#include "game/frontend/jogador_menu.hpp"
#include "game/frontend/jogo_de_menu.hpp"
#include "game/state/save_file.hpp"
#include "game/ui/botao_voltar.hpp"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;

// Letter keys are given by their character codes.
constexpr int kCima = 'W', kBaixo = 'S', kEsquerda = 'A', kDireita = 'D', kO = 'G';
// Button and flag positions are shared by the room layout and the taps, so a tap at these points
// hits the object.
constexpr double kJogarY = 450, kCreditosY = 600, kExitY = 750, kBandeiraX = 1700, kBandeiraY = 950;

// The intro, the main menu with its buttons and flag, and an empty character selection; the
// main menu is returned.
engine::RoomDef& salas_do_menu(teste::JogoDeMenu& t) {
    teste::JogoDeMenu::colocar(t.sala("rm_Intro", 0), "Intro", 0, 0);
    engine::RoomDef& menu = t.sala("rm_Menu_Principal", 1);
    teste::JogoDeMenu::colocar(menu, "Botao_Jogar", 960, kJogarY);
    teste::JogoDeMenu::colocar(menu, "Botao_Creditos", 960, kCreditosY);
    teste::JogoDeMenu::colocar(menu, "Botao_Exit", 960, kExitY);
    teste::JogoDeMenu::colocar(menu, "Bandeira", kBandeiraX, kBandeiraY);
    // Left empty: tests only need to see that it is reached.
    t.sala("rm_Menu_Personagens", 2);
    return menu;
}

// The state must exist before the room is entered. The one frame afterwards gives the buttons a
// first step and fills the screen record.
void abrir_menu(teste::JogoDeMenu& t) {
    boot_state(*t.world);
    t.world->enter_room("rm_Menu_Principal");
    t.quadro();
}

struct MenuPrincipal : ::testing::Test {
    teste::JogoDeMenu t;

    // Only defines the rooms and enters none, so that a test can start from the intro or prepare
    // the state first.
    MenuPrincipal() { salas_do_menu(t); }

    void abrir_menu() { game::abrir_menu(t); }
    // Looks through every kind of menu button and compares the registered type name. Returns null
    // when the room has no such button.
    Botao_Menu* botao(const char* tipo) {
        for (Botao_Menu* b : t.world->all_of<Botao_Menu>())
            if (b->type().name == tipo) return b;
        return nullptr;
    }
    // The flag is stored as a number, hence the threshold. The credits button must exist, as the
    // result of botao is not checked.
    bool creditos_abertos() { return botao("Botao_Creditos")->menu_creditos > 0.5; }
    // Press, move and release take one frame each. The default height of 300 lies above the top
    // button, which spans 390 to 510, so a drag there presses nothing.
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
    // The limit of 400 ends the loop if the intro never leaves its room; the expected length is
    // 210 frames.
    while (t.world->room().name == "rm_Intro" && quadros < 400) {
        if (quadros == 100) t.tecla(kO, true);  // no key shortens it
        t.quadro();
        ++quadros;
        // The line is absent from frames that do not draw it, so only frames that show it are
        // checked.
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

TEST_F(MenuPrincipal, KeyboardMovesTheSelectionAndTheDesktopShowsIt) {
    abrir_menu();
    EXPECT_EQ(t.e().identificador, 1);
    t.apertar(kBaixo);
    EXPECT_EQ(t.e().identificador, 2);
    // Exactly one button may look selected, so the others are checked for the plain look as well.
    for (Botao_Menu* b : t.world->all_of<Botao_Menu>()) {
        const bool destacado = b->type().name == "Botao_Creditos";
        EXPECT_EQ(int(b->image_index), destacado ? 1 : 0) << b->type().name;
        EXPECT_EQ(b->cor_texto_principal, destacado ? engine::kWhite : engine::kBlack);
    }
    t.apertar(kO);
    EXPECT_TRUE(creditos_abertos());
    EXPECT_TRUE(t.tela.shows("Programmer"));
    EXPECT_TRUE(t.tela.shows("Touch anywhere to close"));
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 1);
    // The same key that opened the panel closes it, with its own confirm sound.
    t.apertar(kO);
    EXPECT_FALSE(creditos_abertos());
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), 2);
}

// Where a keyboard or a pad walks the buttons the selected one shows; a phone played by touch
// keeps the plain look until a pad is plugged in.
struct SelecaoMostrada {
    // One case: the platform, whether a pad is plugged in, and whether the selection is then
    // expected to show.
    engine::PlatformKind plataforma;
    bool com_gamepad;
    bool mostrada;
};

class SelecaoDoMenu : public ::testing::TestWithParam<SelecaoMostrada> {};

TEST_P(SelecaoDoMenu, PlayShowsSelectedWhereThePlatformShowsTheSelection) {
    teste::JogoDeMenu t(GetParam().plataforma);
    salas_do_menu(t);
    abrir_menu(t);
    // The connection is only queued here and is read in the frames that follow.
    if (GetParam().com_gamepad) t.gamepad(1);
    t.quadros(3);
    ASSERT_EQ(t.e().identificador, 1);
    for (Botao_Menu* b : t.world->all_of<Botao_Menu>()) {
        // When the selection is not to show, this is false for all buttons, so even Play must look
        // plain.
        const bool destacado = GetParam().mostrada && b->type().name == "Botao_Jogar";
        EXPECT_EQ(int(b->image_index), destacado ? 1 : 0) << b->type().name;
        EXPECT_EQ(b->cor_texto_principal, destacado ? engine::kWhite : engine::kBlack);
    }
}

// The phone appears twice with only the pad changed, which pins the difference on the pad.
INSTANTIATE_TEST_SUITE_P(
    Plataformas, SelecaoDoMenu,
    ::testing::Values(SelecaoMostrada{engine::PlatformKind::Desktop, false, true},
                      SelecaoMostrada{engine::PlatformKind::Console, false, true},
                      SelecaoMostrada{engine::PlatformKind::Phone, false, false},
                      SelecaoMostrada{engine::PlatformKind::Phone, true, true}));

// The panel covers the buttons: none of them is drawn, nor its label, until it closes.
TEST_F(MenuPrincipal, TheCreditsPanelHidesTheButtonsUnderIt) {
    abrir_menu();
    t.apertar(kBaixo);
    t.apertar(kO);
    ASSERT_TRUE(creditos_abertos());
    const engine::SpriteId botao_menu = t.world->sprite("spr_Botao_Menu");
    // Counts button pictures in the latest frame on every call, so the same lambda serves before
    // and after the panel closes.
    auto botoes_desenhados = [&] {
        return std::count_if(t.tela.sprites.begin(), t.tela.sprites.end(),
                             [&](const auto& s) { return s.sprite == botao_menu; });
    };
    EXPECT_EQ(botoes_desenhados(), 0);
    EXPECT_FALSE(t.tela.shows("Play"));
    EXPECT_FALSE(t.tela.shows("Exit"));
    EXPECT_TRUE(t.tela.shows("Programmer"));
    t.apertar(kO);
    // One picture for each of the three buttons.
    EXPECT_EQ(botoes_desenhados(), 3);
    EXPECT_TRUE(t.tela.shows("Play"));
}

TEST_F(MenuPrincipal, SelectionMovesOneButtonPerPressAndDoesNotWrap) {
    abrir_menu();
    // Already at the first button: neither the selection nor the sound may react.
    t.apertar(kCima);
    EXPECT_EQ(t.e().identificador, 1);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 0);
    t.apertar(kBaixo);
    t.apertar(kBaixo);
    EXPECT_EQ(t.e().identificador, 3);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 2);
    // At the last button the press is ignored again, so the sound count stays at 2.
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
    // A few more frames let the pulse grow past its resting size of 1.
    t.quadros(5);
    Botao_Menu* jogar = botao("Botao_Jogar");
    EXPECT_GT(jogar->tamanho_botao, 1.0);
    // The pulse peaks at 1.1; the small margin absorbs rounding.
    EXPECT_LE(jogar->tamanho_botao, 1.1 + 1e-9);
    EXPECT_EQ(jogar->cor_texto_principal, engine::kWhite);
    EXPECT_EQ(botao("Botao_Exit")->cor_texto_principal, engine::kBlack);
}

TEST_F(MenuPrincipal, LanguageChangeReselectsPlayRelabelsSavesAndSurvivesARestart) {
    abrir_menu();
    // Moves off Play first, so that the return to 1 after the language change is visible.
    t.apertar(kBaixo);
    t.apertar(kBaixo);
    ASSERT_EQ(t.e().identificador, 3);
    t.apertar(kDireita);
    EXPECT_EQ(t.e().lingua, 0);
    EXPECT_EQ(t.e().identificador, 1);
    EXPECT_EQ(botao("Botao_Jogar")->texto, "Jogar");
    EXPECT_EQ(botao("Botao_Creditos")->texto, "Creditos");
    EXPECT_EQ(botao("Botao_Exit")->texto, "Sair");
    // Relabelling must not leave a second set of buttons behind.
    EXPECT_EQ(t.world->count<Botao_Menu>(), 3);
    EXPECT_NE(teste::ler(t.arquivo_save()).find("Idioma = 0"), std::string::npos);

    // A second game stands for the restart. It is pointed at the first one's save directory before
    // it enters the intro, and nothing here sets its language, so the value has to come from the
    // file.
    teste::JogoDeMenu depois;
    depois.jogo.save_dir = t.pasta.str();
    teste::JogoDeMenu::colocar(depois.sala("rm_Intro", 0), "Intro", 0, 0);
    depois.world->enter_room("rm_Intro");
    EXPECT_EQ(depois.e().lingua, 0);
    EXPECT_EQ(depois.e().traducao[0], "Um jogo por Pardelux");
}

TEST_F(MenuPrincipal, ASwipeOfMoreThanThirtyPixelsAnywhereChangesTheLanguage) {
    abrir_menu();
    // Exactly 30 pixels is not enough, while 31 is. The last drag goes the other way and switches
    // back, as there are two languages.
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
    // Starts on the flag and travels 200 pixels: the press switches 0 to 1 and the swipe, judged
    // on release, switches 1 to 0.
    arrastar(kBandeiraX, kBandeiraX - 200, kBandeiraY);
    EXPECT_EQ(t.e().lingua, 0);  // forward on the press, back on the release
    EXPECT_NE(teste::ler(t.arquivo_save()).find("Idioma = 0"), std::string::npos);
    EXPECT_EQ(t.world->first<Bandeira>()->image_index, 0);
}

TEST_F(MenuPrincipal, ATapClosingTheCreditsOverExitAlsoStartsTheExit) {
    abrir_menu();
    t.tocar_tela(960, kCreditosY);
    ASSERT_TRUE(creditos_abertos());
    // The finger lands where Exit lies under the open panel. The press closes the panel, and the
    // release then counts for the button.
    t.ponteiro(Kind::PointerDown, 960, kExitY);
    t.quadro();
    EXPECT_FALSE(creditos_abertos());
    t.ponteiro(Kind::PointerUp, 960, kExitY);
    t.quadro();
    EXPECT_FALSE(t.world->ended());
    // The exit fades out first, so the world ends some frames later. The bound keeps a failing run
    // finite.
    for (int i = 0; i < 11 && !t.world->ended(); ++i) t.quadro();
    EXPECT_TRUE(t.world->ended());
    // The fade level is reached in steps, so the check allows for rounding just below 1.
    EXPECT_GE(t.e().transicao, 1 - 1e-9);
}

TEST_F(MenuPrincipal, PlayFadesOutInTenStepsThenOpensCharacterSelection) {
    abrir_menu();
    t.apertar(kO);
    // The count starts after the two frames that apertar has already run.
    EXPECT_EQ(t.ate_a_sala("rm_Menu_Personagens"), 10);
    EXPECT_GE(t.e().transicao, 1 - 1e-9);
}

TEST_F(MenuPrincipal, MenuReleasesTouchKeysAndKeepsTheIntroMusic) {
    boot_state(*t.world);
    t.world->audio().music_play(t.sounds.find("mus_Intro"));
    // Leaves a key held as a touch button would. The check comes straight after entering the room,
    // with no frame between, so the release has to happen on entry.
    t.world->input().simulate_key_press(t.e().botaoO[1]);
    t.world->enter_room("rm_Menu_Principal");
    EXPECT_FALSE(t.world->input().key_held(t.e().botaoO[1]));
    EXPECT_EQ(t.tocados("mus_Intro"), 0);
}

// Finds a figure by its picture, as the figures share one type. Returns null if none uses it.
Jogador_Menu* figura(teste::JogoDeMenu& t, const char* sprite) {
    for (Jogador_Menu* j : t.world->all_of<Jogador_Menu>())
        if (j->sprite_index == t.world->sprite(sprite)) return j;
    return nullptr;
}

// The walker turns on the room's own clock, whatever the room's speed.
TEST(FigurasDoMenu, TheWalkerGoesFivePixelsAFrameTurningEveryThreeSeconds) {
    for (int velocidade : {60, 30}) {
        SCOPED_TRACE("room speed " + std::to_string(velocidade));
        teste::JogoDeMenu t;
        // The speed has to be set before the room is entered.
        salas_do_menu(t).speed = velocidade;
        boot_state(*t.world);
        t.world->enter_room("rm_Menu_Principal");
        Jogador_Menu* andando = figura(t, "spr_Jogador1_Andando");
        ASSERT_NE(andando, nullptr);
        // A leg is three seconds in frames: 180 at speed 60, 90 at speed 30.
        const int perna = 3 * velocidade;
        const double inicio = andando->x;
        double x = inicio;
        for (int f = 1; f <= 3 * perna; ++f) {
            t.quadro();
            // At speed 60, frames 1 to 180 give 0 and go left, 181 to 360 give 1 and go right, 361
            // to 540 give 2 and go left again.
            const int lado = (f - 1) / perna % 2 == 0 ? -1 : 1;  // left first
            ASSERT_EQ(andando->x - x, 5 * lado) << "frame " << f;
            ASSERT_EQ(andando->image_xscale, lado) << "frame " << f;
            x = andando->x;
        }
        // Left, right, left leaves one leg to the left: 900 pixels at speed 60, 450 at speed 30.
        EXPECT_EQ(x, inicio - 5 * perna);
        EXPECT_DOUBLE_EQ(andando->image_speed, 1);
    }
}

TEST(FigurasDoMenu, TheOtherFiguresStandAndSoDoesOnePlacedInARoom) {
    teste::JogoDeMenu t;
    engine::RoomDef& menu = salas_do_menu(t);
    teste::JogoDeMenu::colocar(menu, "Jogador_Menu", 960, 300);
    abrir_menu(t);
    struct Parada {
        Jogador_Menu* figura;
        // Frames that one picture of the animation stays up.
        double quadros_por_imagem;
    };
    std::vector<Parada> paradas = {{figura(t, "spr_Jogador2_Parado"), 5},
                                   {figura(t, "spr_Jogador3_Spring"), 5}};
    // The placed figure is recognised by its x of 960 and animates at half the pace of the other
    // two.
    for (Jogador_Menu* j : t.world->all_of<Jogador_Menu>())
        if (j->x == 960) paradas.push_back({j, 10});
    // The first two entries are there even when null, so this checks that exactly one figure
    // stands at 960.
    ASSERT_EQ(paradas.size(), 3u);
    std::vector<double> xs, imagens;
    for (const Parada& p : paradas) {
        ASSERT_NE(p.figura, nullptr);
        xs.push_back(p.figura->x);
        imagens.push_back(p.figura->image_index);
    }
    t.quadros(400);  // past two turns of the walker
    for (std::size_t i = 0; i < paradas.size(); ++i) {
        SCOPED_TRACE("figure " + std::to_string(i));
        EXPECT_EQ(paradas[i].figura->x, xs[i]);
        EXPECT_EQ(paradas[i].figura->hs, 0);
        double avancou = paradas[i].figura->image_index - imagens[i];
        // The animation has four pictures and its index wraps, so a negative difference means it
        // passed the end.
        if (avancou < 0) avancou += 4;
        // 400 frames are 80 pictures at 5 frames each and 40 at 10, both whole rounds of four, so
        // each figure should be back at its starting picture.
        EXPECT_NEAR(avancou, std::fmod(400 / paradas[i].quadros_por_imagem, 4), 1e-6);
    }
}

// On a phone the main menu shows the advertising banner, character selection takes it away
// and the menu shows it again on the way back; no other platform asks for it.
TEST(AnunciosDoMenu, TheMenuAddsTheBannerAndCharacterSelectionRemovesIt) {
    const std::string banner = "add_banner cerejeira-banner";
    struct Caso {
        engine::PlatformKind plataforma;
        // Advertising calls expected after boot, in order.
        std::vector<std::string> chamadas;
    };
    const std::vector<Caso> casos = {
        {engine::PlatformKind::Phone, {banner, "remove_banner", banner}},
        {engine::PlatformKind::Desktop, {}},
        {engine::PlatformKind::Console, {}},
    };
    for (const Caso& c : casos) {
        const bool telefone = c.plataforma == engine::PlatformKind::Phone;
        SCOPED_TRACE(engine::platform_name(c.plataforma));
        teste::JogoDeMenu t(c.plataforma);
        salas_do_menu(t);
        boot_state(*t.world);
        // Calls made while booting are skipped, so that only those caused by the rooms are
        // compared.
        const std::size_t do_boot = t.anuncios.calls().size();
        t.world->enter_room("rm_Menu_Principal");
        t.quadro();
        EXPECT_EQ(t.tela.shows("ADVERTISEMENT"), telefone);
        t.tocar_tela(960, kJogarY);
        ASSERT_GT(t.ate_a_sala("rm_Menu_Personagens"), 0);
        // One more frame, so that the screen record shows the new room.
        t.quadro();
        EXPECT_FALSE(t.tela.shows("ADVERTISEMENT"));
        t.tocar_tela(botao_voltar_x(*t.world), botao_voltar_y(*t.world));
        ASSERT_GT(t.ate_a_sala("rm_Menu_Principal"), 0);
        t.quadro();
        EXPECT_EQ(t.tela.shows("ADVERTISEMENT"), telefone);
        const std::vector<std::string>& todas = t.anuncios.calls();
        EXPECT_EQ(std::vector<std::string>(todas.begin() + long(do_boot), todas.end()), c.chamadas);
    }
}

}  // namespace
}  // namespace game
