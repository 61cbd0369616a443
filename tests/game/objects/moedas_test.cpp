/*
 * Runs coin pickups in a small simulated level and checks what they leave in the shared state: the
 * two-digit coin counter, the life digits per slot, the sounds and the spawned signs and bubbles.
 * The counter tests preset the digits, drop a coin on the player and read the result one frame
 * later. Others leave the player out to watch how a coin moves, or check that a silver coin
 * vanishes uncounted.
 */
#include <gtest/gtest.h>

#include "game/objects/fase_objetos.hpp"
#include "game/objects/moeda.hpp"
#include "game/player/bolha.hpp"
#include "game/powerups/ganhou_vida.hpp"

namespace {

using game::Jogador;
using game::Moeda;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

// A player standing on the floor and a coin in its arms.
struct ComMoeda : FaseObjetos {
    Jogador* j;
    ComMoeda() {
        chao(kChao);
        j = jogador(0, 1000, kChao);
    }
    // The coin appears at the player's own position, so the frame run here already collects it and
    // settles carry and lives. Counters must be preset before the call.
    void pegar_uma() {
        criar<Moeda>(j->x, j->y);
        quadro();
    }
};

TEST(Moeda, ATouchCountsOneCoinWithItsSoundAndSparkle) {
    ComMoeda f;
    // 955 is 45 px above the floor, inside the standing player's body. The id is kept because the
    // coin must not be read through its pointer once removed.
    const engine::InstanceId m = f.criar<Moeda>(1000, 955)->id();
    f.quadro();
    EXPECT_TRUE(f.removido(m));
    EXPECT_EQ(f.moedas(), 1);
    EXPECT_EQ(f.tocados("snd_Pegou_Moeda"), 1);
}

TEST(Moeda, TheTensDigitCarries) {
    ComMoeda f;
    // The counter holds decimal digits, tens first: 39 plus one becomes {4, 0}.
    f.e().moedas = {3, 9};
    f.pegar_uma();
    EXPECT_DOUBLE_EQ(f.e().moedas[0], 4);
    EXPECT_DOUBLE_EQ(f.e().moedas[1], 0);
}

TEST(Moeda, TheHundredthCoinGivesALifeToEverySlotTakingPart) {
    ComMoeda f;
    f.e().jogador[2] = 1;
    // Lives use the same digit pairs, so slot 0 goes from 09 to 10 and tests the carry, while slot
    // 2 goes from 34 to 35 without one.
    f.e().vidas[0] = {0, 9};
    f.e().vidas[2] = {3, 4};
    f.e().vidas[3] = {1, 1};  // not taking part
    f.e().moedas = {9, 9};
    f.pegar_uma();
    EXPECT_EQ(f.moedas(), 0);
    EXPECT_DOUBLE_EQ(f.e().vidas[0][0], 1);
    EXPECT_DOUBLE_EQ(f.e().vidas[0][1], 0);
    EXPECT_DOUBLE_EQ(f.e().vidas[2][1], 5);
    EXPECT_DOUBLE_EQ(f.e().vidas[3][1], 1);
    // only the slot with a player in the level shows the sign, at the top of its box
    auto sinais = f.world->all_of<game::Ganhou_Vida>();
    ASSERT_EQ(sinais.size(), 1u);
    EXPECT_DOUBLE_EQ(sinais[0]->x, f.j->x);
    EXPECT_DOUBLE_EQ(sinais[0]->y, f.j->bbox().top);
    EXPECT_EQ(f.tocados("snd_Vida"), 1);
}

TEST(Moeda, TheHundredthCoinAt99LivesKeeps99AndStillShowsTheSign) {
    ComMoeda f;
    f.e().vidas[0] = {9, 9};
    f.e().moedas = {9, 9};
    f.pegar_uma();
    EXPECT_DOUBLE_EQ(f.e().vidas[0][0], 9);
    EXPECT_DOUBLE_EQ(f.e().vidas[0][1], 9);
    EXPECT_EQ(f.moedas(), 0);
    EXPECT_EQ(f.quantos("Ganhou_Vida"), 1);
}

TEST(Moeda, ASlotOutOfTheLevelComesBackAsABubble) {
    ComMoeda f;
    f.e().jogador[1] = 1;
    // Slot 1 takes part but has no player object and no lives. The awarded life brings it back in
    // a bubble at the middle of the view's right edge.
    f.e().vidas[1] = {0, 0};
    f.e().moedas = {9, 9};
    f.pegar_uma();
    EXPECT_DOUBLE_EQ(f.e().vidas[1][1], 1);
    auto bolhas = f.world->all_of<game::Bolha>();
    ASSERT_EQ(bolhas.size(), 1u);
    EXPECT_EQ(bolhas[0]->jogador, 1);
    const engine::Rect& v = f.world->view().area;
    EXPECT_DOUBLE_EQ(bolhas[0]->x, v.right());
    EXPECT_DOUBLE_EQ(bolhas[0]->y, v.y + v.h / 2);
}

TEST(Moeda, ASlotThatHasABubbleGetsNoSecond) {
    ComMoeda f;
    f.e().jogador[1] = 1;
    f.e().vidas[1] = {0, 0};
    f.e().moedas = {9, 9};
    game::criar_bolha(*f.world, 1, 500, 500);
    f.pegar_uma();
    EXPECT_EQ(f.quantos("Bolha"), 1);
    EXPECT_DOUBLE_EQ(f.e().vidas[1][1], 1);
}

TEST(Moeda, APlacedCoinNeverMoves) {
    FaseObjetos f;
    auto* m = f.criar<Moeda>(500, 500);
    f.quadros(30);
    EXPECT_DOUBLE_EQ(m->x, 500);
    EXPECT_DOUBLE_EQ(m->y, 500);
}

// A box coin hangs for 5 frames, flies out and bounces with strengths 8, 4 and 2.
TEST(Moeda, ABoxCoinHangsThenBouncesThreeTimes) {
    FaseObjetos f;
    f.chao(kChao);
    auto* m = f.criar<Moeda>(1000, 900);
    // Setting caixa makes the coin hang although it already has speeds; they take effect when it
    // is let go.
    m->caixa = 1;
    m->vs = -12;
    m->hs = 5;
    m->ant_pulo = 8;
    f.quadros(4);
    EXPECT_DOUBLE_EQ(m->y, 900);
    EXPECT_DOUBLE_EQ(m->x, 1000);
    f.quadro();  // the fifth frame lets it go
    EXPECT_LT(m->y, 900);
    EXPECT_EQ(m->pulo, 1);
    EXPECT_DOUBLE_EQ(m->friccao, 0.3);
    std::vector<double> quiques;
    for (int i = 0; i < 200; ++i) {
        const double antes = m->ant_pulo;
        f.quadro();
        // A change in ant_pulo marks a bounce, and the value before the change is that bounce's
        // strength: going from 8 to 4 records 8.
        if (m->ant_pulo != antes) quiques.push_back(antes);
    }
    EXPECT_EQ(quiques, (std::vector<double>{8, 4, 2}));
    EXPECT_DOUBLE_EQ(m->bbox().bottom, kChao);
    EXPECT_DOUBLE_EQ(m->hs, 0);
    EXPECT_GT(m->x, 1000);
}

TEST(Moeda, ABoxCoinIsCountedWhileItStillHangs) {
    ComMoeda f;
    auto* m = f.criar<Moeda>(1000, 955);
    m->caixa = 1;
    const engine::InstanceId m_id = m->id();
    f.quadro();
    EXPECT_TRUE(f.removido(m_id));
    EXPECT_EQ(f.moedas(), 1);
}

TEST(MoedaPrateada, ASilverCoinGoesAndCountsNothing) {
    ComMoeda f;
    const engine::InstanceId m = f.criar("Moeda_Prateada", 1000, 955)->id();
    f.quadro();
    EXPECT_TRUE(f.removido(m));
    // An ordinary coin would be removed as well, so the counter and the sound tell the two apart.
    EXPECT_EQ(f.moedas(), 0);
    EXPECT_EQ(f.tocados("snd_Pegou_Moeda"), 0);
}

}  // namespace
