/*
 * Tests what lava, quicksand, water and a cannon do to a player, and lava to a snail as well. The
 * liquids are stretched over a floor and the player is dropped in from above, then its speed,
 * place or removal is read after a set number of frames. ComCanhao leaves a player already loaded
 * in the cannon, so its tests begin from there.
 */
#include <gtest/gtest.h>

#include "game/enemies/caracol.hpp"
#include "game/objects/areia_movedica.hpp"
#include "game/objects/atirador.hpp"
#include "game/objects/espinhos.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/lava.hpp"
#include "game/objects/nadando.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

TEST(Lava, KillsThePlayerWhateverItsPowerEvenTheStar) {
    struct Caso {
        int power_up;
        bool estrela;
    };
    for (const Caso c : {Caso{-1, false}, Caso{1, false}, Caso{0, true}}) {
        FaseObjetos f;
        f.chao(kChao + 70);
        auto* lava = f.criar<game::Lava>(900, kChao);
        lava->image_xscale = 3;
        Jogador* j = f.jogador(0, 1000, kChao - 100, c.power_up);
        j->estrela = c.estrela;
        const engine::InstanceId id = j->id();
        f.quadros(30);
        EXPECT_TRUE(f.removido(id)) << c.power_up << " " << c.estrela;
        EXPECT_EQ(f.tocados("snd_Jogador_Morto"), 1) << c.power_up << " " << c.estrela;
        // The fixture starts this digit at 5, so 4 means that exactly one life was taken.
        EXPECT_EQ(f.e().vidas[0][1], 4) << c.power_up << " " << c.estrela;
    }
}

TEST(Lava, TakesAnEnemyThatFallsIn) {
    FaseObjetos f;
    f.chao(kChao + 70);
    auto* lava = f.criar<game::Lava>(900, kChao);
    lava->image_xscale = 3;
    auto* caracol = f.criar<game::Caracol>(1000, kChao - 60);
    const engine::InstanceId id = caracol->id();
    f.quadros(30);
    EXPECT_TRUE(f.removido(id));
}

TEST(AreiaMovedica, ThePlayerSinksAPixelAFrameAndCanAlwaysJumpOut) {
    FaseObjetos f;
    f.chao(kChao + 140);
    auto* areia = f.criar<game::Areia_Movedica>(900, kChao);
    areia->image_xscale = 3;
    areia->image_yscale = 2;
    Jogador* j = f.jogador(0, 1000, kChao - 150);
    // These frames let the fall end, so that the distance measured next is sinking alone.
    f.quadros(30);
    const double afundando = j->y;
    f.quadros(20);
    EXPECT_NEAR(j->y - afundando, 20, 1);
    EXPECT_LE(j->vs, 1);
    // The jump count is back at 0 while the player sinks, as it would be on the ground, and the
    // jump below starts from there.
    EXPECT_EQ(j->pulo, 0);
    f.apertar('G');
    f.quadros(12);
    EXPECT_LT(j->bbox().bottom, kChao);  // out over its top
}

TEST(Nadando, APlayerGoesInWhenItsHeadReachesTheSurfaceAndOutWhenItsFeetRiseToIt) {
    FaseObjetos f;
    f.chao(kChao + 280);
    auto* agua = f.criar<game::Nadando>(900, kChao);
    agua->image_xscale = 3;
    Jogador* j = f.jogador(0, 1000, kChao - 200);
    int dentro = -1;
    // Stops at the first frame that finds the player swimming, so the head's height is read close
    // to the moment of entry.
    for (int i = 0; i < 60 && dentro < 0; ++i) {
        f.quadro();
        if (j->nadando) dentro = i;
    }
    ASSERT_GE(dentro, 0);
    EXPECT_GE(j->bbox().top, kChao + 8 - 30);  // about when the head crossed the strip
    EXPECT_EQ(f.tocados("snd_Entrou_Agua"), 1);
    // The feet are 45 px below the origin, so this puts them at 1010, 2 px under the strip's row
    // at 1008.
    j->y = kChao + 8 - 45 + 2;  // lifted until the feet are in the strip
    j->vs = 0;
    f.quadro();
    EXPECT_EQ(j->nadando, 0);
}

