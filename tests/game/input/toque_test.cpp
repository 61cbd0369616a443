/*
 * Plays a phone level by finger and checks both ways of control: gestures when controles_tela is
 * 0, buttons on the screen when it is 1. In either case touches end up as held keys of slot 1,
 * which is why most tests ask for a key and then for its effect on the player. Pointer positions
 * are given in screen pixels, so room points are first shifted by the view. An event takes effect
 * only once a frame has run.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/airplane/aviao.hpp"
#include "game/frontend/pause.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/fase_de_teste.hpp"
#include "game/objects/atirador.hpp"
#include "game/player/jogador.hpp"
#include "support/jogador.hpp"

namespace game {
namespace {

using Ponteiro = engine::InputEvent::Kind;

constexpr double kChao = teste::FaseDeTeste::kChaoY;
constexpr double kViewY = kChao - 900;  // the flat room's view top

// A phone level with the flat room, player 0 standing in the middle of the view.
struct Telefone : teste::FaseDeTeste {
    Jogador* j = nullptr;

    explicit Telefone(double controles_tela, int power_up = -1)
        : teste::FaseDeTeste(engine::PlatformKind::Phone) {
        adicionar_sala(sala_plana("rm_Fase_Toque", 300));
        world->enter_room("rm_Fase_Toque");
        estado(*world).controles_tela = controles_tela;
        // The player's origin lies kAbaixoOrigem above his feet, so this height puts him on the
        // floor.
        j = jogador(0, 960, kChao - testsupport::kAbaixoOrigem, power_up);
        quadros(60);  // the camera settles on the player
    }
    // Screen pixels of a room point.
    double tela_y(double y) const { return y - world->view().area.y; }
    double tela_x(double x) const { return x - world->view().area.x; }
    // Asks the input for the key bound to the button in slot 1, player 0's slot. It thus sees what
    // the touch code pressed, whichever gesture or screen button caused it.
    bool segura(int botao) {
        return world->input().key_held(game::tecla(estado(*world), 1, botao));
    }
    int bolas() { return world->count(engine::types().get("Bola_Fogo")); }
};

TEST(Gestos, ATapOnThePlayerThrowsItsBallAndATapElsewhereDoesNot) {
    Telefone no_jogador(0, Poder::Vermelho);
    no_jogador.ponteiro(Ponteiro::PointerDown, no_jogador.tela_x(no_jogador.j->x),
                        no_jogador.tela_y(no_jogador.j->y));
    no_jogador.quadro();
    EXPECT_EQ(no_jogador.bolas(), 1);

    // A second level of its own, so the ball thrown in the first one cannot be counted here.
    Telefone ao_lado(0, Poder::Vermelho);
    ao_lado.ponteiro(Ponteiro::PointerDown, ao_lado.tela_x(ao_lado.j->x) + 100,
                     ao_lado.tela_y(ao_lado.j->y));
    ao_lado.quadro();
    EXPECT_EQ(ao_lado.bolas(), 0);
}

// A finger 300 pixels right of the centre only runs. At 150 it is inside the jump band, and the
// jump starts without the finger being lifted.
TEST(Gestos, HoldingRightOfTheCentreRunsAndSlidingIntoTheBandJumps) {
    Telefone t(0);
    t.ponteiro(Ponteiro::PointerDown, 960 + 300, 540);
    t.quadros(30);
    EXPECT_TRUE(t.segura(Botao::Direita));
    EXPECT_TRUE(t.segura(Botao::U));  // running
    EXPECT_GT(t.j->hs, 9);            // faster than a walk
    EXPECT_EQ(t.j->pulo, 0);
    t.ponteiro(Ponteiro::PointerMove, 960 + 150, 540);
    t.quadros(2);
    EXPECT_TRUE(t.segura(Botao::O));
    EXPECT_LT(t.j->vs, 0);  // off the floor
    EXPECT_EQ(t.tocados("snd_Pulo"), 1);
    t.ponteiro(Ponteiro::PointerUp, 960 + 150, 540);
    t.quadro();
    EXPECT_FALSE(t.segura(Botao::Direita));
    EXPECT_FALSE(t.segura(Botao::O));
    EXPECT_TRUE(t.segura(Botao::U));  // the touch player keeps running
}

// The start moves only when the finger is more than 75 pixels below it: 350 - 300 = 50 does
// nothing, 376 - 300 = 76 presses and becomes the new start, 440 - 376 = 64 does nothing, and 460
// - 376 = 84 presses again.
TEST(Gestos, ASwipeDownPressesDownOncePerSeventyFivePixels) {
    Telefone t(0);
    t.ponteiro(Ponteiro::PointerDown, 960 + 300, 300);
    t.quadro();
    // Each row: the finger's screen height, where the swipe's start stands after it.
    const std::array<std::pair<double, double>, 5> passos{
        {{350, 300}, {376, 376}, {440, 376}, {460, 460}, {530, 460}}};
    for (const auto& [y, inicio] : passos) {
        t.ponteiro(Ponteiro::PointerMove, 960 + 300, y);
        t.quadro();
        // The start is stored as a room height, so the view's top is subtracted to compare it with
        // the finger.
        EXPECT_DOUBLE_EQ(t.j->touch_inicial_y - t.j->temp_view_y, inicio) << y;
    }
    // The last move was only 70 pixels, so the key is still down from the press before it.
    EXPECT_TRUE(t.segura(Botao::Baixo));
}

TEST(Gestos, OnlyPlayerZeroFollowsTheFinger) {
    Telefone t(0);
    Jogador* outro = t.jogador(1, 700, kChao - testsupport::kAbaixoOrigem);
    // One frame before his position is read, so that his placing is not taken for movement.
    t.quadro();
    const double x = outro->x;
    t.ponteiro(Ponteiro::PointerDown, 960 + 300, 540);
    t.quadros(30);
    EXPECT_GT(t.j->x, 960 + 100);
    EXPECT_DOUBLE_EQ(outro->x, x);
    EXPECT_EQ(outro->executar_pulo, 0);
}

// The same finger as in the running test, but with the buttons switched on: it touches none of
// them and must not steer.
TEST(Gestos, WithTheButtonsOnTheFingerIsNoGesture) {
    Telefone t(1);
    t.ponteiro(Ponteiro::PointerDown, 960 + 300, 540);
    t.quadros(10);
    EXPECT_EQ(t.j->executar_pulo, 0);
    EXPECT_FALSE(t.segura(Botao::Direita));
}

// The plane and the player are linked from both sides, through the plane's pilot id and the
// player's aviao. Putting the finger down sets the vertical speed to -15 and leaves the forward
// speed alone; sliding from 1360 to 1300 stops the plane.
TEST(Gestos, InAPlaneAFingerFlapsAndASwipeLeftBrakes) {
    Telefone t(0);
    auto* a = t.world->create<Aviao>(t.j->x, t.j->y - 400);
    a->piloto.id = t.j->id();
    t.j->aviao = 1;
    a->hs = kVelocidadeAviao;
    t.quadro();
    t.ponteiro(Ponteiro::PointerDown, 960 + 400, 540);
    t.quadro();
    EXPECT_DOUBLE_EQ(a->vs, -15);
    EXPECT_DOUBLE_EQ(a->hs, kVelocidadeAviao);
    t.ponteiro(Ponteiro::PointerMove, 960 + 340, 540);  // 60 px to the left
    t.quadro();
    EXPECT_DOUBLE_EQ(a->hs, 0);
    EXPECT_EQ(t.tocados("snd_Parou_Aviao"), 1);
}

// The centre of each of the five buttons' regions, in screen pixels, and the key it holds.
struct BotaoNaTela {
    double x, y;
    int botao;
};
constexpr std::array<BotaoNaTela, 5> kBotoes{{{217, 972, Botao::Esquerda},
                                              {347, 972, Botao::Direita},
                                              {1703, 972, Botao::O},
                                              {1573, 972, Botao::Baixo},
                                              {1433, 972, Botao::U}}};

// Touches one button at a time and lifts the finger before the next, with a frame after each
// event, so a key can only come from its own button.
void cada_botao_segura_sua_tecla(Telefone& t) {
    for (const BotaoNaTela& b : kBotoes) {
        t.ponteiro(Ponteiro::PointerDown, b.x, b.y);
        t.quadro();
        EXPECT_TRUE(t.segura(b.botao)) << b.x;
        t.ponteiro(Ponteiro::PointerUp, b.x, b.y);
        t.quadro();
        // The run key stays held for the touch player even without a finger, so its release cannot
        // be checked.
        if (b.botao != Botao::U) {
            EXPECT_FALSE(t.segura(b.botao)) << b.x;
        }
    }
}

TEST(BotoesNaTela, FiveButtonsEachHoldTheirKeyWhileTouched) {
    Telefone t(1);
    Controle_Fase* c = controle_fase(*t.world);
    ASSERT_NE(c, nullptr);
    // A value of 1 or more means that the button was made; where none is made the field stays at
    // -1.
    for (double k : {c->key_1, c->key_2, c->key_3, c->key_4, c->key_5}) EXPECT_GE(k, 1);
    EXPECT_TRUE(t.segura(Botao::U));  // held for the touch player's run
    cada_botao_segura_sua_tecla(t);
}

// Follows a visit to the pause menu: the level is switched off, the switch goes from 1 to 0 and
// back to 1, and the level is switched on again. Each button must then still press and release its
// key, so none may be lost or left holding it.
TEST(BotoesNaTela, SwitchedOffAndOnInThePauseMenuFiveWorkingButtonsAreLeft) {
    Telefone t(1);
    t.world->deactivate_all();
    auto* chave = t.world->create<Pause_OnScreen>(960, 540);
    chave->ativar();
    EXPECT_EQ(estado(*t.world).controles_tela, 0);
    chave->ativar();
    EXPECT_EQ(estado(*t.world).controles_tela, 1);
    t.world->remove_silently(*chave);
    t.world->activate_all();
    t.quadro();
    cada_botao_segura_sua_tecla(t);
}

// The setting alone is not enough: with controles_tela at 1 the desktop level still leaves key_1
// at -1.
TEST(BotoesNaTela, OnTheDesktopNoButtonIsMade) {
    teste::FaseDeTeste t;
    t.adicionar_sala(t.sala_plana("rm_Fase_Toque", 300));
    t.world->enter_room("rm_Fase_Toque");
    estado(*t.world).controles_tela = 1;
    t.quadros(2);
    EXPECT_EQ(controle_fase(*t.world)->key_1, -1);
}

// A finger on the loaded cannon fires its player as the jump would, and the jump it pressed is
// let go half a second later; a finger beside the cannon fires nothing.
TEST(Toque, AFingerOnALoadedCannonFiresIt) {
    // Each round gets its own level, so a shot from the first cannot count in the second.
    for (const bool no_canhao : {true, false}) {
        SCOPED_TRACE(no_canhao);
        Telefone t(0);
        auto* canhao = static_cast<Atirador*>(
            t.world->create(engine::types().get("Atirador"), 960 + 300, kChao - 40));
        // Putting the player's id in the cannon is what loads it; after the shot carregado()
        // answers null.
        canhao->jogador.id = t.j->id();
        t.quadro();
        const double x = no_canhao ? canhao->x : canhao->x + 300;
        t.ponteiro(Ponteiro::PointerDown, t.tela_x(x), t.tela_y(canhao->y));
        t.quadro();
        t.ponteiro(Ponteiro::PointerUp, t.tela_x(x), t.tela_y(canhao->y));
        EXPECT_EQ(t.tocados("snd_Canhao"), no_canhao ? 1 : 0);
        // The remaining checks describe a shot, and there was none beside the cannon.
        if (!no_canhao) continue;
        EXPECT_EQ(canhao->carregado(), nullptr);
        EXPECT_EQ(t.j->lancado, 1);
        EXPECT_LT(t.j->vs, -50);
        // Half a second in frames plus one, to get past the end of it: at a room speed of 60 that
        // is 31 frames.
        t.quadros(int(t.world->room_speed() / 2) + 1);
        EXPECT_EQ(t.j->lancado, 0);
        EXPECT_FALSE(t.segura(Botao::O));
    }
}

}  // namespace
}  // namespace game
