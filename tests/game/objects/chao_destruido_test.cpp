#include <gtest/gtest.h>

#include <vector>

#include "game/objects/botao_destruidor_chao.hpp"
#include "game/objects/chao_destruido.hpp"
#include "game/objects/chao_destruido2.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Botao_Destruidor_Chao;
using game::Chao_Destruido;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 800, kBotaoX = 500, kFileiraX = 700;
constexpr int kLadrilhos = 5, kDoGrupo = 2;

// A switch of group 1 on a floor, then a row of touching tiles at floor level: the first two
// of its group, the other three of group 2, which no switch names.
struct ComFileira : FaseObjetos {
    Botao_Destruidor_Chao* botao;
    ComFileira() {
        solido(0, kChao, kFileiraX, 70);
        solido(kFileiraX + kLadrilhos * 70, kChao, 1000, 70);
        solido(0, kChao + 400, kLargura, 70);  // under the row, to land on
        botao = criar<Botao_Destruidor_Chao>(kBotaoX, kChao);
        botao->numero = 1;
        for (int i = 0; i < kLadrilhos; ++i)
            criar<Chao_Destruido>(kFileiraX + 70 * i, kChao)->numero = i < kDoGrupo ? 1 : 2;
    }
    bool ladrilho_em(int i) {
        for (Chao_Destruido* c : world->all_of<Chao_Destruido>())
            if (c->x == kFileiraX + 70 * i) return true;
        return false;
    }
    // A player dropped from `altura` px above the switch, falling from rest.
    Jogador* soltar_sobre_botao(double altura) {
        Jogador* j = jogador(0, kBotaoX, kChao);
        j->y -= altura;
        return j;
    }
};

TEST(BotaoDestruidorChao, OnlyALandingFasterThanTwoPressesIt) {
    struct Caso {
        double vs;
        bool aperta;
    };
    for (const Caso c :
         {Caso{0, false}, Caso{1.5, false}, Caso{2, false}, Caso{2.5, true}, Caso{12, true}}) {
        ComFileira f;
        Jogador* j = f.jogador(0, 100, kChao);
        j->vs = c.vs;
        f.botao->tocar_jogador(*j);
        EXPECT_EQ(f.botao->image_index == 1, c.aperta) << c.vs;
        EXPECT_EQ(f.tocados("snd_Laser"), c.aperta ? 1 : 0) << c.vs;
    }
}

TEST(BotaoDestruidorChao, StandingOnItNeverPressesIt) {
    ComFileira f;
    f.jogador(0, kBotaoX, kChao);
    f.quadros(120);
    EXPECT_EQ(f.botao->image_index, 0);
    EXPECT_EQ(f.tocados("snd_Laser"), 0);
    for (int i = 0; i < kLadrilhos; ++i) EXPECT_TRUE(f.ladrilho_em(i)) << i;
}

// Landing on the switch: a second later its group's tiles go after a quarter second, each
// vanishing tile takes its touching neighbour of the other group a quarter second later, and
// every tile is back four seconds after it went, in the same order.
TEST(ChaoDestruido, TheRowGoesOutwardAQuarterSecondATileAndComesBackInOrder) {
    ComFileira f;
    f.soltar_sobre_botao(150);
    int apertado = -1;
    std::vector<int> foi(kLadrilhos, -1), voltou(kLadrilhos, -1);
    for (int q = 1; q <= 600; ++q) {
        f.quadro();
        if (apertado < 0 && f.botao->image_index == 1) apertado = q;
        for (int i = 0; i < kLadrilhos; ++i) {
            const bool la = f.ladrilho_em(i);
            if (!la && foi[i] < 0) foi[i] = q;
            if (la && foi[i] >= 0 && voltou[i] < 0) voltou[i] = q;
        }
    }
    ASSERT_GT(apertado, 0);
    const int s = f.world->room_speed();
    for (int i = 0; i < kLadrilhos; ++i) {
        const int passo = i < kDoGrupo ? 0 : i - kDoGrupo + 1;
        // A countdown started from another instance's timer in the frame that instance's timer
        // ran is counted once in that same frame when it comes later in the room's order.
        EXPECT_NEAR(foi[i] - apertado, s + s / 4 * (passo + 1), passo + 1) << i;
        if (i > 0) {
            EXPECT_GE(foi[i] - foi[i - 1], i < kDoGrupo ? 0 : s / 4 - 1) << i;
        }
        EXPECT_EQ(voltou[i] - foi[i], 4 * s) << i;
    }
    EXPECT_EQ(f.tocados("snd_Parede_Metal"), kLadrilhos);
    EXPECT_EQ(f.botao->image_index, 0);  // up again after its second
}

TEST(ChaoDestruido, APlayerOnAVanishingTileFallsThrough) {
    ComFileira f;
    Jogador* j = f.jogador(0, kFileiraX + 70 * 4 + 35, kChao);
    f.quadros(5);
    const double em_pe = j->y;
    f.botao->numero = 2;  // the player's own tile is of the switch's group now
    j->vs = 3;
    f.botao->tocar_jogador(*j);
    j->vs = 0;
    f.quadros(f.world->room_speed() * 3 / 2);
    EXPECT_GT(j->y, em_pe + 150);
    EXPECT_FALSE(f.ladrilho_em(4));
}

}  // namespace
