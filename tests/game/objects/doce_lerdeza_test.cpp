/*
 * Walks a player into a slowing sweet and checks the lost speed, the biters it calls and that it
 * calls them once. ComDoce sets the scene and holds the right key down from the start, so each
 * test only steps frames and watches for the overlap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/barnacle_doce.hpp"
#include "game/input/controles.hpp"
#include "game/objects/doce_lerdeza.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Doce_Lerdeza;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 800, kDoceX = 900;

// A sweet on a floor in the view, and a player walking right at it from far off.
struct ComDoce : FaseObjetos {
    Doce_Lerdeza* doce;
    Jogador* j;
    ComDoce() {
        chao(kChao);
        doce = criar<Doce_Lerdeza>(kDoceX, kChao - 35);
        j = jogador(0, 300, kChao);
        apertar(game::tecla(e(), 1, game::Botao::Direita));
    }
    bool dentro() { return world->overlapping(*doce, *j); }
};

TEST(DoceLerdeza, AWalkerInsideItMovesAtThreePixelsAFrameAndSpeedsUpPastIt) {
    ComDoce f;
    double antes = f.j->x;
    double rapido = 0;
    // Contact is seen after a frame has run, so `rapido` ends as the length of the step that
    // reached the sweet, taken at full walking speed.
    while (!f.dentro()) {
        f.quadro();
        rapido = f.j->x - antes;
        antes = f.j->x;
    }
    EXPECT_GT(rapido, 6);
    int quadros_dentro = 0;
    for (; f.dentro() && quadros_dentro < 100; ++quadros_dentro) {
        f.quadro();
        // Five pixels a frame come off, so a walker is down to 3 on its second frame inside.
        if (f.dentro() && quadros_dentro >= 1) {
            EXPECT_LE(f.j->x - antes, 3 + 1e-9) << quadros_dentro;
        }
        antes = f.j->x;
    }
    EXPECT_GT(quadros_dentro, 20);  // 70 px and the player's own width at 3 px a frame
    EXPECT_LT(quadros_dentro, 100);
    // `antes` is the place after the last frame of the loop, so more than 30 px in ten frames
    // means an average above the 3 px of the inside.
    f.quadros(10);
    EXPECT_GT(f.j->x - antes, 30);
}

TEST(DoceLerdeza, TheFirstTouchCallsFourBitersOnceAndTheyEatIt) {
    ComDoce f;
    while (!f.dentro()) f.quadro();
    // The overlap shows only once a frame has ended; one more gives the sweet a step in which to
    // react.
    f.quadro();
    EXPECT_EQ(f.doce->ativado, 1);
    EXPECT_EQ(f.tocados("snd_Canhao"), 1);
    EXPECT_EQ(f.quantos("Barnacle_Doce"), 4);
    for (game::Barnacle_Doce* b : f.world->all_of<game::Barnacle_Doce>()) {
        EXPECT_EQ(b->alvo.id, f.doce->id());
        const engine::Rect& v = f.world->view().area;
        EXPECT_TRUE(b->y == v.y || std::fabs(b->y - (v.y + v.h)) < 11) << b->y;
    }
    const engine::InstanceId id = f.doce->id();
    for (int i = 0; i < 300 && !f.removido(id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(f.tocados("snd_Canhao"), 1);
    EXPECT_GE(f.tocados("snd_Stomp"), 1);
    EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1);
}

TEST(DoceLerdeza, WalkingOutAndBackInCallsNoMoreBiters) {
    ComDoce f;
    // The fixture's player starts far off, so another one replaces it on the sweet itself; `f.j`
    // must not be used after this.
    f.world->remove_silently(*f.world->all_of<Jogador>().front());
    Jogador* j = f.jogador(0, kDoceX, kChao);
    f.quadro();
    // With the first biters gone the sweet is not eaten, and a biter counted at the end could only
    // be a new one.
    for (game::Barnacle_Doce* b : f.world->all_of<game::Barnacle_Doce>())
        f.world->remove_silently(*b);
    j->x = kDoceX - 400;
    f.quadros(3);
    EXPECT_DOUBLE_EQ(f.doce->image_index, 0);  // untouched: still
    j->x = kDoceX;
    f.quadros(3);
    EXPECT_EQ(f.tocados("snd_Canhao"), 1);
    EXPECT_EQ(f.quantos("Barnacle_Doce"), 0);
}

}  // namespace
