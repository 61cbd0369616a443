/*
 * Checks the ghost, the afterimages it leaves and the web-shooting spider. The ghost tests follow
 * a lunge from its first frame to its end, either when its alarm runs out or when a torch cuts it
 * short, and then examine the Fantasma_Duble left behind. The spider tests count frames against
 * its shot clock. Most players are made invisible, which keeps contacts from disturbing the timing
 * while the enemies still aim at them.
 */
#include <gtest/gtest.h>

#include "game/enemies/aranha.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/fantasma.hpp"
#include "game/enemies/fantasma_duble.hpp"
#include "game/enemies/projetil_aranha.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Aranha;
using game::Fantasma;
using game::Fantasma_Duble;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

TEST(Fantasma, LungesAtAPlayerWithin700PxAndLeavesAnAfterimageWhereItStops) {
    FaseObjetos f;
    f.chao(kChao);
    auto* g = f.criar<Fantasma>(2000, 800);
    // 600 px aside and 200 px down is about 632 px, inside the ghost's reach.
    Jogador* j = f.jogador(0, 1400, kChao);
    j->visible = false;  // nothing hurts it
    f.quadro();
    EXPECT_DOUBLE_EQ(g->hs, -8);
    EXPECT_DOUBLE_EQ(g->vs, 4);  // the player is below it
    EXPECT_DOUBLE_EQ(g->image_xscale, -1);
    EXPECT_DOUBLE_EQ(g->image_speed, 0.4);
    // The length of a lunge varies between three values, so it is read from the alarm after the
    // first frame and the rest of the test counts from it.
    const int avanco = g->alarm[0];
    EXPECT_TRUE(avanco == 30 || avanco == 60 || avanco == 120) << avanco;
    f.quadros(avanco - 1);
    EXPECT_EQ(f.quantos("Fantasma_Duble"), 0);
    f.quadro();
    EXPECT_DOUBLE_EQ(g->hs, 0);
    EXPECT_DOUBLE_EQ(g->vs, 0);
    auto dubles = f.world->all_of<Fantasma_Duble>();
    ASSERT_EQ(dubles.size(), 1u);
    EXPECT_DOUBLE_EQ(dubles[0]->x, g->x);
    EXPECT_DOUBLE_EQ(dubles[0]->image_index, 0);
    EXPECT_DOUBLE_EQ(dubles[0]->image_xscale, -1);
}

TEST(Fantasma, StaysStillWithNoPlayerWithin700Px) {
    FaseObjetos f;
    f.chao(kChao);
    auto* g = f.criar<Fantasma>(2000, 800);
    // 800 px to the side alone is beyond reach, whatever the height.
    f.jogador(0, 1200, kChao);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(g->x, 2000);
    EXPECT_EQ(g->alarm[0], -1);
}

// The ghost lunges right and down toward the player past a torch on the floor between them.
TEST(Fantasma, VanishesNearATorchLeavingAnAfterimageThatStillHurtsThenFades) {
    FaseObjetos f;
    f.chao(kChao);
    engine::Instance* tocha = f.criar("Tocha", 2300, kChao);
    auto* g = f.criar<Fantasma>(2000, 840);
    const engine::InstanceId id = g->id();
    // 650 px aside and 160 px down is about 669 px, so the ghost sets off at once.
    Jogador* j = f.jogador(0, 2650, kChao, game::Poder::Vermelho);
    j->visible = false;
    double x = g->x;
    for (int i = 0; i < 60 && !f.removido(id); ++i) {
        // Kept from before each frame, because the ghost cannot be asked for its position once it
        // is gone.
        x = g->x;
        f.quadro();
    }
    ASSERT_TRUE(f.removido(id));
    EXPECT_LT(x, tocha->bbox().left);
    auto dubles = f.world->all_of<Fantasma_Duble>();
    ASSERT_FALSE(dubles.empty());
    // A lunge that ended earlier may have left an afterimage too, so the newest is taken. Image 1
    // marks the one left by vanishing; a plain stop leaves image 0.
    Fantasma_Duble* d = dubles.back();
    EXPECT_DOUBLE_EQ(d->image_index, 1);
    EXPECT_DOUBLE_EQ(d->image_xscale, 1);
    EXPECT_LE(tocha->bbox().left - d->bbox().right, 90);

    // Contact counts again only now that the player is visible.
    j->visible = true;
    j->x = d->x;  // falling onto it from above: it cannot be stomped
    j->y = d->y - 60;
    j->vs = 5;
    f.quadro();
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_FALSE(d->removed());

    const engine::InstanceId d_id = d->id();
    f.quadros(49);  // a second from its making
    EXPECT_FALSE(f.removido(d_id));
    f.quadros(20);
    EXPECT_TRUE(f.removido(d_id));
}

TEST(Fantasma_Duble, StaysASecondThenFadesByATenthAFrame) {
    FaseObjetos f;
    auto* d = f.criar<Fantasma_Duble>(2000, 800);
    const engine::InstanceId id = d->id();
    // The fade starts on frame 60. Five steps bring alpha to 0.5 on frame 64, nine leave about 0.1
    // on frame 68, and the tenth, on frame 69, removes it.
    f.quadros(59);
    EXPECT_DOUBLE_EQ(d->image_alpha, 1);
    f.quadros(5);
    EXPECT_NEAR(d->image_alpha, 0.5, 1e-9);
    f.quadros(4);
    EXPECT_FALSE(f.removido(id));
    f.quadro();
    EXPECT_TRUE(f.removido(id));
}

TEST(Aranha, ShootsAWebAtTheNearestPlayerEverySevenSecondsWhileOnScreen) {
    FaseObjetos f;
    f.chao(kChao);
    auto* a = f.criar<Aranha>(1000, kChao - 30);
    f.jogador(0, 1800, kChao)->visible = false;  // the webs harm nobody here
    // 500 px from the spider against the other player's 800, and created second, so the first
    // player found is not simply taken.
    Jogador* perto = f.jogador(1, 1500, kChao);
    perto->visible = false;
    f.quadros(419);
    EXPECT_EQ(f.quantos("Projetil_Aranha"), 0);
    f.quadro();
    auto teias = f.world->all_of<game::Projetil_Aranha>();
    ASSERT_EQ(teias.size(), 1u);
    EXPECT_EQ(teias[0]->alvo.id, perto->id());
    EXPECT_DOUBLE_EQ(a->image_index, 1);
    f.quadros(30);
    EXPECT_DOUBLE_EQ(a->image_index, 0);
    EXPECT_DOUBLE_EQ(a->y, kChao - 30);  // resting on the floor

    f.world->view().area = {2000, 0, 1920, 1080};  // the spider off screen
    // This ends 450 frames after the first shot. The clock came round after 420 and restarted
    // without a web, which leaves 390; the first web's own seven seconds ended by then too.
    f.quadros(420);
    EXPECT_EQ(f.quantos("Projetil_Aranha"), 0);  // the first has gone, no other came
    EXPECT_EQ(a->alarm[0], 420 - 30);            // the clock runs on, the next shot at its time
}

TEST(Aranha, FallsToTheFloor) {
    FaseObjetos f;
    f.chao(kChao);
    auto* a = f.criar<Aranha>(1000, 500);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(a->bbox().bottom, kChao);
}

}  // namespace
