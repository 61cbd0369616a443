/*
 * Steps a room frame by frame through the four seconds between the first boss's defeat and its
 * burst, and checks what the burst sets going. The fixture holds a playing track, a camera resting
 * on its rail, the second boss's scene and the defeated boss. The wait is silent and shaking;
 * frame 240 removes the instance, starts the next track, moves the camera and wakes the scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/room.hpp"
#include "game/bosses/chefao1_destruido.hpp"
#include "game/bosses/chefao_2_cena.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Chefao1_Destruido;
using objetostest::FaseObjetos;

constexpr int kQuatroSegundos = 240;
constexpr engine::SoundId kMusicaDoChefe = 4;

struct Fim : FaseObjetos {
    engine::PathDef trilho{"camera rail", {{960, 580}, {2880, 580}}, false};
    engine::Instance* camera = nullptr;
    game::Chefao_2_Cena* cena = nullptr;
    Chefao1_Destruido* d = nullptr;

    Fim() {
        // Has to play before the defeated boss is created, since that creation is what silences
        // it.
        world->audio().music_play(kMusicaDoChefe, true);
        camera = criar("View_Path", 960, 580);
        // The rail is set but not started, so the camera rests at 960 until the burst gives it
        // speed.
        camera->path.path = &trilho;
        cena = criar<game::Chefao_2_Cena>(3500, 500);
        d = criar<Chefao1_Destruido>(1000, 600);
    }
};

TEST(Chefao1Destruido, TheMusicIsSilentUntilTheBurstThenTrackOnePlaysOn) {
    Fim f;
    EXPECT_FALSE(f.world->audio().music_playing());
    EXPECT_EQ(f.d->image_blend, engine::Color::hex(0xFF0000));
    EXPECT_DOUBLE_EQ(f.d->image_speed, 0);
    const engine::InstanceId id = f.d->id();
    int q = 0;
    while (!f.removido(id) && q < 400) {
        ASSERT_FALSE(f.world->audio().music_playing()) << q;
        ASSERT_EQ(f.tocados("snd_Explosao_Chefao"), 0) << q;
        f.quadro();
        ++q;
    }
    EXPECT_EQ(q, kQuatroSegundos);
    EXPECT_TRUE(f.world->audio().music_playing());
    EXPECT_EQ(f.world->audio().music_track(), Chefao1_Destruido::kMusicaDepois);
    EXPECT_EQ(f.tocados("snd_Explosao_Chefao"), 1);
    f.quadros(600);
    EXPECT_TRUE(f.world->audio().music_playing());  // looping
}

// Right and left of where it fell, a pixel further each frame, still for the last 15 frames.
TEST(Chefao1Destruido, ShakesWiderEveryFrameWithTheBeamSoundAndIsStillAtTheEnd) {
    Fim f;
    double antes = 0;
    int trocas = 0;
    for (int q = 1; q < kQuatroSegundos - 16; ++q) {
        f.quadro();
        const double desvio = f.d->x - 1000;
        ASSERT_NE(desvio, 0) << q;
        ASSERT_GT(std::fabs(desvio), std::fabs(antes)) << q;
        // The first frame has no earlier side to compare with, so 223 frames swapping sides each
        // time give 222 changes, which is 240 - 16 - 2.
        if (antes != 0 && (desvio > 0) != (antes > 0)) ++trocas;
        antes = desvio;
    }
    EXPECT_EQ(trocas, kQuatroSegundos - 16 - 2);
    EXPECT_GE(f.tocados("snd_Beam_Chefao"), 1);
    f.quadros(4);
    // These are frames 228 to 237, so d still exists throughout; it goes on frame 240.
    for (int q = 0; q < 10; ++q) {
        f.quadro();
        ASSERT_DOUBLE_EQ(f.d->x, 1000) << q;
    }
}

// The burst sends the camera along its rail at 15 px a frame to the rail's end, and wakes the
// second boss's scene.
TEST(Chefao1Destruido, TheBurstSendsTheCameraAlongItsRailAndWakesTheSecondBoss) {
    Fim f;
    f.quadros(kQuatroSegundos - 1);
    EXPECT_EQ(f.cena->ativado, 0);
    EXPECT_DOUBLE_EQ(f.camera->x, 960);
    f.quadro();
    EXPECT_EQ(f.cena->ativado, 1);
    EXPECT_DOUBLE_EQ(f.camera->path.speed, 15);
    double antes = f.camera->x;
    for (int q = 0; q < 200; ++q) {
        f.quadro();
        // The 1920 px of rail last 128 frames at 15 px, and the rest of the 200 check that the
        // camera stays at the end.
        ASSERT_NEAR(f.camera->x, std::min(antes + 15, 2880.0), 1e-6) << q;
        antes = f.camera->x;
    }
    EXPECT_DOUBLE_EQ(f.camera->x, 2880);
}

}  // namespace
