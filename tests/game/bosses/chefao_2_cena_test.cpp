#include <gtest/gtest.h>

#include "engine/path.hpp"
#include "engine/room.hpp"
#include "game/bosses/chefao_2_cena.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/level/view.hpp"
#include "game/objects/fase_objetos.hpp"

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
    void camera_no_fim() { engine::path_start(*camera, trilho, 15, engine::PathEnd::Stop, true); }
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
    int q = 0;
    while (f.c->hs == 0 && q < 300) {
        f.quadro();
        ++q;
        if (f.c->hs == 0) ASSERT_FALSE(game::Dentro_View(*f.c) && q > 2) << q;
    }
    ASSERT_EQ(f.c->hs, Chefao_2_Cena::kEmpurrao);
    EXPECT_EQ(f.preso->hs, Chefao_2_Cena::kEmpurrao);
    EXPECT_EQ(f.preso->sprite_index, f.world->sprite("spr_Jogador_Levado_Atingido"));
    EXPECT_DOUBLE_EQ(f.c->image_speed, 0.3);
    // Pushed again every half second, both of them.
    f.quadros(29);
    EXPECT_LT(f.c->hs, Chefao_2_Cena::kEmpurrao);
    f.quadro();
    EXPECT_EQ(f.c->hs, Chefao_2_Cena::kEmpurrao);
    EXPECT_EQ(f.preso->hs, Chefao_2_Cena::kEmpurrao);
    EXPECT_GT(f.preso->x, 3200);
}

// Four seconds after it came into view the camera rides the rail back from its end to its start
// at 15 px a frame; five seconds later it follows the players again and the scene is over.
TEST(Chefao2Cena, TheCameraRidesBackAfterFourSecondsAndIsHandedBackFiveSecondsLater) {
    Cena f;
    f.c->ativado = 1;
    f.camera_no_fim();
    while (f.c->alarm[Chefao_2_Cena::kTimerVoltarCamera] == -1) f.quadro();
    EXPECT_EQ(f.c->alarm[Chefao_2_Cena::kTimerVoltarCamera], 4 * 60);
    f.quadros(4 * 60);
    EXPECT_DOUBLE_EQ(f.camera->path.speed, -15);
    const engine::InstanceId id = f.c->id();
    double antes = f.camera->x;
    EXPECT_NEAR(antes, kFimTrilho, 15);
    for (int q = 0; q < 5 * 60 - 1; ++q) {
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