struct ComCanhao : FaseObjetos {
    game::Atirador* canhao = nullptr;
    Jogador* j = nullptr;
    explicit ComCanhao(double facing) {
        chao(kChao);
        canhao = criar<game::Atirador>(1000, kChao - 40);
        canhao->image_xscale = facing;
        j = jogador(0, 1000, kChao);
        // The order matters: a frame at the cannon first, two with the down key held to climb in,
        // then one with it released, so that only the jump key is pressed later.
        quadro();
        apertar('S');
        quadros(2);
        soltar('S');
        quadro();
    }
};

TEST(Atirador, APlayerHoldingDownClimbsInAndIsHeldOutOfSight) {
    ComCanhao f(1);
    EXPECT_EQ(f.canhao->jogador.id, f.j->id());
    f.quadros(30);
    EXPECT_FALSE(f.j->visible);
    EXPECT_DOUBLE_EQ(f.j->x, 1000);
    EXPECT_NEAR(f.j->y, kChao - 40, 5);  // at its origin, lifted out of the floor
    EXPECT_EQ(f.j->pulo, 0);
}

TEST(Atirador, JumpFiresThePlayerFortyFiveAcrossAndSixtyFiveUpFromTheFacingSide) {
    for (const double facing : {1.0, -1.0}) {
        ComCanhao f(facing);
        const engine::Box b = f.canhao->bbox();
        f.apertar('G');
        f.quadro();  // fired, then one frame of the player's own flight
        EXPECT_EQ(f.tocados("snd_Canhao"), 1) << facing;
        EXPECT_NEAR(f.j->hs, 45 * facing, 2) << facing;
        EXPECT_NEAR(f.j->vs, -65, 2) << facing;
        // The shot starts 40 px outside the cannon's box and one frame of flight adds the speed:
        // 40 + 65 = 105 px above its top, and 40 + 45 = 85 px beyond the side it faces.
        EXPECT_NEAR(f.j->y, b.top - 40 - 65, 2) << facing;
        EXPECT_NEAR(f.j->x, facing > 0 ? b.right + 40 + 45 : b.left - 40 - 45, 2) << facing;
        EXPECT_TRUE(f.j->visible) << facing;
        EXPECT_EQ(f.canhao->carregado(), nullptr) << facing;
    }
}

TEST(Atirador, AFiredPlayerCannotBeHurtForOneSecond) {
    ComCanhao f(-1);
    f.apertar('G');
    f.quadro();
    f.soltar('G');
    const double fps = f.world->room_speed();
    // At 60 frames a second the alarm must still be above 57 after the frame that fired.
    EXPECT_GT(f.j->alarm[game::TimerJogador::Imune], fps - 3);
    // Spikes wherever the player flies, for the second.
    auto* e = f.criar<game::Espinhos>(0, 0);
    for (int i = 0; i < int(fps) - 3; ++i) {
        e->x = f.j->x;
        // The spikes' points are 29 px above their origin, so this sets them right at the player's
        // feet, and they are moved again before each frame to follow the flight.
        e->y = f.j->bbox().bottom + 29;
        f.quadro();
    }
    EXPECT_EQ(f.tocados("snd_Atingido") + f.tocados("snd_Jogador_Morto"), 0);
    // By now 1 + 57 + 5 = 63 frames have run at 60 a second, so the protection is over. The player
    // has flown on meanwhile, and the spikes must be brought back under it.
    f.quadros(5);
    e->x = f.j->x;
    e->y = f.j->bbox().bottom + 29;
    f.quadro();
    EXPECT_EQ(f.tocados("snd_Morrer"), 1);
}

}  // namespace
