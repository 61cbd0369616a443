/*
 * Plays a timeline-driven cutscene frame by frame and checks its state at chosen moments. The
 * fixture sets up the road, both characters, a distant player and the camera object, then releases
 * the view so that a test decides when the figure is seen. Moving the view's left edge to 2000
 * sets the scene going. From then on the tests step by timeline position, not by counted frames,
 * and read positions, sprites and running sound totals.
 */
#include <gtest/gtest.h>

#include "game/bosses/chefao_3_cena_chefao_2.hpp"
#include "game/bosses/jogador_levado_cena.hpp"
#include "game/level/view.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Chefao_3_Cena_Chefao_2;
using game::Jogador;
using game::Jogador_Levado_Cena;
using objetostest::FaseObjetos;

constexpr double kEstrada = 590;  // the top of the road the scene happens on
constexpr double kFigura = 3010, kLevado = 3530;

// The road of the scene, the figure on it, the captured character further on and a player
// far behind, with the view away from the figure.
struct Cena : FaseObjetos {
    Chefao_3_Cena_Chefao_2* c;
    Jogador_Levado_Cena* l;
    Jogador* j;
    game::View* camera;
    engine::InstanceId c_id, l_id;
    Cena() {
        chao(kEstrada);
        camera = criar<game::View>(0, 0);
        c = criar<Chefao_3_Cena_Chefao_2>(kFigura, kEstrada - 65);
        l = criar<Jogador_Levado_Cena>(kLevado, kEstrada - 45);
        j = jogador(0, 1000, kEstrada);
        // Ids are kept because the scene removes both characters, after which the pointers must
        // not be used.
        c_id = c->id();
        l_id = l->id();
        // With nothing followed, the view stays where a test puts it through area.x.
        world->view().follow = engine::kNoInstance;
    }
    // An alarm at -1 is not counting, so any other value means the hold is still on.
    bool parado(const Jogador& p) const { return p.alarm[game::TimerJogador::Congelado] != -1; }
    // Brings the figure into view and runs until the scene's moment `m` has been played.
    void ate_o_momento(int m) {
        // The removal check comes first, as it guards the read through c. The cap of 1000 frames
        // ends the loop if the scene never starts.
        for (int i = 0; i < 1000 && !removido(c_id) && c->timeline.position < m + 1; ++i) quadro();
    }
};

TEST(Chefao3CenaChefao2, OutOfViewItWaitsWithItsSceneNotStartedAndThePlayersFree) {
    Cena s;
    s.quadros(120);
    EXPECT_FALSE(s.c->timeline.running);
    EXPECT_EQ(s.c->timeline.timeline->name, "tl_Chefao_3_Ice12");
    EXPECT_FALSE(s.parado(*s.j));
    EXPECT_DOUBLE_EQ(s.c->y, kEstrada - 65);  // it fell onto the road and stands there
    EXPECT_EQ(s.tocados("snd_Portal"), 0);
}

TEST(Chefao3CenaChefao2, InViewItTakesTheCameraAndTheMusicAndHoldsThePlayersStill) {
    Cena s;
    s.quadro();
    s.world->view().area.x = 2000;
    s.quadro();
    EXPECT_TRUE(s.c->timeline.running);
    EXPECT_EQ(s.world->view().follow, s.c->id());
    EXPECT_TRUE(s.world->audio().music_playing());
    EXPECT_EQ(s.world->audio().music_track(), 4);
    const double x = s.j->x;
    s.apertar('D');
    // These 200 frames end before moment 269, so the figure still exists throughout.
    for (int f = 0; f < 200; ++f) {
        s.quadro();
        ASSERT_TRUE(s.parado(*s.j)) << f;
    }
    EXPECT_DOUBLE_EQ(s.j->x, x);
}

TEST(Chefao3CenaChefao2, ItVanishesAndComesBackByTheCapturedCharacterWithAPuffEachTime) {
    Cena s;
    s.world->view().area.x = 2000;
    s.ate_o_momento(0);
    EXPECT_LT(s.c->image_xscale, 0);  // facing left, back toward the players
    s.ate_o_momento(30);
    EXPECT_EQ(s.c->sprite_index, s.world->sprite("spr_Chefe3_Pulando"));
    EXPECT_LT(s.c->vs, 0);
    s.ate_o_momento(60);
    EXPECT_FALSE(s.c->visible);
    EXPECT_EQ(s.tocados("snd_Portal"), 1);
    s.ate_o_momento(90);
    EXPECT_TRUE(s.c->visible);
    // 70 px to the left of the captured character, who stands at 3530.
    EXPECT_DOUBLE_EQ(s.c->x, 3460);
    EXPECT_EQ(s.c->sprite_index, s.world->sprite("spr_Chefe3_Parado"));
    EXPECT_EQ(s.l->sprite_index, s.world->sprite("spr_Jogador_Levado_Atingido"));
    EXPECT_EQ(s.tocados("snd_Portal"), 2);
    s.ate_o_momento(150);
    EXPECT_FALSE(s.c->visible);
    EXPECT_FALSE(s.l->visible);
    EXPECT_EQ(s.tocados("snd_Portal"), 3);
    s.ate_o_momento(180);
    EXPECT_TRUE(s.c->visible);
    EXPECT_TRUE(s.l->visible);
    // The figure now stands 30 px to the right of the captured character, both having moved while
    // hidden.
    EXPECT_DOUBLE_EQ(s.c->x, 3465);
    EXPECT_DOUBLE_EQ(s.l->x, 3435);
    EXPECT_EQ(s.tocados("snd_Portal"), 4);
    s.ate_o_momento(210);
    const double xc = s.c->x, xl = s.l->x;
    s.quadros(10);
    EXPECT_DOUBLE_EQ(s.c->x, xc + 60);  // both walk off to the right at 6 px a frame
    EXPECT_DOUBLE_EQ(s.l->x, xl + 60);
    EXPECT_EQ(s.c->sprite_index, s.world->sprite("spr_Chefe3_Andando"));
}

TEST(Chefao3CenaChefao2, AtTheEndBothAreGoneTheCameraIsThePlayersAndTheyMoveAgain) {
    Cena s;
    s.world->view().area.x = 2000;
    s.ate_o_momento(269);
    // The helper also stops on removal, so this confirms that the scene's last frame is still to
    // come.
    ASSERT_FALSE(s.removido(s.c_id));
    EXPECT_TRUE(s.parado(*s.j));
    s.quadro();
    EXPECT_TRUE(s.removido(s.c_id));
    EXPECT_TRUE(s.removido(s.l_id));
    EXPECT_EQ(s.world->view().follow, s.camera->id());
    EXPECT_DOUBLE_EQ(s.world->view().hborder, 960);
    EXPECT_DOUBLE_EQ(s.world->view().vborder, 540);
    // The hold is still on just before the figure goes, so it gets two frames to run out.
    s.quadros(2);
    EXPECT_FALSE(s.parado(*s.j));
    const double x = s.j->x;
    s.apertar('D');
    s.quadros(20);
    EXPECT_GT(s.j->x, x + 50);
}

}  // namespace
