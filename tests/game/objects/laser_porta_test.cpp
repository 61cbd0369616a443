/*
 * Follows a laser gate through its on and off cycle, and checks that harm and sound go with the
 * state that `ligada()` reports. ComPorta builds the gate, and each test picks a frame inside the
 * wanted part of the cycle.
 */
#include <gtest/gtest.h>

#include "game/objects/fase_objetos.hpp"
#include "game/objects/laser_porta.hpp"

namespace {

using game::Laser_Porta;
using objetostest::FaseObjetos;

constexpr double kChao = 800, kPortaX = 1000;

// A gate three segments tall standing on a floor.
struct ComPorta : FaseObjetos {
    Laser_Porta* porta;
    ComPorta() {
        chao(kChao);
        // The height above the floor and the scale belong together; changing one alone lifts the
        // gate or sinks it.
        porta = criar<Laser_Porta>(kPortaX, kChao - 105);
        porta->image_yscale = 3;
    }
};

// Off at first, on from the second frame for two seconds, then off for four, and again.
TEST(LaserPorta, OnForTwoSecondsOffForFour) {
    ComPorta f;
    const int s = f.world->room_speed();
    struct Marca {
        int quadro;
        bool ligada;
    };
    int feitos = 0;
    // With `s` = 60 the gate is on for frames 1 to 120, off for 121 to 360 and on again for 361 to
    // 480. The marks must stay in rising order, as only the difference is run.
    for (const Marca m : {Marca{0, false}, Marca{1, true}, Marca{2 * s, true},
                          Marca{2 * s + 1, false}, Marca{6 * s, false}, Marca{6 * s + 1, true},
                          Marca{8 * s, true}, Marca{8 * s + 1, false}}) {
        f.quadros(m.quadro - feitos);
        feitos = m.quadro;
        EXPECT_EQ(f.porta->ligada(), m.ligada) << m.quadro;
    }
}

TEST(LaserPorta, HurtsAPlayerWalkingIntoItOnlyWhileOn) {
    for (const bool ligada : {true, false}) {
        ComPorta f;
        f.quadros(ligada ? 10 : 3 * f.world->room_speed());
        ASSERT_EQ(f.porta->ligada(), ligada);
        // Having a power makes a hit sound snd_Atingido instead of killing the player.
        f.jogador(0, kPortaX - 10, kChao, 1);
        f.quadros(2);
        EXPECT_EQ(f.tocados("snd_Atingido"), ligada ? 1 : 0) << ligada;
    }
}

TEST(LaserPorta, HumsWhileOnInViewAndFallsSilentWhenOff) {
    ComPorta f;
    f.world->view().area.x = kPortaX - 900;
    f.quadros(10);
    EXPECT_TRUE(f.world->audio().is_playing("snd_Parede_Laser"));
    f.quadros(2 * f.world->room_speed());
    EXPECT_FALSE(f.porta->ligada());
    EXPECT_FALSE(f.world->audio().is_playing("snd_Parede_Laser"));
}

}  // namespace
