/*
 * Steps a laser turret, a missile launcher, its missiles and a leaping rock through a small stage
 * and checks their aim, timing and effect on players. Each test builds its own FaseObjetos, places
 * the objects, advances it with quadro or quadros, and then reads fields, instance counts and the
 * number of times a sound was played. Waits that stand for seconds are computed from room_speed.
 * Instances may be removed during a frame, so a test that expects this keeps the id beforehand and
 * asks removido afterwards.
 */
#include <gtest/gtest.h>

#include "game/objects/fase_objetos.hpp"
#include "game/weapons/arma_laser.hpp"
#include "game/weapons/arma_missil.hpp"
#include "game/weapons/pedra_inimiga.hpp"

namespace {

using game::Arma_Laser;
using game::Arma_Missil;
using game::Missil;
using game::Pedra_Inimiga;
using objetostest::FaseObjetos;

// The y of the floor. Y grows downward, so kChao - 300 is a point above it.
constexpr double kChao = 1000;

// A turret 300 px over a player standing on the floor, its sight about to sweep through it.
struct Torre {
    FaseObjetos f;
    Arma_Laser* laser = nullptr;
    game::Jogador* j = nullptr;

    // The player stands 60 px to the side and 300 px below, about 11 degrees off the vertical and
    // well inside the sweep of 60. It starts with a power so that a hit shows as its loss.
    explicit Torre(double x) {
        f.chao(kChao);
        laser = f.criar<Arma_Laser>(x, kChao - 300);
        j = f.jogador(0, x + 60, kChao, game::Poder::Vermelho);
    }
    // Frames until the beam fires, or -1.
    int ate_disparar(int limite) {
        // Looks after each frame and stops at once, so the caller finds the stage on the very
        // frame of the shot.
        for (int i = 1; i <= limite; ++i) {
            f.quadro();
            if (laser->laser == 1) return i;
        }
        return -1;
    }
};

// The sight starts at 0, gains one degree a frame up to 60, turns there, needs 120 frames to reach
// -60, turns again and is at -50 ten frames later. baixando_angulo is 1 while the angle falls.
TEST(ArmaLaser, TheSightSweepsOneDegreeAFrameBetweenSixtyEitherWay) {
    FaseObjetos f;
    auto* l = f.criar<Arma_Laser>(1000, 300);  // nobody in its way
    f.quadros(60);
    EXPECT_DOUBLE_EQ(l->angulo, 60);
    EXPECT_EQ(l->baixando_angulo, 1);
    f.quadros(120);
    EXPECT_DOUBLE_EQ(l->angulo, -60);
    EXPECT_EQ(l->baixando_angulo, 0);
    f.quadros(10);
    EXPECT_DOUBLE_EQ(l->angulo, -50);
}

TEST(ArmaLaser, ItFiresOnlyWhileTheTurretItselfIsInsideTheView) {
    Torre dentro(1000);
    EXPECT_GT(dentro.ate_disparar(120), 0);
    EXPECT_EQ(dentro.f.tocados("snd_Laser2"), 1);
    EXPECT_EQ(dentro.j->power_up, game::Poder::Nenhum);  // hurt: the power is lost

    // The same turret just right of the view: its sight reaches a player inside it in vain.
    Torre fora(1920 + 20);
    fora.j->x = 1900;
    fora.laser->angulo = -20;
    // A full sweep there and back is 240 frames at one degree each, so the sight passes through
    // its whole range and the silence is not a matter of timing.
    EXPECT_EQ(fora.ate_disparar(240), -1);
    EXPECT_EQ(fora.f.tocados("snd_Laser2"), 0);
    EXPECT_EQ(fora.j->power_up, game::Poder::Vermelho);
}

TEST(ArmaLaser, AfterFiringItKeepsItsAngleForOneSecond) {
    Torre t(1000);
    ASSERT_GT(t.ate_disparar(120), 0);
    const double angulo = t.laser->angulo;
    t.j->x = 3000;  // out of the sight's reach
    const int segundo = t.f.world->room_speed();
    t.f.quadros(segundo);
    EXPECT_DOUBLE_EQ(t.laser->angulo, angulo);
    EXPECT_EQ(t.laser->laser, 0);
    EXPECT_DOUBLE_EQ(t.laser->numero_laser, 1);
    // The hold is over by now. Only a change is asked for, not an exact angle.
    t.f.quadros(2);
    EXPECT_NE(t.laser->angulo, angulo);
}

TEST(ArmaMissil, ALauncherFacingLeftFiresFromItsLeftSideToTheLeft) {
    for (int lado : {-1, 1}) {
        FaseObjetos f;
        auto* a = f.criar<Arma_Missil>(1000, 500);
        a->image_xscale = lado;
        a->tempo_missil = 2;
        // The launcher waits the full interval, and the missile appears on the frame after it.
        const int espera = 2 * f.world->room_speed();
        f.quadros(espera);
        EXPECT_EQ(f.quantos("Missil"), 0);
        f.quadro();
        // Must stop the test on failure, since the next line takes the first missile and the
        // checks below dereference it.
        ASSERT_EQ(f.quantos("Missil"), 1) << "side " << lado;
        Missil* m = f.world->first<Missil>();
        EXPECT_DOUBLE_EQ(m->hs, 8 * lado);
        // Made 1.5 times the launcher's origin offset ahead, it has flown its first step since.
        EXPECT_DOUBLE_EQ(m->x - m->hs, 1000 + lado * (1.5 * 45));
        EXPECT_DOUBLE_EQ(m->y, 500);
        EXPECT_EQ(int(a->image_index), 1);  // the flash
        EXPECT_EQ(f.tocados("snd_Laser"), 1);
    }
}

TEST(ArmaMissil, OnScreenItFiresEveryIntervalPlusTheHalfSecondFlash) {
    FaseObjetos f;
    auto* a = f.criar<Arma_Missil>(1000, 500);
    a->tempo_missil = 1;
    const int fps = f.world->room_speed();
    // At 60 frames a second this is 271 frames. The first shot comes on frame 61 and the next ones
    // 90 frames apart, on 151 and 241. If the flash did not delay the next wait, a fourth shot
    // would fit in.
    f.quadros(3 * (fps + fps / 2) + 1);
    EXPECT_EQ(f.tocados("snd_Laser"), 3);
}

// X 2500 lies beyond the 1920 px wide view, while the other launcher is in view and is held back
// by comportamento alone.
TEST(ArmaMissil, OffScreenOrToldNotToItDoesNotFire) {
    FaseObjetos longe, parado;
    longe.criar<Arma_Missil>(2500, 500);
    parado.criar<Arma_Missil>(1000, 500)->comportamento = 1;
    longe.quadros(200);
    parado.quadros(200);
    EXPECT_EQ(longe.quantos("Missil") + parado.quantos("Missil"), 0);
}

// Three missiles share the stage, each with one way to end. At 8 px a frame the first two cover
// their 200 px to the wall and to the player in at most 25 frames, inside the 30 stepped. The
// third creeps at 1 px a frame with nothing ahead of it, so only its age can remove it.
TEST(Missil, ItEndsOnASolidOnAPlayerItHurtsOrAfterFourSeconds) {
    FaseObjetos f;
    f.chao(545);
    f.solido(1200, 400, 70, 200);
    auto* contra_parede = f.criar<Missil>(1000, 500);
    contra_parede->hs = 8;
    const engine::InstanceId parede = contra_parede->id();
    game::Jogador* j = f.jogador(0, 700, 545, game::Poder::Azul);
    auto* contra_jogador = f.criar<Missil>(900, 500);
    contra_jogador->hs = -8;
    const engine::InstanceId jogador = contra_jogador->id();
    auto* solto = f.criar<Missil>(2000, 200);
    solto->hs = 1;
    const engine::InstanceId livre = solto->id();
    f.quadros(30);
    EXPECT_TRUE(f.removido(parede));
    EXPECT_TRUE(f.removido(jogador));
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_FALSE(f.removido(livre));
    // Takes off the 30 frames already run, so the total is exactly four seconds.
    f.quadros(4 * f.world->room_speed() - 30);
    EXPECT_TRUE(f.removido(livre));
}

// A rock on the floor `distancia` px left of a player.
struct Pedra {
    FaseObjetos f;
    Pedra_Inimiga* p = nullptr;
    game::Jogador* j = nullptr;
    Pedra(double distancia) {
        f.chao(kChao);
        p = f.criar<Pedra_Inimiga>(1000, kChao - 35);
        // A negative distance puts the player on the rock's left.
        j = f.jogador(0, 1000 + distancia, kChao, game::Poder::Vermelho);
    }
};

TEST(PedraInimiga, ItLeapsAtTheNearestPlayer) {
    Pedra r(400);
    r.f.quadro();
    EXPECT_EQ(r.p->pulo, 1);
    EXPECT_DOUBLE_EQ(r.p->hs, 15);  // toward the player
    EXPECT_DOUBLE_EQ(r.p->vs, -25);
    EXPECT_GT(r.p->image_xscale, 0);
    EXPECT_EQ(r.p->alvo.id, r.j->id());
}

// The rock covers 15 px a frame, so it crosses the 260 px in about 18 frames, close to a third of
// a second at 60 frames a second. Image 1 marks the slam, and the loop stops on its first frame so
// that the speeds read are those of that moment.
TEST(PedraInimiga, ItSlamsStraightDownOnceOverAPlayerAfterAThirdOfASecond) {
    Pedra r(260);
    const int terco = r.f.world->room_speed() / 3;
    int batida = -1;
    for (int i = 1; i <= 60 && batida < 0; ++i) {
        r.f.quadro();
        if (int(r.p->image_index) == 1) batida = i;
    }
    ASSERT_GT(batida, terco);
    EXPECT_DOUBLE_EQ(r.p->hs, 0);
    EXPECT_GE(r.p->vs, 20);
    EXPECT_LT(r.p->bbox().left, r.j->bbox().right);  // over the player
    EXPECT_GT(r.p->bbox().right, r.j->bbox().left);
}

TEST(PedraInimiga, ALeapThatPassesNoPlayerLandsAndRestsASecond) {
    Pedra r(-2000);       // far to the left: the leap falls far short
    r.j->x = 1000 + 900;  // right, beyond any leap's reach
    int pousou = -1;
    for (int i = 1; i <= 120 && pousou < 0; ++i) {
        r.f.quadro();
        // pulo is also 0 before the leap begins, so the first two frames are skipped to avoid
        // taking the start for a landing.
        if (i > 2 && r.p->pulo == 0) pousou = i;
    }
    ASSERT_GT(pousou, 0);
    EXPECT_EQ(int(r.p->image_index), 0);
    int de_novo = -1;
    for (int i = 1; i <= 120 && de_novo < 0; ++i) {
        r.f.quadro();
        if (r.p->pulo == 1) de_novo = i;
    }
    // Counted from the landing frame, the next leap comes after one second, with one frame of
    // leeway: 60 or 61 at 60 frames a second.
    EXPECT_GE(de_novo, r.f.world->room_speed());
    EXPECT_LE(de_novo, r.f.world->room_speed() + 1);
}

}  // namespace
