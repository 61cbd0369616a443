/*
 * Checks the table of level rooms against the game state, and what entering one of those rooms
 * does to players, music, camera and clouds. The fixture looks up the real record of a level but
 * builds a flat room under its name and number, so a test places only the instances it cares
 * about. The first and last tests read records alone; the others go through entrar. Slots and
 * power-ups must be set before that call, since the players are made during entry.
 */
#include "game/level/salas_fase.hpp"

#include <gtest/gtest.h>

#include <set>

#include "fase_de_teste.hpp"
#include "game/level/jogadores.hpp"
#include "game/state/mundos.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

// A cloud layer with the two settings a level's start code changes.
struct Nuvens_Substitutas : engine::Instance {
    // Both defaults differ from the 660 and 0xFFFFFF expected in the Mushroom test, so a pass
    // there shows that the level's start code wrote them.
    double max_y_nuvem = 1080;
    double cor_nuvem = 0;
};

// The type registry outlives a single test, so the find keeps a later fixture in the same process
// from adding Nuvens again. The field names given to the builder are the ones that placed
// parameters and ler_campo use.
void registrar_nuvens() {
    if (engine::types().find("Nuvens")) return;
    engine::ObjectType& t =
        engine::types().add("Nuvens", "", [] { return std::make_unique<Nuvens_Substitutas>(); });
    engine::TypeBuilder<Nuvens_Substitutas>(t)
        .field("max_y_nuvem", &Nuvens_Substitutas::max_y_nuvem)
        .field("cor_nuvem", &Nuvens_Substitutas::cor_nuvem);
}

class SalasFase : public ::testing::Test {
  protected:
    // The comma operator runs the registration first and then hands only Desktop to t, so the type
    // exists before the test level is built.
    SalasFase() : t((registrar_nuvens(), engine::PlatformKind::Desktop)) {}

    void entrar(const std::string& nome, std::vector<engine::PlacedInstance> extras = {}) {
        const SalaFase* s = sala_fase(nome);
        ASSERT_NE(s, nullptr);
        t.adicionar_sala(t.sala_plana(nome, s->numero, std::move(extras)));
        t.world->enter_room(nome);
    }

    FaseDeTeste t;
};

TEST_F(SalasFase, EveryLevelOfTheWorldTablesHasItsRoomRecord) {
    std::set<std::string> nomes;
    for (int mundo = 0; mundo < kMundos; ++mundo)
        for (int fase = 0; fase < kFases; ++fase) {
            const SalaFase* s = sala_fase(nome_sala_fase(mundo, fase));
            ASSERT_NE(s, nullptr) << mundo << " " << fase;
            // The state's table is indexed by level first and world second, the reverse of the
            // argument order of nome_sala_fase.
            EXPECT_EQ(s->numero, t.e().fase[fase][mundo]);
            EXPECT_EQ(s->mundo, mundo);
            EXPECT_EQ(s->fase, fase);
            nomes.insert(s->nome);
        }
    EXPECT_EQ(nomes.size(), std::size_t(kSalasFase));
}

TEST_F(SalasFase, OnlyThePlayingSlotsGetAPlayerWithTheirPowerUp) {
    t.e().jogador = {0, 0, 1, 0};
    t.e().power_up = {1, 2, 4, 5};
    entrar("rm_Fase_GreenLands_1");
    std::vector<Jogador*> js = t.jogadores();
    ASSERT_EQ(js.size(), 1u);
    EXPECT_EQ(js[0]->jogador, 2);
    EXPECT_EQ(js[0]->power_up, 4);
    EXPECT_EQ(js[0]->x, 210);
    EXPECT_EQ(js[0]->y, 770);
}

TEST_F(SalasFase, ThePlayersComeAfterEveryPlacedInstance) {
    t.e().jogador = {1, 1, 0, 0};
    entrar("rm_Fase_Ice_3", {colocar("Final_Fase", 4000, 1399)});
    const std::vector<engine::Instance*>& todas = t.world->instances();
    std::size_t primeiro_jogador = todas.size();
    // The value todas.size() stands for "not found yet", so only the first Jogador sets the index.
    // With two players they must fill the last two places of the list, with nothing placed after
    // them.
    for (std::size_t i = 0; i < todas.size(); ++i)
        if (todas[i]->type().name == "Jogador" && primeiro_jogador == todas.size())
            primeiro_jogador = i;
    for (std::size_t i = primeiro_jogador; i < todas.size(); ++i)
        EXPECT_EQ(todas[i]->type().name, "Jogador");
    EXPECT_EQ(todas.size() - primeiro_jogador, 2u);
}

