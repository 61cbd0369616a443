/*
 * Follows an ice block from forming on a double's head to being thrown, sliding, carrying or
 * hurting a player and shattering. The tests of the double let it make its own block; most of the
 * block tests use Deslizando, where one is already moving and no thrower is needed. A hit shows as
 * power_up falling from Vermelho to Nenhum. The two region tests call Ativar_Regiao before each
 * frame, so that what lies too far from the view stays inactive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/enemies/jogador_de_gelo.hpp"
#include "game/level/ativacao_regiao.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Jogador_De_Gelo;
using game::Jogador_De_Gelo_Projetil;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPes = 45, kTopo = 35;  // the double's box below and above its origin
constexpr double kMeioBloco = 35;

// Runs up to limite frames and returns the number of the first one, counted from 1, after which
// feito holds, or -1 if none does. The world is left at that frame, so a second call counts on
// from the event the first one found.
int quadro_em_que(FaseObjetos& f, int limite, const std::function<bool()>& feito) {
    for (int i = 1; i <= limite; ++i) {
        f.quadro();
        if (feito()) return i;
    }
    return -1;
}

TEST(JogadorDeGelo, FormsABlockFourSecondsAfterTheThrowAndThrowsItOneSecondLater) {
    FaseObjetos f;
    f.chao(kChao);
    auto* d = f.criar<Jogador_De_Gelo>(1000, kChao - kPes);
    d->tempo_criar = 4;
    d->tempo_jogar = 1;
    d->image_xscale = -1;
    const int formado =
        quadro_em_que(f, 400, [&] { return f.quantos("Jogador_De_Gelo_Projetil") > 0; });
    EXPECT_EQ(formado, 241);
    auto* b = f.world->first<Jogador_De_Gelo_Projetil>();
    EXPECT_DOUBLE_EQ(b->y, kChao - kPes - kTopo - kMeioBloco);
    EXPECT_DOUBLE_EQ(b->bbox().bottom, d->bbox().top);
    const int jogado = quadro_em_que(f, 200, [&] { return b->hs != 0; });
    EXPECT_EQ(jogado, 60);
    EXPECT_DOUBLE_EQ(b->hs, -10);
    EXPECT_EQ(d->image_index, 1);
    f.quadros(30);
    EXPECT_EQ(d->image_index, 0);
    // The head is empty again: the next block comes four seconds after the throw.
    const engine::InstanceId primeiro = b->id();
    // The thrown block may still exist, so counting blocks or taking the first could find the old
    // one; the id tells them apart. The 30 frames already run since the throw are added to the
    // count below.
    const int outro = quadro_em_que(f, 400, [&] {
        engine::Instance* novo = f.world->get(d->projetil.id);
        return novo && novo->id() != primeiro;
    });
    EXPECT_EQ(30 + outro, 241);
}

TEST(JogadorDeGelo, ABlockRestingOnItsHeadCanBeStoodOnAndHurtsNoOne) {
    FaseObjetos f;
    f.chao(kChao);
    auto* d = f.criar<Jogador_De_Gelo>(1000, kChao - kPes);
    // A hundred seconds on the head, far beyond the 121 frames run here, so the block is not
    // thrown.
    d->tempo_jogar = 100;
    f.quadros(91);
    auto* b = f.world->first<Jogador_De_Gelo_Projetil>();
    ASSERT_NE(b, nullptr);
    game::Jogador* j = f.jogador(0, 1000, b->bbox().top, game::Poder::Vermelho);
    f.quadros(30);
    EXPECT_DOUBLE_EQ(j->bbox().bottom, b->bbox().top);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
}

// A block sliding right along the floor at 10 px a frame.
struct Deslizando {
    FaseObjetos f;
    Jogador_De_Gelo_Projetil* b;
    explicit Deslizando(double x = 1000) {
        f.chao(kChao);
        b = f.criar<Jogador_De_Gelo_Projetil>(x, kChao - kMeioBloco);
        b->hs = 10;
    }
};

TEST(JogadorDeGeloProjetil, CarriesAPlayerStandingOnItAtTenPixelsAFrame) {
    Deslizando s;
    game::Jogador* j = s.f.jogador(0, 1000, kChao - 70, game::Poder::Vermelho);
    s.f.quadro();
    const double x0 = j->x;
    s.f.quadros(10);
    EXPECT_DOUBLE_EQ(j->x - x0, 100);
    EXPECT_DOUBLE_EQ(j->bbox().bottom, kChao - 70);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
}

TEST(JogadorDeGeloProjetil, ARiderHeldBackByALowCeilingWhileTheBlockSlidesOnIsHurt) {
    Deslizando s;
    game::Jogador* j = s.f.jogador(0, 1000, kChao - 70, game::Poder::Vermelho);
    // The block's top is at 930 and passes under the slab's bottom at 920, while the rider
    // standing on it is stopped by the slab's left side at 1100.
    s.f.solido(1100, kChao - 70 - 300, 70, 290);  // its bottom 10 px over the block's top
    s.f.quadros(20);
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_EQ(s.f.tocados("snd_Atingido"), 1);
    EXPECT_FALSE(s.b->removed());  // it went on under the ceiling
    EXPECT_GT(s.b->x, 1150);
}

TEST(JogadorDeGeloProjetil, HurtsAPlayerInItsPathOnceAndSlidesOn) {
    Deslizando s;
    game::Jogador* j = s.f.jogador(0, 1200, kChao, game::Poder::Vermelho);
    s.f.quadros(40);
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    // The block overlaps the player for more than one frame on its way through, yet the hit must
    // sound only once.
    EXPECT_EQ(s.f.tocados("snd_Atingido"), 1);
    EXPECT_FALSE(s.b->removed());
    EXPECT_GT(s.b->x, 1300);
}

TEST(JogadorDeGeloProjetil, ShattersAtANearWallAtOnce) {
    Deslizando s;
    // The gap is 4 px, less than one step of 10 px, so the first frame already meets the wall.
    s.f.solido(1000 + kMeioBloco + 4, kChao - 140, 70, 140);
    const engine::InstanceId id = s.b->id();
    s.f.quadro();
    EXPECT_TRUE(s.f.removido(id));
    EXPECT_EQ(s.f.tocados("snd_Quebrando_Gelo"), 1);
}

TEST(JogadorDeGeloProjetil, ThrownOffALedgeItFallsAndSlidesOnBelow) {
    FaseObjetos f;
    f.solido(0, 800, 1100, 70);
    f.chao(kChao);
    auto* b = f.criar<Jogador_De_Gelo_Projetil>(1000, 800 - kMeioBloco);
    b->hs = 10;
    f.quadros(40);
    EXPECT_DOUBLE_EQ(b->bbox().bottom, kChao);
    EXPECT_DOUBLE_EQ(b->hs, 10);
    EXPECT_GT(b->x, 1300);
}

TEST(JogadorDeGelo, OutsideTheActiveRegionItNeitherFormsNorThrows) {
    FaseObjetos f;
    f.chao(kChao);
    f.criar<Jogador_De_Gelo>(3500, kChao - kPes);
    for (int i = 0; i < 300; ++i) {
        game::Ativar_Regiao(*f.world);
        f.quadro();
    }
    EXPECT_EQ(f.quantos("Jogador_De_Gelo_Projetil"), 0);
}

TEST(JogadorDeGeloProjetil, OutsideTheActiveRegionItStandsStill) {
    Deslizando s(3500);
    for (int i = 0; i < 30; ++i) {
        game::Ativar_Regiao(*s.f.world);
        s.f.quadro();
    }
    EXPECT_DOUBLE_EQ(s.b->x, 3500);
    // The block kept its hs of 10 while inactive, so its first frame inside the region moves it by
    // one full step.
    s.f.world->view().area.x = 2500;
    game::Ativar_Regiao(*s.f.world);
    s.f.quadro();
    EXPECT_DOUBLE_EQ(s.b->x, 3510);
}

}  // namespace
