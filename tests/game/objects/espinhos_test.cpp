#include <gtest/gtest.h>

#include "game/objects/espinho_cai.hpp"
#include "game/objects/espinhos.hpp"
#include "game/objects/espinhos_gelo.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kX = 1000, kY = 1000;  // the spikes' origin

// Spikes with box rows kY - 29 to kY + 34 (their picture's lower 64 rows).
constexpr double kTopo = kY - 29, kBase = kY + 35;

bool ferido(FaseObjetos& f) {
    return f.tocados("snd_Atingido") + f.tocados("snd_Jogador_Morto") > 0;
}

// A player whose feet or head is on a row, held there, and the frames it takes.
Jogador* jogador_com(FaseObjetos& f, double pes_ou_cabeca, bool pes) {
    Jogador* j = f.jogador(0, kX, pes ? pes_ou_cabeca + 1 : pes_ou_cabeca + 80 + 1, 1);
    j->aceleracao_gravidade = 0;
    j->vs = 0;
    return j;
}

TEST(Espinhos, HurtFromTheSharpSideOnly) {
    struct Caso {
        double yscale;
        bool pes;      // the player's feet (true) or head (false) on the row
        double linha;  // that row
        bool dói;
    };
    const Caso casos[] = {
        {1, true, kTopo - 1, true},              // standing on the points
        {1, true, kTopo - 3, false},             // two rows over them
        {1, false, kBase, false},                // under them
        {-1, false, kBase - 35 + 1, true},       // under hanging spikes, head on their points
        {-1, true, kTopo - 1 + 29 - 35, false},  // standing on hanging spikes' top
    };
    for (const Caso& c : casos) {
        FaseObjetos f;
        auto* e = f.criar<game::Espinhos>(kX, kY);
        e->image_yscale = c.yscale;
        jogador_com(f, c.linha, c.pes);
        f.quadro();
        EXPECT_EQ(ferido(f), c.dói) << c.yscale << " " << c.pes << " " << c.linha;
    }
}

TEST(Espinhos, ThePlayerWalkingAgainstTheirSideIsNotHurt) {
    FaseObjetos f;
    f.chao(kBase);
    f.solido(kX - 35, kTopo + 2, 70, kBase - kTopo - 2);  // set in a block below their points
    f.criar<game::Espinhos>(kX, kY);
    f.jogador(0, kX - 200, kBase);
    f.apertar('D');
    f.quadros(60);
    EXPECT_FALSE(ferido(f));
}

TEST(Espinhos, RetractingSpikesAreOutASecondAndSunkFourThenHurtWhoeverStandsThere) {
    FaseObjetos f;
    f.chao(kBase + 70);
    auto* e = f.criar<game::Espinhos>(kX, kY);
    e->esconde = 1;
    f.quadros(61);
    EXPECT_DOUBLE_EQ(e->y, kY + 70);
    EXPECT_FALSE(e->visible);
    // On the sunk spikes' place, feet on the floor over them: safe while they are down.
    Jogador* j = f.jogador(0, kX, kTopo, 1);
    f.solido(kX - 35, kTopo, 70, 2);
    f.quadros(200);
    EXPECT_DOUBLE_EQ(e->y, kY + 70);
    EXPECT_FALSE(ferido(f));
    f.quadros(41);
    EXPECT_DOUBLE_EQ(e->y, kY);
    EXPECT_TRUE(e->visible);
    EXPECT_TRUE(ferido(f));
    EXPECT_EQ(f.tocados("snd_Espinho_Saiu"), 1);
    EXPECT_EQ(j->power_up, -1);
}

TEST(EspinhosGelo, TheSharpBandFollowsRotationAndFlip) {
    enum Lado { Cima, Baixo, Direita, Esquerda };
    struct Caso {
        double angulo, yscale;
        Lado lado;  // the side of its box the player touches
        bool dói;
    };
    const Caso casos[] = {
        {0, 1, Baixo, true},      {0, 1, Cima, false},      {0, -1, Cima, true},
        {0, -1, Baixo, false},    {180, 1, Cima, true},     {180, 1, Baixo, false},
        {90, 1, Direita, true},   {90, 1, Esquerda, false}, {270, 1, Esquerda, true},
        {270, 1, Direita, false},
    };
    for (const Caso& c : casos) {
        FaseObjetos f;
        auto* e = f.criar<game::Espinhos_Gelo>(kX, kY);
        e->image_angle = c.angulo;
        e->image_yscale = c.yscale;
        const engine::Box b = e->bbox();
        Jogador* j = f.jogador(0, kX, 3000, 1);
        j->aceleracao_gravidade = 0;
        j->vs = 0;
        const double meio = (b.top + b.bottom) / 2;
        switch (c.lado) {
            case Cima:  // feet on its top row
                j->y = b.top + 1 - 45;
                break;
            case Baixo:  // head on its bottom row
                j->y = b.bottom - 1 + 35;
                break;
            case Direita:  // just right of it
                j->x = b.right + 18;
                j->y = meio;
                break;
            case Esquerda:
                j->x = b.left - 18;
                j->y = meio;
                break;
        }
        e->on_step();
        EXPECT_EQ(ferido(f), c.dói) << c.angulo << " " << c.yscale << " side " << c.lado;
    }
}

TEST(EspinhoCai, APlayerUnderItShakesItTwoSecondsThenItFallsAndBreaksOnThePlayer) {
    FaseObjetos f;
    f.world->view().area = {0, kY - 100, 1920, 1080};
    f.chao(kY + 600);
    auto* e = f.criar<game::Espinho_Cai>(kX, kY);
    const engine::InstanceId id = e->id();
    f.jogador(0, kX, kY + 600);
    f.quadro();
    EXPECT_NE(e->alarm[0], -1);
    f.quadros(60);
    EXPECT_EQ(e->ativado, 0);
    EXPECT_NE(e->_x, e->x);  // shaking
    EXPECT_DOUBLE_EQ(e->y, kY);
    f.quadros(60);
    EXPECT_EQ(e->ativado, 1);
    for (int i = 0; i < 40 && !f.removido(id); ++i) f.quadro();
    EXPECT_TRUE(f.removido(id));
    const std::vector<game::Inimigo_Destruido*> quadros =
        f.world->all_of<game::Inimigo_Destruido>();
    ASSERT_EQ(quadros.size(), 1u);
    EXPECT_EQ(quadros[0]->sprite_index, f.world->sprite("spr_Espinho_Cai"));
    EXPECT_FALSE(ferido(f));
}

TEST(EspinhoCai, TouchingAHangingSpikeHurts) {
    FaseObjetos f;
    f.criar<game::Espinho_Cai>(kX, kY);
    Jogador* j = f.jogador(0, kX, kY + 50);
    j->aceleracao_gravidade = 0;
    f.quadro();
    EXPECT_TRUE(ferido(f));
}

}  // namespace
