#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/room.hpp"
#include "game/bosses/chefao1_destruido.hpp"
#include "game/bosses/chefao_1.hpp"
#include "game/bosses/chefao_2_cena.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/sala_real.hpp"
#include "game/level/view.hpp"
#include "support/jogador.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using salatest::do_tipo;
using salatest::sala;

const char* const kSala = "rm_Fase_GreenLands_11";

TEST(SalasBoss1, TheFirstBossLevelHoldsTheBossTheSecondBossesSceneAndTheCapturedOne) {
    testsupport::RealGame g;
    const engine::RoomDef& r = sala(g, kSala);
    for (const char* tipo : {"Chefao_1", "Chefao_2_Cena", "Jogador_Levado_Cena", "View_Path"})
        EXPECT_EQ(do_tipo(r, tipo).size(), 1u) << tipo;
    EXPECT_TRUE(do_tipo(r, "Cherry").empty());
    const std::vector<const engine::PlacedInstance*> fim = do_tipo(r, "Final_Fase");
    ASSERT_EQ(fim.size(), 1u);
    // Past the arena's screen, which holds the players while the boss fights, and short of
    // where the second boss drags the captured character.
    EXPECT_GT(fim.front()->x, 1920);
    EXPECT_LT(fim.front()->x, do_tipo(r, "Jogador_Levado_Cena").front()->x - 200);
}

struct Fase11 : testsupport::RealGame {
    Fase11() {
        e().jogador = {1, 0, 0, 0};
        e().numero_fase_selecionada = 10;
        e().mundo_selecionado = e().mundo_Atual = 0;
        world->enter_room(kSala);
    }
    Estado_Jogo& e() { return jogo.estado; }
    Jogador* jogador() { return jogadores(*world).front(); }
};

// The whole fight, the player's stomps given by hand: the camera stays on the arena, rides to
// the second boss once the first has burst, and back, and then follows the player again.
TEST(SalasBoss1, AfterTheFourthStompTheCameraRidesToTheSecondBossAndBackToThePlayer) {
    Fase11 f;
    engine::Instance* trilho = f.world->first(engine::types().get("View_Path"));
    ASSERT_NE(trilho, nullptr);
    EXPECT_EQ(f.world->view().follow, trilho->id());
    Chefao_1* b = f.world->first<Chefao_1>();
    ASSERT_NE(b, nullptr);
    f.quadros(250);
    EXPECT_DOUBLE_EQ(f.world->view().area.x, 0);
    Jogador* j = f.jogador();
    j->alarm[TimerJogador::Imune] = -1;
    for (int golpe = 0; golpe < 4; ++golpe) {
        b->alarm[Chefao_1::kTimerPiscar] = -1;
        j->x = b->x;
        j->y = b->bbox().top - testsupport::kAbaixoOrigem + 5;
        j->vs = 5;
        Contato_Jogador_Inimigo(*j, *b);
        if (golpe < 3) f.quadro();
    }
    ASSERT_EQ(f.world->count<Chefao_1>(), 0);
    // The boss told the level controller the music is its own: silence until the burst.
    EXPECT_EQ(controle_fase(*f.world)->historia, 1);
    for (int q = 0; q < 239; ++q) {
        f.quadro();
        ASSERT_FALSE(f.world->audio().music_playing()) << q;
    }
    f.quadro();
    EXPECT_TRUE(f.world->audio().music_playing());
    EXPECT_DOUBLE_EQ(trilho->path.speed, 15);
    double mais_longe = 0;
    bool segurado_la = false;
    for (int q = 0; q < 900 && f.world->view().follow == trilho->id(); ++q) {
        f.quadro();
        mais_longe = std::max(mais_longe, f.world->view().area.x);
        if (mais_longe >= 1920) segurado_la |= !f.jogador()->timer_parado(TimerJogador::Congelado);
    }
    EXPECT_DOUBLE_EQ(mais_longe, 1920);
    EXPECT_TRUE(segurado_la);
    ASSERT_NE(f.world->first<View>(), nullptr);
    EXPECT_EQ(f.world->view().follow, f.world->first<View>()->id());
    EXPECT_EQ(f.world->count<Chefao_2_Cena>(), 0);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(f.world->view().area.x, std::max(0.0, f.jogador()->x - 960));
    EXPECT_EQ(f.world->audio().music_track(), Chefao1_Destruido::kMusicaDepois);
    Controle_Fase* controle = controle_fase(*f.world);
    EXPECT_EQ(controle->fase_terminada, 0);
}

}  // namespace
}  // namespace game
