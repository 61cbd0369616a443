/*
 * Plays a real level with two players to check that Ctrl acts as the run key of one of them only.
 * It must neither open the pause nor reach the other player, whose slot has Ctrl in its table.
 */
#include <gtest/gtest.h>

#include "engine/keys.hpp"
#include "game/frontend/pause.hpp"
#include "game/input/checar_botao.hpp"
#include "game/player/jogador.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

Jogador* do_jogador(engine::World& w, int p) {
    for (Jogador* j : w.all_of<Jogador>())
        if (j->jogador == p) return j;
    return nullptr;
}

// Players 2 and 4 in the first level; player 4 has a gamepad that nobody touches. Player 2
// holds Ctrl and the right arrow for a second.
TEST(CtrlNaFase, RunsForPlayerTwoAndPausesNothingNorMovesPlayerFour) {
    testsupport::RealGame t;
    Estado_Jogo& e = t.e();
    // Indexes 1 and 3 are players 2 and 4.
    e.jogador = {0, 1, 0, 1};
    e.numero_fase_selecionada = 0;
    t.world->enter_room("rm_Fase_GreenLands_1");
    t.eventos.push_back({engine::InputEvent::Kind::PadConnect, 0, gamepad_do_slot(4)});
    t.quadros(5);
    Jogador* dois = do_jogador(*t.world, 1);
    Jogador* quatro = do_jogador(*t.world, 3);
    ASSERT_NE(dois, nullptr);
    ASSERT_NE(quatro, nullptr);
    // Taken after five frames and before any key, as the starting points for the distances below.
    const double x2 = dois->x, x4 = quatro->x;

    t.tecla(engine::key::Ctrl, true);
    t.tecla(engine::key::Right, true);
    t.quadros(60);

    Pause* pausa = t.world->first<Pause>();
    ASSERT_NE(pausa, nullptr);
    EXPECT_EQ(pausa->pause, 0);
    EXPECT_EQ(dois->max_velocidade_movimento, 12);
    // The distance only shows that he moved; the speed limits, 12 against 9, tell the runner from
    // the other player.
    EXPECT_GT(dois->x, x2 + 300);
    EXPECT_EQ(quatro->max_velocidade_movimento, 9);
    EXPECT_DOUBLE_EQ(quatro->x, x4);
    EXPECT_EQ(quatro->criar_bolha, 0);
}

}  // namespace
}  // namespace game
