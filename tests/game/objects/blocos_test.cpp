/*
 * Checks the coin and crystal blocks that a player opens by hitting them from below. ComBloco
 * builds the usual scene and its pular_embaixo sends player 0 up into the block; a test sets the
 * block's fields before that call. Results are read from the coin total, the sounds played, the
 * block's picture and the crystals left in the world. Other tests leave out the solid to touch a
 * block from the side or above, or call Soltar_Cristais directly.
 */
#include <gtest/gtest.h>

#include "game/objects/blocos.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/powerups/cristais.hpp"

namespace {

using game::Bloco_Moedas;
using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
// A block hangs with its bottom 200 px above the floor, a solid over it as the levels place
// them; the block's box reaches 3 px below the solid, where a head under it touches it.
constexpr double kBlocoX = 1000, kBlocoY = kChao - 200 - 35;

// With the numbers put in, the floor is at 1000, the block's centre at y 765, and the solid spans
// x 965 to 1035 and y 730 to 800.
struct ComBloco : FaseObjetos {
    ComBloco() {
        chao(kChao);
        solido(kBlocoX - 35, kBlocoY - 35, 70, 70);
    }
    template <class T>
    T* bloco() {
        return criar<T>(kBlocoX, kBlocoY);
    }
    // Player 0 jumps straight up into the block from under it.
    Jogador* pular_embaixo(double x = kBlocoX) {
        Jogador* j = jogador(0, x, kChao);
        quadro();
        // Speed and jump state are written by hand instead of pressing a key, after one frame on
        // the floor. The hit falls within the 20 frames that follow.
        j->vs = -20;
        j->pulo = 1;
        quadros(20);
        return j;
    }
};

TEST(BlocoMoedas, FiveCoinsComeOutInOneHitWithFiveSounds) {
    ComBloco f;
    auto* b = f.bloco<Bloco_Moedas>();
    // Creation draws the count at random, so tests that check coins overwrite it.
    b->moedas = 5;
    f.pular_embaixo();
    EXPECT_EQ(f.moedas(), 5);
    EXPECT_EQ(f.tocados("snd_Pegou_Moeda"), 5);
    EXPECT_EQ(f.tocados("snd_Caixa_Moedas"), 1);
    EXPECT_EQ(b->moedas, 0);
    EXPECT_EQ(int(b->image_index), 1);
}

TEST(BlocoMoedas, ABlockPlacedInvisibleShowsWhenHit) {
    ComBloco f;
    auto* b = f.bloco<Bloco_Moedas>();
    b->visible = false;
    b->moedas = 1;
    f.pular_embaixo();
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(f.moedas(), 1);
}

TEST(BlocoMoedas, TheCoinsAreDrawnFromTheListOfThirteen) {
    FaseObjetos f;
    std::map<int, int> vezes;
    for (int i = 0; i < 1300; ++i) {
        auto* b = f.criar<Bloco_Moedas>(100, 100);
        ++vezes[b->moedas];
        b->destroy();
    }
    ASSERT_EQ(vezes.size(), 5u);
    // The 1300 draws give about 100 for each of the thirteen entries, so the list holds 1 six
    // times, 2 three times, 3 twice, and 4 and 5 once each. The margins are about four standard
    // deviations, wide enough for chance but not for a changed list.
    EXPECT_NEAR(vezes[1], 600, 80);
    EXPECT_NEAR(vezes[2], 300, 60);
    EXPECT_NEAR(vezes[3], 200, 50);
    EXPECT_NEAR(vezes[4], 100, 40);
    EXPECT_NEAR(vezes[5], 100, 40);
}

TEST(BlocoMoedas, ASpentBlockGivesNothing) {
    ComBloco f;
    auto* b = f.bloco<Bloco_Moedas>();
    b->moedas = 3;
    // Picture 1 is what marks the block as spent: it still holds 3 coins here and must give none.
    b->image_index = 1;
    f.pular_embaixo();
    EXPECT_EQ(f.moedas(), 0);
    EXPECT_EQ(f.tocados("snd_Pegou_Moeda"), 0);
}

TEST(BlocoMoedas, AHitFromTheSideGivesNothing) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<Bloco_Moedas>(1000, kChao - 35);  // standing on the floor
    b->moedas = 3;
    Jogador* j = f.jogador(0, 940, kChao);
    j->hs = 9;
    f.quadros(10);
    // Proves that the player did reach the block, so the missing coins are not due to a miss.
    EXPECT_TRUE(f.world->overlapping(*j, *b));
    EXPECT_EQ(f.moedas(), 0);
    EXPECT_EQ(int(b->image_index), 0);
}

