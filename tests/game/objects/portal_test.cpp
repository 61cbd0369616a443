/*
 * Checks how paired portals move a player: the partner is found by number, the arrival side is
 * blocked for a second, and the player's airplane follows. Some tests call tocar_jogador directly
 * to see one transfer alone, while the return trip runs whole frames so that contact and timer
 * work together.
 */
#include <gtest/gtest.h>

#include "game/airplane/aviao.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/objects/portal.hpp"

namespace {

using game::Jogador;
using game::Portal;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

struct ComPortais : FaseObjetos {
    Portal* a = nullptr;
    Portal* b = nullptr;
    Portal* sozinho = nullptr;
    ComPortais() {
        chao(kChao);
        // The unpaired portal stands between the two that share number 1, so picking the nearest
        // one instead of matching numbers would fail.
        a = portal(600, 1);
        sozinho = portal(1400, 2);
        b = portal(2400, 1);
    }
    Portal* portal(double x, int numero) {
        Portal* p = criar<Portal>(x, kChao - 70);
        p->numero = numero;
        return p;
    }
};

TEST(PortalPar, SendsAPlayerToThePartnerOfTheSameNumberAndPlaysItsSound) {
    ComPortais f;
    Jogador* j = f.jogador(0, 600, kChao);
    f.a->tocar_jogador(*j);
    EXPECT_EQ(j->x, 2400);
    EXPECT_EQ(j->y, kChao - 70);
    // The 60-frame wait is set on the destination, where the player now stands; without it the
    // next contact would send the player straight back. The source's timer stays off at -1.
    EXPECT_EQ(f.b->alarm[0], 60);
    EXPECT_EQ(f.a->alarm[0], -1);
    EXPECT_EQ(f.tocados("snd_Portal"), 1);
}

TEST(PortalPar, APortalWithoutAPartnerSendsNobody) {
    ComPortais f;
    Jogador* j = f.jogador(0, 1400, kChao);
    f.sozinho->tocar_jogador(*j);
    EXPECT_EQ(j->x, 1400);
    EXPECT_EQ(f.tocados("snd_Portal"), 0);
}

TEST(PortalPar, APlayerStayingOnTheDestinationGoesBackOnlyOnceTheSecondIsUp) {
    ComPortais f;
    Jogador* j = f.jogador(0, 600, kChao);
    f.quadro();
    ASSERT_EQ(j->x, 2400);
    int quadros = 0;
    // The limit of 120 frames ends the loop if the player is never sent back.
    while (j->x == 2400 && quadros < 120) {
        f.quadro();
        ++quadros;
    }
    EXPECT_GE(quadros, 60);
    EXPECT_LE(quadros, 61);
    EXPECT_EQ(j->x, 600);
    EXPECT_EQ(f.tocados("snd_Portal"), 2);
}

TEST(PortalPar, TakesThePlayersAirplaneAlong) {
    ComPortais f;
    Jogador* j = f.jogador(0, 600, kChao);
    auto* aviao = f.criar<game::Aviao>(650, kChao - 100);
    auto* outro = f.criar<game::Aviao>(700, kChao - 100);
    // The pilot's id ties this plane to the player. The other plane has no such link and must stay
    // at 700.
    aviao->piloto.id = j->id();
    f.a->tocar_jogador(*j);
    EXPECT_EQ(aviao->x, 2400);
    EXPECT_EQ(aviao->y, kChao - 70);
    EXPECT_EQ(outro->x, 700);
}

}  // namespace
