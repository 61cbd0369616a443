/*
 * Tests a plane that a player boards and flies, along with the walls, shots and fuel cans it
 * meets. Most flight tests build a Hangar, which parks a plane on a floor with a player in it,
 * then call embarcar to board it or voando to skip the wind-up as well. From there they set speed,
 * height or timers directly, run whole frames and read back state and sound counts, so the frames
 * each helper runs are part of the tests' arithmetic.
 */
#include <gtest/gtest.h>

#include "game/airplane/aviao.hpp"
#include "game/airplane/muro_aviao.hpp"
#include "game/airplane/projetil_aviao.hpp"
#include "game/input/controles.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Aviao;
using game::Combustivel;
using game::Muro_Aviao;
using game::Projetil_Aviao;
using objetostest::FaseObjetos;
namespace Timer = game::TimerAviao;

constexpr double kChao = 1500;
constexpr double kPes = 30;  // a plane's box bottom below its origin

// A plane parked on the floor with player 1 standing in it.
struct Hangar {
    FaseObjetos f;
    Aviao* a = nullptr;
    game::Jogador* j = nullptr;

    Hangar() {
        f.world->view().area.y = kChao - 900;  // the floor in the lower part of the view
        f.chao(kChao);
        a = f.criar<Aviao>(400, kChao - kPes);
        j = f.jogador(0, 400, kChao);
    }
    int tecla(int botao) { return game::tecla(f.e(), 1, botao); }
    // Runs two frames, one with the key down and one after its release, so that a second call
    // counts as a new press.
    void apertar(int botao) {
        f.apertar(tecla(botao));
        f.quadro();
        f.soltar(tecla(botao));
        f.quadro();
    }
    // Releases the key without running another frame, so callers count their frames from the one
    // that boarded.
    void embarcar() {
        f.apertar(tecla(game::Botao::Cima));
        f.quadro();
        f.soltar(tecla(game::Botao::Cima));
    }
    // Boarded and past the wind-up, in the air.
    void voando() {
        embarcar();
        // Stops the wind-up timer, which would otherwise go on changing the speed set on the next
        // line.
        a->alarm[Timer::Motor] = -1;
        a->hs = game::kVelocidadeAviao;
        a->y = kChao - 600;
        f.quadro();
    }
};

TEST(Aviao, HoldingUpInsideItBoardsItAndTheEngineWindsUpToCruise) {
    Hangar h;
    h.embarcar();
    EXPECT_EQ(h.a->piloto.id, h.j->id());
    EXPECT_EQ(h.j->aviao, 1);
    EXPECT_EQ(h.f.tocados("snd_Aviao_Ligar"), 1);
    const int fps = h.f.world->room_speed();
    h.f.quadros(fps);
    EXPECT_DOUBLE_EQ(h.a->hs, 1);  // rolling a second after boarding
    // Seven half seconds, one for each unit of speed between 1 and 8.
    h.f.quadros(7 * fps / 2);
    EXPECT_DOUBLE_EQ(h.a->hs, 8);
    EXPECT_EQ(h.a->mostrar_botao, 0);
    h.f.quadros(fps / 2);
    EXPECT_EQ(h.a->mostrar_botao, 1);
    EXPECT_FALSE(h.j->visible);
    EXPECT_DOUBLE_EQ(h.j->x, h.a->x);
}

TEST(Aviao, AFlapIsRefusedDuringTheWindUpEvenWithFullFuel) {
    Hangar h;
    h.embarcar();
    h.f.quadros(30);
    h.apertar(game::Botao::O);
    // Upward speed is negative and a flap gives -15, so a value of 0 or more shows that none
    // happened.
    EXPECT_GE(h.a->vs, 0);
    EXPECT_DOUBLE_EQ(h.a->combustivel, 100);
}

// A flap needs fuel above zero, not its full cost of 1.5: after 66 flaps 1 is left, the 67th still
// goes and leaves -0.5, and the 68th finds nothing to spend.
TEST(Aviao, FullFuelGivesSixtySevenFlaps) {
    Hangar h;
    h.voando();
    for (int i = 1; i <= 68; ++i) {
        h.a->y = kChao - 600;  // keep it clear of floor and ceiling
        h.apertar(game::Botao::O);
        if (i <= 67) {
            ASSERT_DOUBLE_EQ(h.a->combustivel, 100 - 1.5 * i) << "flap " << i;
        }
    }
    EXPECT_DOUBLE_EQ(h.a->combustivel, -0.5);  // the 68th was refused
}

