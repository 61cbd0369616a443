/*
 * Checks the object that keeps the gamepad presence flags in the game state up to date. It sets
 * flags and bindings when it is created and refreshes the flags each frame while active. A small
 * reader object asks for a button in its own step, which shows whether the flags are fresh in time
 * for other objects in the same frame.
 */
#include "game/input/global_gamepad.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object_type.hpp"
#include "game/input/checar_botao.hpp"
#include "game/state/jogo_de_teste.hpp"

namespace game {
namespace {

using engine::InputEvent;
using engine::PadButton;
using K = InputEvent::Kind;

// Asks every frame, in its step, whether player 0 pressed right.
struct Teste_Leitor : engine::Instance {
    // One answer per frame. Mode 1 asks for held, so a button kept down over two frames gives two
    // ones.
    std::vector<int> respostas;
    void on_step() override { respostas.push_back(Checar_Botao(world(), 1, 1, Botao::Direita)); }
};
const engine::TypeDef<Teste_Leitor> leitor_def{"Teste_Leitor", ""};

class GlobalGamePad : public ::testing::Test {
  protected:
    GlobalGamePad() {
        t.world->enter_room("rm_Sala_A");
        leitor = t.world->create<Teste_Leitor>(0, 0);
    }
    void quadro(std::vector<InputEvent> eventos = {}) { t.world->step_frame(eventos); }

    teste::JogoDeTeste t;
    Teste_Leitor* leitor = nullptr;
};

TEST_F(GlobalGamePad, CreationReadsThePadsAndSetsTheBindings) {
    teste::JogoDeTeste outro;
    outro.world->step_frame({{K::PadConnect, 0, 2}});  // slot 3's
    // Removes the object so that create_globals makes it again. No frame runs afterwards, so the
    // values checked below come from the creation alone.
    outro.world->first<Global_GamePad>()->destroy();
    outro.e().tempo.fill(9);
    create_globals(*outro.world);
    EXPECT_EQ(outro.e().gamepad[3], 1);
    EXPECT_EQ(outro.e().gamepad[1], 0);
    EXPECT_EQ(outro.e().tempo, (Tabela<double, kDispositivos>{}));
    EXPECT_EQ(outro.e().botaoStart[2], 113);
}

// The four answers follow the four frames: a button of an unconnected gamepad gives 0, connecting
// gives 1 in that very frame, holding on gives 1, and unplugging gives 0 at once.
TEST_F(GlobalGamePad, APluggedGamepadAnswersFromTheFrameItArrivesIn) {
    quadro({{K::PadButtonDown, int(PadButton::DpRight), 0}});
    EXPECT_EQ(t.e().gamepad[1], 0);
    quadro({{K::PadConnect, 0, 0}, {K::PadButtonDown, int(PadButton::DpRight), 0}});
    EXPECT_EQ(t.e().gamepad[1], 1);
    quadro();
    quadro({{K::PadDisconnect, 0, 0}});
    EXPECT_EQ(t.e().gamepad[1], 0);
    EXPECT_EQ(leitor->respostas, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(GlobalGamePad, EachSlotReadsTheGamepadNumberedOneLess) {
    quadro({{K::PadConnect, 0, 0}, {K::PadConnect, 0, 2}, {K::PadConnect, 0, 7}});
    // Gamepads 0, 2 and 7 set slots 1, 3 and 8. Slot 0 has no gamepad number below it and stays 0.
    EXPECT_EQ(t.e().gamepad, (Tabela<double, kDispositivos>{0, 1, 0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(GlobalGamePad, SwitchedOffItKeepsThePresenceItLastSaw) {
    quadro({{K::PadConnect, 0, 0}});
    t.world->deactivate(engine::type<Global_GamePad>());
    // Nobody updates the flag in this frame, so it stays 1 although the gamepad is gone. The first
    // frame after the object is switched on again corrects it.
    quadro({{K::PadDisconnect, 0, 0}});
    EXPECT_EQ(t.e().gamepad[1], 1);
    t.world->activate(engine::type<Global_GamePad>());
    quadro();
    EXPECT_EQ(t.e().gamepad[1], 0);
}

// The position follows the view during a frame, so one has to run after the view is moved.
TEST_F(GlobalGamePad, StandsAtTheViewsTopLeftCorner) {
    t.world->view().area.x = 640;
    t.world->view().area.y = 96;
    quadro();
    EXPECT_EQ(t.world->first<Global_GamePad>()->x, 640);
    EXPECT_EQ(t.world->first<Global_GamePad>()->y, 96);
}

}  // namespace
}  // namespace game
