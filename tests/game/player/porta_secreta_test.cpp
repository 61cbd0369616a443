#include <gtest/gtest.h>

#include "fase_teste.hpp"

namespace {

using playertest::FaseTeste;
namespace tecla = playertest::tecla;

// A secret door that counts the times it was asked to open.
struct T_Porta_Contada : engine::Instance {
    int aberturas = 0;
    void on_user(int event) override { aberturas += event == 0; }
};
// Registered with Porta_Secreta_0 as its parent, so a search for that type finds this door too.
const engine::TypeDef<T_Porta_Contada> porta_def{"T_Porta_Contada", "Porta_Secreta_0"};

struct PortaSecreta : testing::Test {
    FaseTeste f;
    T_Porta_Contada* porta = nullptr;

    void SetUp() override {
        f.solido(0, 500, f.chao);
        f.jogador(0, 500, 500);
        porta = f.world->create<T_Porta_Contada>(490, 440);
        porta->sprite_index = f.bloco;
        f.quadros(2);
    }
};

TEST_F(PortaSecreta, UpPressedAtTheDoorOpensItOnce) {
    f.apertar(tecla::Cima);
    f.quadro();
    EXPECT_EQ(porta->aberturas, 1);
    f.quadros(5);  // held, not pressed again
    EXPECT_EQ(porta->aberturas, 1);
}

TEST_F(PortaSecreta, StandingAtTheDoorOrPressingUpAwayFromItDoesNothing) {
    f.quadros(5);
    EXPECT_EQ(porta->aberturas, 0);
    // The door is moved away and the player stays, so only the distance differs.
    porta->x = 900;
    f.apertar(tecla::Cima);
    f.quadro();
    EXPECT_EQ(porta->aberturas, 0);
}

}  // namespace
