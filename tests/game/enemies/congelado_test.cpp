/*
 * Checks the ice block that Congelar puts in an enemy's place: what it takes over from the enemy,
 * and how it slides, hits, shatters, thaws, blinks and floats. Each test builds its own stage,
 * freezes a snail directly or through a helper, then runs frames at 60 to the second and reads the
 * block's state. Where a block or an enemy may disappear, its id is taken beforehand and the stage
 * is asked about that id, so the pointer is not needed afterwards.
 */
#include <gtest/gtest.h>

#include "game/enemies/caracol.hpp"
#include "game/enemies/congelado.hpp"
#include "game/enemies/derrota.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace {

using game::Caracol;
using game::Congelado;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPes = 30, kMeio = 32;  // the snail's box below and beside its origin

// The origin goes 30 px above the floor row, so the block rests on the floor from the start. The
// snail's pointer is dropped because Congelar removes the snail and returns its replacement.
Congelado* caracol_congelado(FaseObjetos& f, double x) {
    auto* c = f.criar<Caracol>(x, kChao - kPes);
    return game::Congelar(*c);
}

TEST(Congelado, FreezingReplacesTheEnemyWithoutAFallingPicture) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(1000, kChao - kPes);
    // A flip and a half alpha differ from the usual 1, so finding them on the block shows that
    // they were copied.
    c->image_xscale = -1;
    c->image_alpha = 0.5;
    Congelado* g = game::Congelar(*c);
    EXPECT_TRUE(c->removed());
    // Defeated enemies and shattered blocks leave one of these; a count of 0 tells freezing apart
    // from a defeat.
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 0);
    EXPECT_EQ(g->objeto, "Caracol");
    EXPECT_EQ(g->sprite_index, f.world->sprite("spr_Caracol"));
    EXPECT_DOUBLE_EQ(g->image_xscale, -1);
    EXPECT_DOUBLE_EQ(g->image_alpha, 0.5);
    EXPECT_EQ(g->image_blend, engine::Color::hex(0x17B3E7));
    EXPECT_EQ(g->image_speed, 0);
}

TEST(Congelado, AKickSlides136PixelsOnTheGround) {
    FaseObjetos f;
    f.chao(kChao);
    Congelado* g = caracol_congelado(f, 1000);
    f.quadro();
    f.jogador(0, 1000 - kMeio - 10, kChao);  // overlapping its left side by 8 px
    f.quadros(60);
    EXPECT_DOUBLE_EQ(g->x, 1136);
    EXPECT_DOUBLE_EQ(g->hs, 0);
    EXPECT_DOUBLE_EQ(g->bbox().bottom, kChao);
    EXPECT_FALSE(g->removed());
}

TEST(Congelado, AKickedBlockClearsTheEnemyInItsWay) {
    FaseObjetos f;
    f.chao(kChao);
    Congelado* g = caracol_congelado(f, 1000);
    const engine::InstanceId g_id = g->id();
    // The block's right side is at 1032 and this snail's left side at 1118, a gap of 86 px, well
    // inside the 136 px a kick covers.
    auto* alvo = f.criar<Caracol>(1150, kChao - kPes);
    const engine::InstanceId alvo_id = alvo->id();
    f.quadro();
    f.jogador(0, 1000 - kMeio - 10, kChao);
    // Stops on the frame of the hit, while the hop still shows as a negative vs; more frames could
    // bring the block down again.
    for (int i = 0; i < 30 && !f.removido(alvo_id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(alvo_id));
    EXPECT_FALSE(f.removido(g_id));
    EXPECT_LT(g->vs, 0);  // it hops over what it hit
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
}

TEST(Congelado, LandingOnItShattersItAndBounces) {
    FaseObjetos f;
    f.chao(kChao);
    Congelado* g = caracol_congelado(f, 1000);
    const engine::InstanceId g_id = g->id();
    Jogador* j = f.jogador(0, 1000, 850);
    j->vs = 10;
    for (int i = 0; i < 30 && !f.removido(g_id); ++i) f.quadro();
    ASSERT_TRUE(f.removido(g_id));
    EXPECT_LT(j->vs, 0);
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_TRUE(f.world->get(j->id()));  // the ice never hurts
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
    EXPECT_EQ(f.quantos("Caracol"), 0);
}

TEST(Congelado, ThawsAfterEightSecondsIntoAFreshSnail) {
    FaseObjetos f;
    f.chao(kChao);
    Congelado* g = caracol_congelado(f, 1000);
    const engine::InstanceId g_id = g->id();
    // A scale no fresh snail has: the thawed one must come back at 1, not at the block's -2.
    g->image_xscale = -2;
    f.quadros(8 * 60 - 1);
    ASSERT_FALSE(f.removido(g_id));
    EXPECT_EQ(f.quantos("Caracol"), 0);
    f.quadro();
    EXPECT_TRUE(f.removido(g_id));
    auto caracois = f.world->all_of<Caracol>();
    ASSERT_EQ(caracois.size(), 1u);
    EXPECT_DOUBLE_EQ(caracois[0]->x, 1000);
    EXPECT_DOUBLE_EQ(caracois[0]->image_xscale, 1);
    EXPECT_DOUBLE_EQ(caracois[0]->hs, 0);
    // The new snail stands still with its alarm about to run out, so its first turn is still to
    // come.
    EXPECT_EQ(caracois[0]->alarm[0], 1);
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 0);
}

