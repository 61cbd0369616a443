#include <gtest/gtest.h>

#include "game/objects/cogumelo_explosivo.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Cogumelo_Explosivo;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 800, kX = 900;
constexpr double kCentroY = kChao - 35;  // the blast's centre over the cap

struct ComCogumelo : FaseObjetos {
    Cogumelo_Explosivo* c;
    explicit ComCogumelo(double x = kX) {
        chao(kChao);
        c = criar<Cogumelo_Explosivo>(x, kChao);
    }
    // Frames until the blast starts (the ring's first growth), at most `limite`.
    int ate_a_explosao(int limite = 400) {
        int n = 0;
        while (!c->explodindo() && n < limite) {
            quadro();
            ++n;
        }
        return n;
    }
};

TEST(CogumeloExplosivo, SwellsWaitsHalfASecondThenItsBlastGrowsThreeAndAHalfAFrameForASecond) {
    ComCogumelo f;
    f.quadro();
    EXPECT_EQ(f.c->ativado, 1);
    for (double escala : {1.1, 1.2, 1.3, 1.4, 1.5}) {
        f.quadro();
        EXPECT_NEAR(f.c->image_yscale, escala, 1e-9);
    }
    EXPECT_NEAR(f.c->image_xscale, 1.5, 1e-9);
    // Half a second at full size, then the blast.
    const int espera = f.ate_a_explosao();
    EXPECT_EQ(espera, 30);
    EXPECT_NEAR(f.c->alcance, 5 + 3.5, 1e-9);
    for (int k = 2; k <= 59; ++k) {
        f.quadro();
        ASSERT_NEAR(f.c->alcance, 5 + 3.5 * k, 1e-9) << k;
        ASSERT_TRUE(f.c->explodindo()) << k;
    }
    f.quadro();  // a second after it began, the blast is over
    EXPECT_FALSE(f.c->explodindo());
    EXPECT_EQ(f.c->ativado, 0);
    EXPECT_EQ(f.c->alcance, 5);
    f.quadros(5);
    EXPECT_NEAR(f.c->image_yscale, 1, 1e-9);  // shrunk back
}

TEST(CogumeloExplosivo, BurstsEveryTempoSecondsWhileInView) {
    for (double tempo : {3.0, 2.0}) {
        ComCogumelo f;
        f.c->tempo = tempo;
        const int primeira = f.ate_a_explosao();
        f.quadros(70);  // the blast and the shrinking are over
        ASSERT_EQ(f.c->ativado, 0) << tempo;
        const int segunda = primeira + 70 + f.ate_a_explosao();
        EXPECT_EQ(segunda - primeira, int(tempo * 60)) << tempo;
    }
}

TEST(CogumeloExplosivo, OutOfViewItNeverCharges) {
    ComCogumelo f(3000);
    f.quadros(300);
    EXPECT_EQ(f.c->ativado, 0);
    EXPECT_FALSE(f.c->explodindo());
}

// A player whose box's near edge is `d` px from the centre is hurt in the first blast frame
// whose ring reaches it; one beyond the last ring never is.
TEST(CogumeloExplosivo, HurtsAPlayerOnceItsGrowingRingReachesIt) {
    struct Caso {
        double d;
        int quadro;  // of the blast, from 1; 0: never hurt
    };
    for (const Caso c : {Caso{0, 1}, Caso{100, 28}, Caso{200, 56}, Caso{260, 0}}) {
        ComCogumelo f;
        Jogador* j = f.jogador(0, 2000, kChao, 1);
        j->x += kX + c.d - j->bbox().left;  // its box spans the centre's height, standing
        f.ate_a_explosao();
        int atingido = f.c->explodindo() && j->power_up == game::Poder::Nenhum ? 1 : 0;
        for (int k = 2; k <= 60 && !atingido; ++k) {
            f.quadro();
            if (j->power_up == game::Poder::Nenhum) atingido = k;
        }
        EXPECT_EQ(atingido, c.quadro) << c.d;
    }
}

// The blast takes one player a frame; one it cannot hurt (starred, or still recovering from a
// hit) does not keep it from the others in its reach.
TEST(CogumeloExplosivo, APlayerItCannotHurtDoesNotShieldAnother) {
    for (bool estrela : {true, false}) {
        ComCogumelo f;
        Jogador* protegido = f.jogador(0, kX - 10, kChao, 1);
        Jogador* outro = f.jogador(1, kX + 10, kChao, 1);
        if (estrela)
            protegido->estrela = 1;
        else
            protegido->set_timer(game::TimerJogador::Imune, 600);
        f.ate_a_explosao();
        f.quadros(3);
        EXPECT_EQ(protegido->power_up, 1) << estrela;
        EXPECT_EQ(outro->power_up, game::Poder::Nenhum) << estrela;
    }
}

}  // namespace