TEST(Aviao, BrakingStopsItHalfASecondAndASecondBrakeThenIsIgnored) {
    Hangar h;
    h.voando();
    const int meio = h.f.world->room_speed() / 2;
    h.a->vs = -meio;  // hold its height roughly over the half second
    h.apertar(game::Botao::A);
    EXPECT_DOUBLE_EQ(h.a->hs, 0);
    EXPECT_EQ(h.f.tocados("snd_Parou_Aviao"), 1);
    h.f.quadros(10);
    h.apertar(game::Botao::A);
    EXPECT_EQ(h.f.tocados("snd_Parou_Aviao"), 1);
    // The two presses took two frames each and the wait between them 10, so this brings the total
    // since the first press to exactly half a second. A second brake that restarted the timer
    // would still hold the plane two frames later.
    h.f.quadros(meio - 14);
    EXPECT_DOUBLE_EQ(h.a->hs, 0);
    h.f.quadros(2);
    EXPECT_DOUBLE_EQ(h.a->hs, 8);
}

TEST(Aviao, ItShootsByItselfOnlyWithNoShotOutAndTheCooldownOver) {
    Hangar h;
    h.voando();
    // Two walls ahead, beyond the reach of one shot's life in view.
    h.f.criar<Muro_Aviao>(h.a->x + 900, h.a->y);
    h.f.quadro();
    ASSERT_EQ(h.f.quantos("Projetil_Aviao"), 1);
    EXPECT_EQ(h.f.tocados("snd_Tiro_Aviao"), 1);
    // While the shot flies no other comes, even once the second has passed.
    const int fps = h.f.world->room_speed();
    for (int i = 0; i < fps && h.f.quantos("Muro_Aviao") == 1; ++i) {
        // Clearing the cooldown before each frame leaves the shot in flight as the only thing that
        // can hold back the next one.
        h.a->alarm[Timer::Recarga] = -1;
        h.f.quadro();
        if (h.f.quantos("Projetil_Aviao") == 1) {
            EXPECT_EQ(h.f.tocados("snd_Tiro_Aviao"), 1);
        }
    }
    EXPECT_EQ(h.f.quantos("Muro_Aviao"), 0);
    // The shot is gone, but the cooldown still runs: a new wall waits for it.
    h.a->set_timer(Timer::Recarga, 10);
    h.f.criar<Muro_Aviao>(h.a->x + 900, h.a->y);
    h.f.quadros(9);
    EXPECT_EQ(h.f.tocados("snd_Tiro_Aviao"), 1);
    h.f.quadros(2);
    EXPECT_EQ(h.f.tocados("snd_Tiro_Aviao"), 2);
}

TEST(MuroAviao, OneShotClearsTheWholeStackedColumnAndNotTheColumnBeside) {
    FaseObjetos f;
    for (int i = 0; i < 4; ++i) {
        f.criar<Muro_Aviao>(1000, 200 + 105 + 210 * i);
        f.criar<Muro_Aviao>(1070, 200 + 105 + 210 * i);  // touching its side
    }
    // At y 670 the shot meets the third wall of the column, centred at 725, so the clearing has to
    // spread both up and down from there.
    auto* tiro = f.criar<Projetil_Aviao>(700, 200 + 210 * 2 + 50);
    tiro->hs = 15;
    f.quadros(30);
    EXPECT_EQ(f.quantos("Projetil_Aviao"), 0);
    ASSERT_EQ(f.quantos("Muro_Aviao"), 4);
    for (Muro_Aviao* m : f.world->all_of<Muro_Aviao>()) EXPECT_DOUBLE_EQ(m->x, 1070);
    EXPECT_GE(f.tocados("snd_Muro_Destruido"), 4);
}

TEST(MuroAviao, AShotIntoOtherSolidsJustVanishesAndPlatformsLetItThrough) {
    FaseObjetos f;
    f.criar("Bloqueio_Reto_Atravessavel", 800, 480)->image_yscale = 2;
    f.solido(1200, 400, 70, 200);
    auto* tiro = f.criar<Projetil_Aviao>(700, 500);
    tiro->hs = 15;
    const engine::InstanceId id = tiro->id();
    // At 15 px a frame the shot gets from 700 to about 1150, past the platform but short of the
    // solid at 1200; ten more frames carry it in.
    f.quadros(30);
    EXPECT_FALSE(f.removido(id));  // through the platform
    EXPECT_GT(tiro->x, 1100);
    f.quadros(10);
    EXPECT_TRUE(f.removido(id));
    EXPECT_EQ(f.quantos("Bloqueio_Reto"), 1);
    EXPECT_EQ(f.tocados("snd_Muro_Destruido"), 0);
}

