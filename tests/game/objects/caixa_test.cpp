/*
 * Checks that a coin box breaks only when a player lands on it, and what it then gives. The
 * fixture fixes the coin count that creation would draw at random, and the drop tests step frame
 * by frame until the box's id is reported removed. Side and underside contacts must leave it
 * whole, and the last test samples the random draw itself.
 */
#include <gtest/gtest.h>

#include "game/objects/caixa.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/moeda.hpp"

namespace {

using game::Caixa;
using game::Jogador;
using game::Moeda;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

struct ComCaixa : FaseObjetos {
    Caixa* caixa;
    // Taken while the box exists, so its removal can be asked about by id without touching the
    // pointer afterwards.
    engine::InstanceId caixa_id;
    explicit ComCaixa(int moedas) {
        chao(kChao);
        caixa = criar<Caixa>(1000, kChao - 35);
        caixa_id = caixa->id();
        caixa->moedas = moedas;
    }
    // Starts the feet 80 px above the box's top and already falling. Stopping in the frame the box
    // goes lets the caller see the bounce speed before gravity wears it down.
    Jogador* cair_em_cima() {
        Jogador* j = jogador(0, 1000, kChao - 150);
        j->vs = 5;
        j->pulo = 1;
        for (int i = 0; i < 30 && !removido(caixa_id); ++i) quadro();
        return j;
    }
};

TEST(Caixa, WithNoCoinsItStillGivesOne) {
    ComCaixa f(0);
    Jogador* j = f.cair_em_cima();
    ASSERT_TRUE(f.removido(f.caixa_id));
    EXPECT_EQ(f.tocados("snd_Caixa_Quebrada"), 1);
    EXPECT_LT(j->vs, 0);  // bounced as from a stomp
    // The player may already have picked the coin up, so loose coins and the collected count are
    // added together.
    EXPECT_EQ(f.quantos("Moeda") + f.moedas(), 1);
}

TEST(Caixa, WithFiveCoinsItGivesSixSpreadOut) {
    ComCaixa f(5);
    auto* j = f.jogador(0, 1000, kChao - 150);
    j->vs = 5;
    j->pulo = 1;
    std::vector<Moeda*> moedas;
    for (int i = 0; i < 30 && !f.removido(f.caixa_id); ++i) {
        f.quadro();
        // Fetched again after every frame, so the last pass holds the coins of the very frame the
        // box broke, before their launch speeds change.
        moedas = f.world->all_of<Moeda>();
    }
    ASSERT_EQ(moedas.size(), 6u);
    std::vector<double> hs;
    for (Moeda* m : moedas) {
        hs.push_back(m->hs);
        EXPECT_EQ(m->caixa, 1);
        EXPECT_DOUBLE_EQ(m->vs, -12);
        EXPECT_DOUBLE_EQ(m->ant_pulo, 8);
        EXPECT_DOUBLE_EQ(m->x, 1000);
    }
    EXPECT_EQ(hs, (std::vector<double>{0, -5, 5, -7, 7, 0}));
    EXPECT_EQ(f.tocados("snd_Caixa_Quebrada"), 6);
}

TEST(Caixa, WalkingIntoItFromTheSideDoesNothing) {
    ComCaixa f(2);
    Jogador* j = f.jogador(0, 900, kChao);
    j->hs = 9;
    f.quadros(20);
    EXPECT_FALSE(f.removido(f.caixa_id));
    EXPECT_EQ(f.quantos("Moeda"), 0);
}

TEST(Caixa, RisingIntoItFromBelowDoesNothing) {
    FaseObjetos f;
    auto* caixa = f.criar<Caixa>(1000, 600);
    Jogador* j = f.jogador(0, 1000, 760);
    j->vs = -15;
    j->pulo = 1;
    // Proves the two really met; otherwise a player who missed the box would pass the test too.
    bool tocou = false;
    for (int i = 0; i < 10; ++i) {
        f.quadro();
        tocou |= f.world->overlapping(*j, *caixa);
    }
    EXPECT_TRUE(tocou);
    EXPECT_FALSE(f.removido(caixa->id()));
}

TEST(Caixa, ItsCoinsAreDrawnFromZeroToFive) {
    FaseObjetos f;
    std::set<int> vistas;
    for (int i = 0; i < 200; ++i) {
        auto* c = f.criar<Caixa>(100, 100);
        vistas.insert(c->moedas);
        c->destroy();
    }
    EXPECT_EQ(vistas, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
