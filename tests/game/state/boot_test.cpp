/*
 * Starts the game in a test world and checks what the boot leaves behind: state, texts, save file,
 * music and device settings. Entering the intro room runs the whole boot at once, without a frame.
 * boot_state does the part that any starting room needs, and create_globals supplies the instances
 * that outlive rooms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/input/global_gamepad.hpp"
#include "game/level/transicao.hpp"
#include "game/state/jogo_de_teste.hpp"
#include "game/state/save_file.hpp"

namespace game {
namespace {

TEST(Boot, IntroRoomRunsTheWholeBoot) {
    teste::JogoDeTeste t;
    t.world->enter_room("rm_Intro");
    const Estado_Jogo& e = t.e();
    EXPECT_EQ(e.botoes_draw, t.sprites.find("spr_Botoes"));
    EXPECT_EQ(e.lingua, 1);
    EXPECT_EQ(e.traducao[0], "A Game By Pardelux");
    EXPECT_EQ(e.vidas[3][1], 3);
    EXPECT_EQ(e.numero_fase_selecionada, -1);
    EXPECT_EQ(e.botaoO[1], 71);
    EXPECT_TRUE(std::filesystem::is_regular_file(t.pasta.caminho() / "save_one.ini"));
    EXPECT_TRUE(t.world->audio().music_playing());
    EXPECT_EQ(t.world->audio().music_track(), t.sounds.find("mus_Intro"));
    EXPECT_FALSE(t.world->device().power_saving);
    EXPECT_TRUE(t.world->device().orientation_locked);
    EXPECT_TRUE(t.anuncios.calls().empty());  // no advertising off the phone
}

TEST(Boot, TextsFollowTheSavedLanguage) {
    teste::JogoDeTeste t;
    // Has to be written before the room is entered, because the boot reads it there. Without a
    // file the language would be 1, English.
    teste::escrever(t.pasta.caminho() / "save_one.ini", "[Geral]\nIdioma = 0\n");
    t.world->enter_room("rm_Intro");
    EXPECT_EQ(t.e().lingua, 0);
    EXPECT_EQ(t.e().traducao[0], "Um jogo por Pardelux");
    EXPECT_EQ(t.e().nome_mundo[4], "Fases para Criancas");
}

TEST(Boot, IntroMusicIsNotRestartedWhilePlaying) {
    teste::JogoDeTeste t;
    t.world->enter_room("rm_Intro");
    ASSERT_EQ(t.som.music.size(), 1u);
    EXPECT_EQ(t.som.music[0].name, "mus_Intro");
    EXPECT_TRUE(t.som.music[0].loop);
    t.quadros(30);
    t.world->enter_room("rm_Intro");
    // The list records each start of a track, so a restart would make it 2.
    EXPECT_EQ(t.som.music.size(), 1u);
    EXPECT_TRUE(t.world->audio().music_playing());
}

TEST(Boot, PhoneSetsUpAdvertisingAroundTheBoot) {
    teste::JogoDeTeste t(engine::PlatformKind::Phone);
    t.world->enter_room("rm_Intro");
    ASSERT_EQ(t.anuncios.calls().size(), 2u);
    // rfind with position 0 is a prefix test; what follows "init " is left open.
    EXPECT_EQ(t.anuncios.calls()[0].rfind("init ", 0), 0u);
    EXPECT_EQ(t.anuncios.calls()[1], "real_ads");
    EXPECT_EQ(t.e().botaoCima[1], 113);  // the touch controls' keys
}

// Comparing ids matters as much as the counts: an instance destroyed and made anew would still be
// counted once.
TEST(Boot, RunLongInstancesExistOnceAndSurviveRoomChanges) {
    teste::JogoDeTeste t;
    create_globals(*t.world);
    t.world->enter_room("rm_Intro");
    engine::InstanceId gamepad = t.world->first<Global_GamePad>()->id();
    engine::InstanceId veu = t.world->first<Transicao>()->id();
    t.world->goto_room("rm_Sala_A");
    // The change requested by goto_room is given a frame to happen, whereas enter_room acts
    // immediately.
    t.quadros(1);
    t.world->enter_room("rm_Sala_B");
    EXPECT_EQ(t.world->count<Global_GamePad>(), 1);
    EXPECT_EQ(t.world->count<Transicao>(), 1);
    EXPECT_EQ(t.world->first<Global_GamePad>()->id(), gamepad);
    EXPECT_EQ(t.world->first<Transicao>()->id(), veu);
}

TEST(Boot, BootStateAloneServesAStartInAnyRoom) {
    teste::JogoDeTeste t;
    boot_state(*t.world);
    t.world->enter_room("rm_Sala_A");
    EXPECT_EQ(t.e().lingua, 1);
    EXPECT_EQ(t.e().traducao[46], "Paused");
    // Glyphs and music belong to the intro room, so a start elsewhere has neither, yet texts and
    // save file are in place.
    EXPECT_EQ(t.e().botoes_draw, 0);
    EXPECT_FALSE(t.world->audio().music_playing());
    EXPECT_TRUE(std::filesystem::is_regular_file(t.pasta.caminho() / "save_one.ini"));
}

}  // namespace
}  // namespace game