// The three planes cover the plain case (40 to 70), the cap (85.5 would reach 115.5 but stops at
// 100) and a tank below zero, which is not raised to 0 first (-0.5 to 29.5). The last is 3000 px
// from the can, so distance plays no part.
TEST(Combustivel, OneCanRefillsEveryPlaneOfTheLevelByUpToThirty) {
    FaseObjetos f;
    auto* baixo = f.criar<Aviao>(400, 300);
    auto* quase = f.criar<Aviao>(1400, 300);
    auto* longe = f.criar<Aviao>(3400, 300);
    baixo->combustivel = 40;
    quase->combustivel = 85.5;
    longe->combustivel = -0.5;
    f.criar<Combustivel>(400, 300);
    f.quadro();
    EXPECT_EQ(f.quantos("Combustivel"), 0);
    EXPECT_DOUBLE_EQ(baixo->combustivel, 70);
    EXPECT_DOUBLE_EQ(quase->combustivel, 100);
    EXPECT_DOUBLE_EQ(longe->combustivel, 29.5);
    EXPECT_EQ(f.tocados("snd_Pegou_Combustivel"), 1);
}

TEST(Aviao, AStoppedPlaneIsPushedAlongByTheViewsLeftEdge) {
    Hangar h;
    h.voando();
    h.a->hs = 0;
    // A running brake timer keeps the plane from returning to cruise, so its x changes through the
    // view alone.
    h.a->alarm[Timer::Freio] = 100;
    h.f.world->view().area.x = 500;
    h.f.quadro();
    EXPECT_DOUBLE_EQ(h.a->x, 500 + 100);  // the view's left plus the sprite's origin
    h.f.world->view().area.x = 560;
    h.f.quadro();
    EXPECT_DOUBLE_EQ(h.a->x, 560 + 100);
}

TEST(Aviao, RunningIntoASolidWrecksItKillsThePilotAndTheWreckFallsThroughEverything) {
    Hangar h;
    h.voando();
    h.f.solido(h.a->x + 100, kChao - 800, 70, 400);
    const engine::InstanceId piloto = h.j->id();
    // The wall is 100 px ahead and cruise is 8 px a frame, so 20 frames are more than enough; the
    // bound ends the loop if the crash never comes.
    for (int i = 0; i < 20 && !h.a->atingido; ++i) h.f.quadro();
    ASSERT_EQ(h.a->atingido, 1);
    EXPECT_EQ(h.f.tocados("snd_Bateu_Aviao"), 1);
    h.f.quadro();
    EXPECT_TRUE(h.f.removido(piloto));
    EXPECT_DOUBLE_EQ(h.a->image_angle, 270);
    const double y = h.a->y;
    h.f.quadros(50);
    EXPECT_GT(h.a->y, y + 500);
    EXPECT_GT(h.a->bbox().bottom, kChao);  // through the floor
}

TEST(Aviao, LeavingTheViewDownwardEndsThePlaneAndReleasesItsPilot) {
    Hangar h;
    h.voando();
    h.f.solido(0, kChao, 70, 10);  // nothing under the plane now but the view's bottom
    // Removes the first block found, so the floor made by Hangar has to come before the small one
    // just added.
    h.f.world->remove_silently(*h.f.world->first(engine::types().get("Bloqueio_Reto")));
    // Puts the view's bottom at 1200, 300 px below the plane and above where the floor was.
    h.f.world->view().area.y = kChao - 1080 - 300;
    const engine::InstanceId aviao = h.a->id();
    game::Jogador* j = h.j;
    // Watches the plane by its id, as its pointer must not be read once it is gone.
    for (int i = 0; i < 120 && !h.f.removido(aviao); ++i) h.f.quadro();
    EXPECT_TRUE(h.f.removido(aviao));
    EXPECT_EQ(j->aviao, 0);
    EXPECT_FALSE(j->visible);
}

TEST(Aviao, AFingerAnywhereFlapsThePlaneOfTheTouchPlayerAndLiftingItReleasesTheKey) {
    Hangar h;
    h.voando();
    const int pulo = h.tecla(game::Botao::O);
    h.f.ponteiro(engine::InputEvent::Kind::PointerDown, 1500, 200);
    h.f.quadro();
    EXPECT_DOUBLE_EQ(h.a->vs, -15);
    EXPECT_DOUBLE_EQ(h.a->combustivel, 100 - 1.5);
    // The touch works by holding down the player's own flap key, so lifting the finger has to let
    // that key go or it would stay pressed.
    EXPECT_TRUE(h.f.world->input().key_held(pulo));
    h.f.ponteiro(engine::InputEvent::Kind::PointerUp, 1500, 200);
    h.f.quadro();
    EXPECT_TRUE(h.f.world->input().key_held(pulo));  // one frame more
    h.f.quadro();
    EXPECT_FALSE(h.f.world->input().key_held(pulo));
}

}  // namespace