TEST(Congelado, BlinksInItsLastThreeSeconds) {
    FaseObjetos f;
    f.chao(kChao);
    Congelado* g = caracol_congelado(f, 1000);
    const engine::Color azul = engine::Color::hex(0x17B3E7);
    // The block lasts 480 frames. After 299 it is plain blue, after 300 exactly 180 remain and it
    // is still blue, and from 301 on white and blue alternate frame by frame.
    f.quadros(5 * 60 - 1);
    EXPECT_EQ(g->image_blend, azul);
    f.quadro();
    EXPECT_EQ(g->image_blend, azul);  // timer at exactly 3 s
    f.quadro();
    EXPECT_EQ(g->image_blend, engine::kWhite);
    f.quadro();
    EXPECT_EQ(g->image_blend, azul);
}

// A strip of water surface from x 800 to 1220 whose rows run from `topo` to `topo` + 16.
void superficie(FaseObjetos& f, double topo) {
    // The strip's rows start 8 px below its origin, hence the subtraction; a scale of 6 makes it
    // 420 px wide, 70 px for each unit.
    engine::Instance* agua = f.criar("Nadando", 800, topo - 8);
    agua->image_xscale = 6;
}

constexpr double kAgua = 600;  // top row of the surface strip

// A snail placed in water freezes into a block that keeps its swimming.
Congelado* nadador_congelado(FaseObjetos& f, double y) {
    // The flag is set by hand before freezing, since the block takes its swimming from the enemy
    // at that moment.
    auto* c = f.criar<Caracol>(1000, y);
    c->nadando = 1;
    return game::Congelar(*c);
}

TEST(Congelado, AFrozenSwimmerFloatsUpAtFiveAndRestsOnTheSurface) {
    FaseObjetos f;
    f.chao(kChao);
    superficie(f, kAgua);
    Congelado* g = nadador_congelado(f, 900);
    EXPECT_EQ(g->nadando, 1);
    f.quadro();
    for (int i = 0; i < 20; ++i) {
        const double antes = g->y;
        f.quadro();
        EXPECT_DOUBLE_EQ(g->y, antes - 5);
    }
    // From 930 to 615 is 315 px, or 63 steps of 5, so these frames are more than enough for the
    // block to arrive and settle.
    f.quadros(100);
    // Its bottom came up from 930 in steps of 5; 615 is the first that puts its two bottom
    // rows in the surface.
    EXPECT_DOUBLE_EQ(g->bbox().bottom, 615);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(g->bbox().bottom, 615);
    EXPECT_DOUBLE_EQ(g->vs, 0);
}

TEST(Congelado, AFrozenSwimmerAboveTheSurfaceRisesUntilACeilingStopsIt) {
    FaseObjetos f;
    f.chao(kChao);
    superficie(f, kAgua);
    f.solido(800, 200, 420, 70);
    // Already above the strip at 600, the block meets no surface on its way up; only the solid,
    // whose underside is at 270, can stop it.
    Congelado* g = nadador_congelado(f, 450);
    f.quadros(2);
    const double antes = g->y;
    f.quadro();
    EXPECT_DOUBLE_EQ(g->y, antes - 5);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(g->bbox().top, 270);
}

TEST(Congelado, AFrozenEnemyThatWasNotSwimmingSinksThroughTheWater) {
    FaseObjetos f;
    f.chao(kChao);
    superficie(f, kAgua);
    // The snail's bottom is at 590, just above the surface, so the block has to pass through the
    // strip to reach the floor.
    auto* c = f.criar<Caracol>(1000, 560);
    Congelado* g = game::Congelar(*c);
    EXPECT_EQ(g->nadando, 0);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(g->bbox().bottom, kChao);
}

TEST(Congelado, TwoFrozenEnemiesMeetingBothShatter) {
    FaseObjetos f;
    f.chao(kChao);
    Congelado* a = caracol_congelado(f, 1000);
    const engine::InstanceId a_id = a->id();
    // The origins are 40 px apart and each box is 64 px wide, so the blocks overlap by 24 px from
    // the first frame.
    Congelado* b = caracol_congelado(f, 1040);
    const engine::InstanceId b_id = b->id();
    f.quadro();
    EXPECT_TRUE(f.removido(a_id));
    EXPECT_TRUE(f.removido(b_id));
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 2);
    EXPECT_EQ(f.tocados("snd_Quebrando_Gelo"), 2);
}

}  // namespace
