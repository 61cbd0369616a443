/*
 * Checks that a spawner releases one creature per interval, by stepping a small room frame by
 * frame and counting instances of the named type. One test sets the interval and the type, the
 * other relies on the defaults.
 */
#include <gtest/gtest.h>

#include "game/objects/criador_de_monstros.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Criador_De_Monstros;
using objetostest::FaseObjetos;

// A snail at the spawner's place every `tempo` seconds, the first one `tempo` seconds in; any
// type can be named instead.
TEST(CriadorDeMonstros, ACreatureEveryTempoSecondsAtItsPlace) {
    struct Caso {
        double tempo;
        const char* monstro;
    };
    for (const Caso c : {Caso{3, "Caracol"}, Caso{1.5, "Caracol"}, Caso{2, "Tijolo"}}) {
        FaseObjetos f;
        f.chao(800);
        auto* cria = f.criar<Criador_De_Monstros>(1000, 700);
        cria->tempo = c.tempo;
        cria->monstro = c.monstro;
        // The fields are set after creation, so the room-start event is run by hand before the
        // frames are counted.
        cria->on_room_start();
        const int intervalo = int(c.tempo * f.world->room_speed());
        f.quadros(intervalo - 1);
        EXPECT_EQ(f.quantos(c.monstro), 0) << c.tempo;
        f.quadro();
        ASSERT_EQ(f.quantos(c.monstro), 1) << c.tempo;
        const engine::Instance* primeiro = f.world->first(engine::types().get(c.monstro));
        EXPECT_DOUBLE_EQ(primeiro->y, 700);
        // Two more intervals must bring exactly two more creatures, so the timer has to restart
        // itself without drifting.
        f.quadros(2 * intervalo);
        EXPECT_EQ(f.quantos(c.monstro), 3) << c.tempo;
    }
}

TEST(CriadorDeMonstros, ByDefaultItReleasesSnailsEveryThreeSeconds) {
    FaseObjetos f;
    f.chao(800);
    f.criar<Criador_De_Monstros>(1000, 700);
    f.quadros(3 * f.world->room_speed());
    EXPECT_EQ(f.quantos("Caracol"), 1);
}

}  // namespace
