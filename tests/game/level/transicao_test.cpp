/*
 * Checks the black veil that fades rooms in and out, through its opacity in the shared state field
 * transicao, where 1 is dark and 0 is clear. Entering a room lets the veil clear by 0.1 a frame.
 * Escurecer_Tela darkens by the same step and changes room once the screen is fully dark. The
 * tests sample the value after each frame, since the order of the two within a frame shows in the
 * numbers.
 */
#include "game/level/transicao.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "game/state/jogo_de_teste.hpp"

namespace game {
namespace {

// Leaves the room for rm_Sala_B through the fade as soon as it is told to.
struct Teste_Saida : engine::Instance {
    void on_alarm(int timer) override {
        if (timer == 2) Escurecer_Tela(*this, 2, "rm_Sala_B");
    }
};
const engine::TypeDef<Teste_Saida> saida_def{"Teste_Saida", ""};

class Fade : public ::testing::Test {
  protected:
    Fade() { t.world->enter_room("rm_Sala_A"); }
    double transicao() { return t.e().transicao; }

    teste::JogoDeTeste t;
};

TEST_F(Fade, ANewRoomClearsTheVeilInTenFrames) {
    t.e().transicao = 1;
    t.world->enter_room("rm_Sala_B");
    std::vector<double> valores;
    for (int i = 0; i < 12; ++i) {
        t.quadros(1);
        valores.push_back(transicao());
    }
    // The first frame already clears a step: 0.9 at index 0, 0.5 at index 4, 0 at index 9. The two
    // extra frames show that it stops at 0 instead of going negative.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(valores[i], 0.9 - 0.1 * i, 1e-9) << i;
    EXPECT_TRUE(engine::num::eq(valores[9], 0));
    EXPECT_TRUE(engine::num::eq(valores[11], 0));
}

TEST_F(Fade, LeavingDarkensInTenFramesThenChangesRoom) {
    auto* saida = t.world->create<Teste_Saida>(0, 0);
    saida->set_timer(2, 1);
    std::vector<double> valores;
    for (int i = 0; i < 10; ++i) {
        t.quadros(1);
        valores.push_back(transicao());
    }
    // Timer 2 was set to 1, so darkening begins in the first frame: 0.1 at index 0 and 1.0 at
    // index 9, still in the old room. The eleventh frame makes the change.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(valores[i], 0.1 * (i + 1), 1e-9) << i;
    EXPECT_EQ(t.world->room().name, "rm_Sala_A");
    t.quadros(1);
    EXPECT_EQ(t.world->room().name, "rm_Sala_B");
    t.quadros(10);
    EXPECT_TRUE(engine::num::eq(transicao(), 0));
}

TEST_F(Fade, LeavingHoldsOffTheVeilsOwnClearing) {
    t.e().transicao = 1;
    t.world->enter_room("rm_Sala_A");
    t.quadros(5);
    ASSERT_NEAR(transicao(), 0.5, 1e-9);
    t.world->create<Teste_Saida>(0, 0)->set_timer(2, 1);
    t.quadros(1);  // the veil, created first, clears one last step before the exit darkens
    EXPECT_NEAR(transicao(), 0.5, 1e-9);
    std::vector<double> valores;
    for (int i = 0; i < 5; ++i) {
        t.quadros(1);
        valores.push_back(transicao());
    }
    // A full 0.1 gained in each frame shows that the veil has stopped clearing; with both at work
    // the value would stay at 0.5.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(valores[i], 0.6 + 0.1 * i, 1e-9) << i;
    t.quadros(1);
    EXPECT_EQ(t.world->room().name, "rm_Sala_B");
}

TEST_F(Fade, TheVeilCoversTheViewAtItsOpacity) {
    t.world->view().area = engine::Rect{300, 20, 1920, 1080};
    t.e().transicao = 0.7;
    t.tela.rects.clear();
    t.world->step_frame();
    ASSERT_EQ(t.tela.rects.size(), 1u);
    const auto& r = t.tela.rects[0];
    EXPECT_EQ(r.x1, 300);
    EXPECT_EQ(r.y1, 20);
    EXPECT_EQ(r.x2, 2220);
    EXPECT_EQ(r.y2, 1100);
    EXPECT_EQ(r.color, engine::kBlack);
    // Compared with the value after the frame, because the veil may have moved on from the 0.7 set
    // above.
    EXPECT_NEAR(r.alpha, transicao(), 1e-12);

    t.e().transicao = 0;
    t.tela.rects.clear();
    t.world->step_frame();
    EXPECT_TRUE(t.tela.rects.empty());
}

TEST_F(Fade, ARoomNumberCanBeTheDestination) {
    t.e().transicao = 1;
    auto* quem = t.world->create<Teste_Saida>(0, 0);
    // From full dark there is nothing left to darken, so the change comes within one frame.
    Escurecer_Tela(*quem, 3, 101);
    t.quadros(1);
    EXPECT_EQ(t.world->room().name, "rm_Sala_B");
}

}  // namespace
}  // namespace game
