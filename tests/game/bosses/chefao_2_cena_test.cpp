#include <gtest/gtest.h>

#include <vector>

#include "engine/path.hpp"
#include "engine/room.hpp"
#include "game/bosses/chefao_2_cena.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/level/view.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/movimento.hpp"

namespace {

using game::Chefao_2_Cena;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kFimTrilho = 2880;

// The camera at the far end of its rail, the scene's boss just beyond the view's right edge and
// the captured character under it.
struct Cena : FaseObjetos {
    engine::PathDef trilho{"camera rail", {{960, 580}, {kFimTrilho, 580}}, false};
    engine::Instance* camera = nullptr;
    engine::Instance* view = nullptr;
    game::Jogador* j = nullptr;
    game::Jogador_Levado_Cena* preso = nullptr;
    Chefao_2_Cena* c = nullptr;

    Cena() {
        chao(kChao);
        view = criar("View", 0, 0);
        camera = criar("View_Path", 960, 580);
        engine::path_start(*camera, trilho, 0, engine::PathEnd::Stop, true);
        j = jogador(0, 800, kChao);
        preso = criar<game::Jogador_Levado_Cena>(3200, kChao - 45);
        c = criar<Chefao_2_Cena>(3400, 600);
        world->view().follow = camera->id();
    }
    // Run to the rail's end and stopped there, the path still its own.
    void camera_no_fim() {
        engine::path_start(*camera, trilho, 0, engine::PathEnd::Stop, true);
        camera->path.position = 1;
        camera->x = kFimTrilho;
    }
};

TEST(Chefao2Cena, AsleepItHoldsNobodyAndStaysPut) {
    Cena f;
    f.quadros(100);
    EXPECT_TRUE(f.j->timer_parado(game::TimerJogador::Congelado));
    EXPECT_DOUBLE_EQ(f.c->x, 3400);
    EXPECT_EQ(f.c->alarm[Chefao_2_Cena::kTimerEmpurrar], -1);
}

// Woken, it holds the players at once but drags only from the frame its position is in view.
TEST(Chefao2Cena, AwakeItHoldsThePlayersAndDragsFromTheMomentItIsInView) {
    Cena f;
    f.c->ativado = 1;
    f.quadros(30);
    EXPECT_FALSE(f.j->timer_parado(game::TimerJogador::Congelado));
    EXPECT_DOUBLE_EQ(f.c->x, 3400);
    EXPECT_EQ(f.c->alarm[Chefao_2_Cena::kTimerEmpurrar], -1);
    f.camera_no_fim();
    int q = 0, parado_na_view = 0;
    while (f.c->hs == 0 && q < 300) {
        f.quadro();
        ++q;
        if (f.c->hs == 0 && game::Dentro_View(*f.c)) ++parado_na_view;
    }
    // Seen by the step after the camera has moved, pushed by the timer a frame later.
    EXPECT_LE(parado_na_view, 2);
    EXPECT_GT(q, 40);  // the view takes that long to reach the rail's end
    // Pushed to 10 and slowed by a pixel a frame after its step.
    EXPECT_DOUBLE_EQ(f.c->hs, Chefao_2_Cena::kEmpurrao - 1);
    EXPECT_DOUBLE_EQ(f.preso->hs, Chefao_2_Cena::kEmpurrao - 1);
    EXPECT_EQ(f.preso->sprite_index, f.world->sprite("spr_Jogador_Levado_Atingido"));
    EXPECT_DOUBLE_EQ(f.c->image_speed, 0.3);
    // Pushed again every half second, both of them together.
    std::vector<int> empurroes;
    double antes = f.c->hs;
    for (int k = 1; k <= 95; ++k) {
        f.quadro();
        if (f.c->hs > antes) {
            empurroes.push_back(k);
            EXPECT_DOUBLE_EQ(f.preso->hs, f.c->hs) << k;
        }
        antes = f.c->hs;
    }
    EXPECT_EQ(empurroes, (std::vector<int>{30, 60, 90}));
    EXPECT_GT(f.preso->x, 3200 + 3 * 45);
}

// Four seconds after it came into view the camera rides the rail back from its end to its start
// at 15 px a frame; five seconds later it follows the players again and the scene is over.
TEST(Chefao2Cena, TheCameraRidesBackAfterFourSecondsAndIsHandedBackFiveSecondsLater) {
    Cena f;
    f.c->ativado = 1;
    f.camera_no_fim();
    while (f.c->alarm[Chefao_2_Cena::kTimerVoltarCamera] == -1) f.quadro();
    int q = 0;
    while (f.camera->path.speed >= 0 && q < 400) {
        f.quadro();
        ++q;
    }
    EXPECT_EQ(q, 4 * 60);
    EXPECT_DOUBLE_EQ(f.camera->path.speed, -15);
    const engine::InstanceId id = f.c->id();
    double antes = f.camera->x;
    EXPECT_NEAR(antes, kFimTrilho, 15);
    // A timer set in the timer phase counts down in it too: five seconds from the frame the
    // rail turned back.
    for (q = 0; q < 5 * 60 - 2; ++q) {
        f.quadro();
        ASSERT_NEAR(f.camera->x, std::max(antes - 15, 960.0), 1e-6) << q;
        ASSERT_EQ(f.world->view().follow, f.camera->id()) << q;
        ASSERT_FALSE(f.removido(id)) << q;
        ASSERT_FALSE(f.j->timer_parado(game::TimerJogador::Congelado)) << q;
        antes = f.camera->x;
    }
    f.quadro();
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(f.world->view().follow, f.view->id());
    EXPECT_DOUBLE_EQ(f.world->view().hborder, 960);
    EXPECT_DOUBLE_EQ(f.world->view().vborder, 540);
    f.quadros(2);
    EXPECT_TRUE(f.j->timer_parado(game::TimerJogador::Congelado));
}

}  // namespace