TEST_F(SalasFase, TheAutoScrollingLevelPutsThePlayersSideBySide) {
    t.e().jogador = {1, 1, 1, 1};
    entrar("rm_Fase_GreenLands_3");
    std::vector<Jogador*> js = t.jogadores();
    ASSERT_EQ(js.size(), 4u);
    const double xs[] = {420, 595, 770, 945};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(js[i]->x, xs[i]);
        EXPECT_EQ(js[i]->y, 4555);
    }
}

TEST_F(SalasFase, ThreePlayersTakeTheFirstThreeStartPoints) {
    t.e().jogador = {1, 1, 1, 0};
    entrar("rm_Fase_GreenLands_3");
    std::vector<Jogador*> js = t.jogadores();
    ASSERT_EQ(js.size(), 3u);
    // Slots 0, 1 and 2 give 420, 595 and 770; the empty fourth slot does not shift the others.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(js[i]->x, 420 + 175 * i);
}

TEST_F(SalasFase, ALevelStartsItsMusicLooping) {
    t.e().jogador = {1, 0, 0, 0};
    entrar("rm_Fase_Ice_1");
    EXPECT_EQ(t.e().musica, 10);
    EXPECT_EQ(t.musica(), t.nome_da_faixa(10));
    ASSERT_FALSE(t.som.music.empty());
    EXPECT_TRUE(t.som.music.back().loop);
}

TEST_F(SalasFase, TheFinalChaseOnlySetsItsMusicIndex) {
    t.e().jogador = {1, 0, 0, 0};
    // Silences whatever may be playing, so that the empty track name below shows that entering the
    // room started nothing.
    t.world->audio().music_stop();
    entrar("rm_Fase_GreenLands_12");
    EXPECT_EQ(t.e().musica, 6);
    EXPECT_EQ(t.musica(), "");
}

TEST_F(SalasFase, TheRailLevelMakesTheViewFollowItsRail) {
    t.e().jogador = {1, 0, 0, 0};
    entrar("rm_Fase_GreenLands_11", {colocar("View_Path", 800, 800)});
    EXPECT_EQ(t.world->view().follow, t.primeiro("View_Path")->id());
}

TEST_F(SalasFase, TheCloudsOfIceSevenAreRemoved) {
    entrar("rm_Fase_Ice_7", {colocar("Nuvens", 0, 0)});
    EXPECT_EQ(t.primeiro("Nuvens"), nullptr);
}

TEST_F(SalasFase, MushroomElevenSetsItsCloudsWhiteUpTo660) {
    // The colour is placed as 0 and yet read back as 0xFFFFFF, so the level's start code has to
    // act after the placed parameters are applied.
    entrar("rm_Fase_Mushroom_11", {colocar("Nuvens", 0, 0, {{"cor_nuvem", 0.0}})});
    engine::Instance* n = t.primeiro("Nuvens");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(ler_campo(*n, "max_y_nuvem"), 660);
    EXPECT_EQ(ler_campo(*n, "cor_nuvem"), double(0xFFFFFF));
}

TEST_F(SalasFase, APlacedParameterOverridesTheCreationDefault) {
    entrar("rm_Fase_Kids_1", {colocar("Checkpoint", 900, 1400, {{"ativado", 1.0}})});
    EXPECT_EQ(ler_campo(*t.primeiro("Checkpoint"), "ativado"), 1);
}

TEST_F(SalasFase, TheCandyLevelsSevenToTwelveStartAlike) {
    const SalaFase* sete = sala_fase("rm_Fase_Candy_7");
    for (int n = 8; n <= 12; ++n) {
        const SalaFase* s = sala_fase("rm_Fase_Candy_" + std::to_string(n));
        EXPECT_EQ(s->musica, sete->musica);
        for (int p = 0; p < kSlots; ++p) {
            EXPECT_EQ(s->inicio[p].x, 210);
            EXPECT_EQ(s->inicio[p].y, 770);
        }
    }
}

}  // namespace
}  // namespace game
