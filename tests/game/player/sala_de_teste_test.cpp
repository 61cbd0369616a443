/*
 * Plays the test room with the assets loaded from disk, driving two players by key presses alone.
 * SetUp builds the world, sets up controls and playing slots, and only then enters the room, so
 * the state is in place when its players appear. The tests let the players settle for some frames
 * before they measure or press anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/assets.hpp"
#include "engine/keys.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"
#include "game/player/jogador.hpp"
#include "support/registries.hpp"
#include "support/running_world.hpp"

namespace {

using game::Jogador;

// The game's test room with its real assets, two players on the keyboard.
struct SalaDeTeste : testing::Test, testsupport::RunningWorld {
    std::unique_ptr<assets::Assets> a =
        assets::load_assets(std::string(CEREJEIRA_SOURCE_DIR) + "/assets");
    game::Jogo jogo;

    void SetUp() override {
        build(testsupport::world_setup(a->sprites, a->sounds, a->rooms), &jogo);
        game::Inic_Controles(jogo.estado, engine::PlatformKind::Desktop);
        // Slots 0 and 1 play and the other two stay out, hence the count of two players below.
        jogo.estado.jogador = {1, 1, 0, 0};
        jogo.estado.personagem_selecionado = {0, 1, 2, 3};
        world->enter_room("rm_Teste");
    }
    Jogador* jogador(int slot) {
        for (Jogador* j : world->all_of<Jogador>())
            if (j->jogador == slot) return j;
        // Null when no player has the slot; the tests use the result unchecked, so they ask only
        // for slots 0 and 1.
        return nullptr;
    }
};

TEST_F(SalaDeTeste, EachPlayingSlotStartsAndRestsOnItsSlope) {
    quadros(60);
    ASSERT_EQ(world->count<Jogador>(), 2);
    EXPECT_EQ(jogador(0)->angulo_morro, 45);
    EXPECT_EQ(jogador(1)->angulo_morro, -45);
    EXPECT_EQ(jogador(0)->cor_jogador, engine::Color::hex(0xFF0000));
    EXPECT_EQ(jogador(1)->cor_jogador, engine::Color::hex(0x0000FF));
    EXPECT_EQ(jogador(1)->sprite_parado, world->sprite("spr_Jogador2_Parado"));
}

TEST_F(SalaDeTeste, TheSecondPlayerWalksToTheLadderAndClimbsIt) {
    quadros(30);
    Jogador* j = jogador(1);
    tecla(engine::key::Right, true);
    // Let go at 1170, short of the ladder, since friction takes some frames to stop it; it must
    // come to rest between 1190 and 1260. The 300 frames keep a blocked player from looping
    // forever.
    for (int k = 0; k < 300 && j->x < 1170; ++k) quadros(1);  // it slides on a little
    tecla(engine::key::Right, false);
    quadros(20);
    ASSERT_GE(j->x, 1190);
    ASSERT_LE(j->x, 1260);
    const double y0 = j->y;
    tecla(engine::key::Up, true);
    quadros(30);
    EXPECT_EQ(j->escalando, 1);
    // Up is negative: more than 150 px in 30 frames.
    EXPECT_LT(j->y, y0 - 150);
}

TEST_F(SalaDeTeste, TheFirstPlayerRunsToThePillarAndSlidesDownIt) {
    quadros(30);
    Jogador* j = jogador(0);
    tecla('D', true);
    tecla('T', true);
    quadros(150);
    EXPECT_EQ(j->x, 1400 - 18);  // against the pillar
    EXPECT_EQ(j->pulo, 0);
    tecla('G', true);
    bool deslizou = false;
    for (int k = 0; k < 60; ++k) {
        quadros(1);
        // One frame of sliding down the wall is enough, whereas the speed limit is checked in all
        // 60.
        deslizou |= j->na_parede == 1 && j->vs > 0;
        EXPECT_LE(j->vs, 10 + 1.6);
    }
    EXPECT_TRUE(deslizou);
}

}  // namespace
