#include <gtest/gtest.h>

#include "game/level/controle_fase.hpp"
#include "game/level/fase_de_teste.hpp"
#include "game/powerups/cristais.hpp"

namespace {

using game::teste::FaseDeTeste;

constexpr double kNoChao = FaseDeTeste::kChaoY - 45;  // a player's origin when standing

// A level playing track 3, its player far from where the star will run.
struct ComMusica : FaseDeTeste {
    ComMusica() {
        e().musica = 3;
        adicionar_sala(sala_plana("rm_Teste_Estrela", kSalaTeste));
        world->enter_room("rm_Teste_Estrela");
        jogador(0, 500, kNoChao);
        quadro();
    }
    game::Controle_Fase& controle() { return *game::controle_fase(*world); }
};

TEST(CristalEstrela, ItsComingTellsTheControllerAStoryIsOn) {
    ComMusica t;
    ASSERT_EQ(t.controle().historia, 0);
    game::Soltar_Cristais(*t.world, game::Cristal::Estrela, 3000, FaseDeTeste::kChaoY - 300);
    EXPECT_EQ(t.controle().historia, 1);
}

// Before the star the controller restarts stopped music at once; after it, never again.
TEST(CristalEstrela, AfterItTheControllerNoLongerRestartsTheLevelMusic) {
    ComMusica t;
    t.world->audio().music_stop();
    t.quadro();
    ASSERT_EQ(t.musica(), t.nome_da_faixa(3));
    game::Soltar_Cristais(*t.world, game::Cristal::Estrela, 3000, FaseDeTeste::kChaoY - 300);
    t.quadro();
    EXPECT_EQ(t.musica(), t.nome_da_faixa(3));  // what plays goes on
    t.world->audio().music_stop();
    t.quadros(120);
    EXPECT_EQ(t.musica(), "");
    EXPECT_EQ(t.world->count<game::Cristal_Estrela>(), 1);  // not taken by the player
}

}  // namespace
