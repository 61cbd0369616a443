#include "platform/sdl/virtual_gamepad.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/assets.hpp"
#include "game/level/jogadores.hpp"
#include "game/player/jogador.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "support/real_game.hpp"

namespace {

using engine::PadAxis;
using engine::PadButton;
using platform::VirtualGamepad;

// The game's first level with player 1, its input read from a hidden window as the game reads
// it, so that a pad goes the whole way: SDL's joystick, SDL's controller mapping, the window's
// events, the game's device slots and the player.
class GamepadNaJanela : public ::testing::Test, protected testsupport::RealGame {
  protected:
    void SetUp() override {
        platform::SdlOptions options;
        options.font_path = assets::find_font();
        options.hidden_window = true;
        std::string error;
        janela_ = platform::make_sdl_backend(options, error);
        ASSERT_TRUE(janela_) << error;
        game::Estado_Jogo& e = jogo.estado;
        e.jogador = {1, 0, 0, 0};
        e.mundo_selecionado = e.mundo_Atual = 0;
        e.numero_fase_selecionada = 0;
        world->enter_room("rm_Fase_GreenLands_1");
        quadros(30);
        ASSERT_EQ(game::jogadores(*world).size(), 1u);
    }
    void TearDown() override { janela_.reset(); }

    void quadro() override {
        ASSERT_TRUE(janela_->poll(eventos));
        RealGame::quadro();
    }
    game::Jogador& jogador() { return *game::jogadores(*world).front(); }
    bool gamepad_do_jogador_1() { return jogo.estado.gamepad[1] > 0.5; }

    std::unique_ptr<engine::Backend> janela_;
};

TEST_F(GamepadNaJanela, PluggedInMidLevelItsStickAndButtonsDriveThePlayerUntilPulledOut) {
    ASSERT_FALSE(gamepad_do_jogador_1());
    const double parado = jogador().x;
    {
        VirtualGamepad pad;
        quadros(2);
        EXPECT_TRUE(gamepad_do_jogador_1());

        pad.move(PadAxis::LeftX, 1);
        quadros(40);
        EXPECT_GT(jogador().x, parado + 100);
        pad.move(PadAxis::LeftX, 0);
        quadros(40);
        EXPECT_EQ(jogador().hs, 0);
        EXPECT_EQ(jogador().pulo, 0);

        const double chao = jogador().y;
        pad.press(PadButton::A, true);
        quadros(8);
        EXPECT_EQ(jogador().pulo, 1);
        EXPECT_LT(jogador().y, chao - 30);
        pad.press(PadButton::A, false);
        quadros(90);
        EXPECT_EQ(jogador().pulo, 0);
        EXPECT_DOUBLE_EQ(jogador().y, chao);

        // Pulled out with the stick held: nothing of it is left holding the player.
        pad.move(PadAxis::LeftX, 1);
        quadros(5);
    }
    quadros(2);
    EXPECT_FALSE(gamepad_do_jogador_1());
    quadros(40);
    EXPECT_EQ(jogador().hs, 0);

    // Plugged in again, it is player 1's pad once more.
    VirtualGamepad outra_vez;
    quadros(2);
    EXPECT_TRUE(gamepad_do_jogador_1());
    const double antes = jogador().x;
    outra_vez.move(PadAxis::LeftX, -1);
    quadros(30);
    EXPECT_LT(jogador().x, antes - 60);
}

}  // namespace
