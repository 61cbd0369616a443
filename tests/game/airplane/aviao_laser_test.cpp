#include <gtest/gtest.h>

#include "game/airplane/aviao.hpp"
#include "game/input/controles.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/laser_porta.hpp"

namespace {

using game::Aviao;
using game::Laser_Porta;
using objetostest::FaseObjetos;

constexpr double kChao = 1500, kPes = 30;

// A plane flying right at cruise speed, 600 px over the floor, at a laser gate five segments
// tall across its way: burning (just switched on) or resting (just switched off).
TEST(AviaoLaser, ABurningGateWrecksThePlaneAndARestingOneLetsItThrough) {
    for (const bool ligada : {true, false}) {
        FaseObjetos f;
        f.world->view().area.y = kChao - 900;
        f.chao(kChao);
        Aviao* a = f.criar<Aviao>(400, kChao - kPes);
        f.jogador(0, 400, kChao);
        const int cima = game::tecla(f.e(), 1, game::Botao::Cima);
        f.apertar(cima);
        f.quadro();
        f.soltar(cima);
        a->alarm[game::TimerAviao::Motor] = -1;
        a->hs = game::kVelocidadeAviao;
        a->y = kChao - 600;
        Laser_Porta* porta = f.criar<Laser_Porta>(a->x + 120, a->y);
        porta->image_yscale = 5;
        f.quadro();
        if (!ligada) {
            porta->alarm[0] = 1;  // its two seconds of burning over at once
            f.quadro();
        }
        ASSERT_EQ(porta->ligada(), ligada);
        for (int i = 0; i < 30 && !a->atingido; ++i) f.quadro();
        EXPECT_EQ(a->atingido, ligada ? 1 : 0) << ligada;
        EXPECT_EQ(f.tocados("snd_Bateu_Aviao"), ligada ? 1 : 0) << ligada;
    }
}

}  // namespace
