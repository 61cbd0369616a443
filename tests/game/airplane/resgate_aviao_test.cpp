#include <gtest/gtest.h>

#include "game/airplane/aviao.hpp"
#include "game/player/bolha.hpp"
#include "game/player/fase_teste.hpp"

namespace {

using game::Aviao;
using game::Jogador;
using playertest::FaseTeste;

// A rescue by a flying player gives the rescued player a plane of its own slot's colour.
TEST(ResgateNoAr, ThePlayerRescuedByAPilotStartsInItsOwnPlane) {
    FaseTeste f;
    f.e().personagem_selecionado = {0, 3, 0, 0};
    f.solido(0, 500, f.chao);
    Jogador* salvador = f.jogador(0, 500, 500);
    f.quadro();
    game::criar_bolha(*f.world, 1, 500, 455);
    f.apertar(playertest::tecla::Pulo2);  // keeps the bubble from dashing away
    f.quadros(131);
    salvador->aviao = 1;
    f.quadro();
    Jogador* j = nullptr;
    for (Jogador* p : f.world->all_of<Jogador>())
        if (p->jogador == 1) j = p;
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->aviao, 1);
    ASSERT_EQ(f.world->count<Aviao>(), 1);
    Aviao* a = f.world->first<Aviao>();
    EXPECT_EQ(a->piloto.id, j->id());
    EXPECT_EQ(a->sprite_index, f.world->sprite("spr_Aviao_Azul"));
    f.quadro();
    EXPECT_FALSE(j->visible);  // hidden in its plane, which flies on
    EXPECT_DOUBLE_EQ(j->x, a->x);
    EXPECT_GT(a->hs, 0);
}

}  // namespace