TEST(BlocoCristal, AHitBouncesTheBlockAndSpendsIt) {
    ComBloco f;
    auto* b = f.bloco<game::Bloco_Cristal_Vermelho>();
    Jogador* j = f.jogador(0, kBlocoX, kChao);
    f.quadro();
    j->vs = -20;
    j->pulo = 1;
    // Stops on the frame of the hit, because the 1.1 scale lasts only a short while and is back to
    // 1 fifteen frames later.
    for (int i = 0; i < 20 && int(b->image_index) == 0; ++i) f.quadro();
    EXPECT_EQ(int(b->image_index), 1);
    EXPECT_DOUBLE_EQ(b->image_xscale, 1.1);
    EXPECT_EQ(f.tocados("snd_Stomp"), 1);
    f.quadros(15);
    EXPECT_DOUBLE_EQ(b->image_xscale, 1);
    EXPECT_EQ(f.quantos("Cristal_Vermelho"), 1);
}

TEST(BlocoCristal, OnePlayerGetsOneCrystalStraightUp) {
    ComBloco f;
    f.bloco<game::Bloco_Cristal_Verde>();
    f.pular_embaixo();
    auto cristais = f.world->all_of<game::Cristal_Verde>();
    ASSERT_EQ(cristais.size(), 1u);
    EXPECT_DOUBLE_EQ(cristais[0]->x, kBlocoX);
    EXPECT_DOUBLE_EQ(cristais[0]->hs, 0);
    // The crystal appears one block height above the block's centre, at 765 - 70 = 695, and must
    // not have dropped below that by a pixel.
    EXPECT_LT(cristais[0]->y, kBlocoY - 70 + 1);
}

TEST(BlocoCristal, FourPlayersGetFourCrystalsSpreadApart) {
    ComBloco f;
    f.bloco<game::Bloco_Cristal_Azul>();
    // The other three stand at 300, 400 and 500, clear of the block at 1000. They are there to
    // raise the number of crystals.
    for (int slot = 1; slot < 4; ++slot) f.jogador(slot, 200 + 100 * slot, kChao);
    Jogador* j = f.jogador(0, kBlocoX, kChao);
    f.quadro();
    j->vs = -20;
    j->pulo = 1;
    // Stops on the frame the crystals appear, so their starting speeds and height can be compared
    // exactly.
    for (int i = 0; i < 20 && f.quantos("Cristal_Azul") == 0; ++i) f.quadro();
    auto cristais = f.world->all_of<game::Cristal_Azul>();
    ASSERT_EQ(cristais.size(), 4u);
    std::vector<double> hs;
    for (auto* c : cristais) {
        hs.push_back(c->hs);
        EXPECT_DOUBLE_EQ(c->y, kBlocoY - 70);
    }
    // The order counts as well: the inner pair comes first, then the outer pair.
    EXPECT_EQ(hs, (std::vector<double>{-10, 10, -18, 18}));
}

TEST(BlocoCristal, StarsStartAtTheBlockForOneAndEightyPixelsAsideForTwo) {
    {
        FaseObjetos f;
        f.jogador(0, 500, kChao);
        game::Soltar_Cristais(*f.world, game::Cristal::Estrela, 1000, 700);
        auto estrelas = f.world->all_of<game::Cristal_Estrela>();
        ASSERT_EQ(estrelas.size(), 1u);
        EXPECT_DOUBLE_EQ(estrelas[0]->x, 1000);
        EXPECT_DOUBLE_EQ(estrelas[0]->hs, 7);
    }
    FaseObjetos f;
    f.jogador(0, 500, kChao);
    f.jogador(1, 600, kChao);
    game::Soltar_Cristais(*f.world, game::Cristal::Estrela, 1000, 700);
    auto estrelas = f.world->all_of<game::Cristal_Estrela>();
    ASSERT_EQ(estrelas.size(), 2u);
    // Two players give two stars at 1000 - 80 and 1000 + 80, moving apart at 3, where a single
    // star starts at 1000 with a speed of 7.
    EXPECT_DOUBLE_EQ(estrelas[0]->x, 920);
    EXPECT_DOUBLE_EQ(estrelas[0]->hs, -3);
    EXPECT_DOUBLE_EQ(estrelas[1]->x, 1080);
    EXPECT_DOUBLE_EQ(estrelas[1]->hs, 3);
}

TEST(BlocoCristal, AHitFromAboveGivesNothing) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<game::Bloco_Cristal_Amarelo>(1000, kChao - 35);
    // The feet start at 900 and the block's top is at 930, so ten frames at 5 px or more are
    // enough to reach it.
    Jogador* j = f.jogador(0, 1000, kChao - 100);
    j->vs = 5;
    f.quadros(10);
    EXPECT_EQ(int(b->image_index), 0);
    EXPECT_EQ(f.quantos("Cristal_Amarelo"), 0);
}

}  // namespace
