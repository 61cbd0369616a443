/*
 * Checks the pause: opening it by key or by its icon, what it freezes, its three items and the way
 * back to the world map. The fixture enters a small level whose moving figure shows whether the
 * game is running. Pausing deactivates the rest of the world and creates the items, and resuming
 * removes them and wakes the world again. Tests wait two frames between moves, because a move
 * guards the items for that long.
 */
#include <gtest/gtest.h>

#include "engine/keys.hpp"
#include "game/frontend/jogador_menu.hpp"
#include "game/frontend/jogo_de_menu.hpp"
#include "game/frontend/pause.hpp"
#include "game/input/global_gamepad.hpp"
#include "game/level/transicao.hpp"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;
namespace key = engine::key;
// There are two start keys with neighbouring codes, so a test can press a second one while the
// first has already paused.
constexpr int kO = 'G', kBaixo = 'S', kCima = 'W', kStart = key::F1, kStart2 = key::F1 + 1;

// A small level: a pacing figure stands in for what plays, and the pause the level
// controller would make.
struct Pausa : ::testing::Test {
    teste::JogoDeMenu t;
    Jogador_Menu* figura = nullptr;

    Pausa() {
        engine::RoomDef& fase = t.sala("rm_Fase_GreenLands_3", 12);
        teste::JogoDeMenu::colocar(fase, "Jogador_Menu", 500, 500);
        teste::JogoDeMenu::colocar(fase, "Pause", 0, 0);
        // Both world maps exist, so a test can tell which one the game chooses to return to.
        t.sala("rm_Menu_Fases_Mundo_1", 4);
        t.sala("rm_Menu_Fases_Mundo_2", 5);
        boot_state(*t.world);
        t.world->enter_room("rm_Fase_GreenLands_3");
        figura = t.world->first<Jogador_Menu>();
        // A placed figure stands still by default; the speed makes any running frame visible as 5
        // pixels.
        figura->hs = 5;
        t.quadro();
    }
    Pause* pausa() { return t.world->first<Pause>(); }
    // The name must belong to a pause item, since the cast is unchecked. Gives null when no such
    // item is in the world.
    Item_Pause* item(const char* tipo) {
        return static_cast<Item_Pause*>(t.world->first(engine::types().get(tipo)));
    }
};

TEST_F(Pausa, TheIconSitsInTheTopRightOfTheView) {
    // For a view of 1920 by 1080 this is 1678, 158.
    EXPECT_DOUBLE_EQ(pausa()->x, 1920 * 0.9 - 50);
    EXPECT_DOUBLE_EQ(pausa()->y, 1080 * 0.1 + 50);
    EXPECT_EQ(pausa()->pause, 0);
}

TEST_F(Pausa, StartFreezesEverythingButThePauseAndOffersThreeItems) {
    // Set beforehand because the third item's label reports this setting.
    t.e().controles_tela = 1;
    t.apertar(kStart);
    EXPECT_EQ(pausa()->pause, 1);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 1);
    EXPECT_FALSE(figura->active());
    // The pause has to stay reachable, as it alone can end the freeze.
    EXPECT_FALSE(t.world->get_even_inactive(t.world->first<Pause>()->id()) == nullptr);
    EXPECT_EQ(t.world->count<Global_GamePad>(), 0);  // switched off, as the rest
    EXPECT_EQ(t.world->count<Transicao>(), 0);
    const double x = figura->x;
    t.quadros(10);
    EXPECT_DOUBLE_EQ(figura->x, x);
    ASSERT_NE(item("Pause_Continuar"), nullptr);
    EXPECT_EQ(item("Pause_Continuar")->texto, "Keep Playing");
    EXPECT_EQ(item("Pause_Mapa")->texto, "Go to World Map");
    EXPECT_EQ(item("Pause_OnScreen")->texto, "Screen Controls:  ON");
    EXPECT_LT(item("Pause_Continuar")->y, item("Pause_Mapa")->y);
    // The middle item sits at half the view height of 1080.
    EXPECT_DOUBLE_EQ(item("Pause_Mapa")->y, 540);
    EXPECT_TRUE(t.tela.shows("Paused"));
}

TEST_F(Pausa, StartWhilePausedDoesNothingOnlyKeepPlayingResumes) {
    t.apertar(kStart);
    t.apertar(kStart2);
    EXPECT_EQ(pausa()->pause, 1);
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 1);
    // Keep Playing is selected when the pause opens, so the confirm key resumes.
    t.apertar(kO);
    EXPECT_EQ(pausa()->pause, 0);
    EXPECT_TRUE(figura->active());
    EXPECT_EQ(t.world->count<Global_GamePad>(), 1);
    EXPECT_EQ(t.world->count<Botao_Menu>(), 0);
    // Measured after resuming, so that one more frame must add exactly one step of 5.
    const double x = figura->x;
    t.quadro();
    EXPECT_DOUBLE_EQ(figura->x, x + 5);
}

TEST_F(Pausa, TheSelectionDoesNotWrapAndIsKeptForTheNextPause) {
    t.apertar(kStart);
    t.apertar(kCima);
    EXPECT_EQ(pausa()->identificador, 0);
    t.apertar(kBaixo);
    // Lets the guard set by the move run out before the next press.
    t.quadros(2);
    t.apertar(kBaixo);
    t.quadros(2);
    t.apertar(kBaixo);
    EXPECT_EQ(pausa()->identificador, 2);
    // One sound for the pause and two for the moves; the presses beyond either end are silent.
    EXPECT_EQ(t.tocados("snd_Muda_Opcao"), 3);
    t.apertar(kO);
    EXPECT_EQ(t.e().controles_tela, 0);
    EXPECT_EQ(item("Pause_OnScreen")->texto, "Screen Controls:  OFF");
    EXPECT_EQ(pausa()->pause, 1);
    Item_Pause* continuar = item("Pause_Continuar");
    // A tap picks the item under it and leaves the selection at 2, which the next pause then
    // shows.
    t.tocar_tela(continuar->x, continuar->y);
    EXPECT_EQ(pausa()->pause, 0);
    t.apertar(kStart);
    EXPECT_EQ(pausa()->identificador, 2);
}

TEST_F(Pausa, AMoveGuardsBothItemsForTwoFrames) {
    t.apertar(kStart);
    // Held for a single frame instead of using apertar, whose second frame would already count the
    // guard down.
    t.tecla(kBaixo, true);
    t.quadro();
    EXPECT_EQ(pausa()->identificador, 1);
    EXPECT_NE(item("Pause_Continuar")->alarm[0], -1);
    EXPECT_NE(item("Pause_Mapa")->alarm[0], -1);
}

TEST_F(Pausa, TappingTheIconPauses) {
    t.tocar_tela(pausa()->x, pausa()->y);
    EXPECT_EQ(pausa()->pause, 1);
    EXPECT_EQ(pausa()->image_index, 1);
}

TEST_F(Pausa, TheWorldMapItemFadesOutAndDropsCarriedPowerUps) {
    // Mixed values, one of them already -1, so that the reset of all four slots shows.
    t.e().power_up = {1, 2, -1, 4};
    t.e().numero_fase_selecionada = 2;
    t.e().vidas[0] = {1, 2};
    // Worlds count from 0 here, so 1 leads to the map of world 2.
    t.e().mundo_Atual = 1;
    t.apertar(kStart);
    t.apertar(kBaixo);
    t.quadros(2);
    t.apertar(kO);
    EXPECT_EQ(t.world->count<Transicao>(), 1);
    EXPECT_EQ(t.world->count<Global_GamePad>(), 1);
    // The fade and the input object run again, but the level stays frozen until the room changes.
    EXPECT_FALSE(figura->active());
    EXPECT_GT(t.ate_a_sala("rm_Menu_Fases_Mundo_2"), 0);
    EXPECT_EQ(t.e().power_up, (Tabela<double, kSlots>{-1, -1, -1, -1}));
    EXPECT_EQ(t.e().numero_fase_selecionada, 1);
    EXPECT_EQ(t.e().vidas[0][0], 1);
}

TEST_F(Pausa, TurningTheTouchButtonsOffLeavesNoneThatAnswers) {
    const int tecla = t.e().botaoCima[1];
    // Places a touch button over the corner that is touched later at 100, 900, its centre.
    t.world->input().add_virtual_key({0, 800, 200, 200}, tecla);
    t.apertar(kStart);
    t.apertar(kBaixo);
    t.quadros(2);
    t.apertar(kBaixo);
    t.quadros(2);
    t.apertar(kO);
    ASSERT_EQ(t.e().controles_tela, 0);
    t.ponteiro(Kind::PointerDown, 100, 900);
    t.quadro();
    // With the controls switched off, the touch must not press the key, even though the button was
    // added before.
    EXPECT_FALSE(t.world->input().key_held(tecla));
    t.ponteiro(Kind::PointerUp, 100, 900);
    t.quadro();
    // The selection is still on the third item, so confirming again switches the controls back on.
    t.apertar(kO);
    EXPECT_EQ(t.e().controles_tela, 1);
    EXPECT_EQ(item("Pause_OnScreen")->texto, "Screen Controls:  ON");
}

TEST_F(Pausa, PhonesShowTheBannerWhilePaused) {
    // Needs a game of its own, because the fixture's runs as a desktop.
    teste::JogoDeMenu telefone(engine::PlatformKind::Phone);
    teste::JogoDeMenu::colocar(telefone.sala("rm_Fase_Ice_1", 22), "Pause", 0, 0);
    boot_state(*telefone.world);
    telefone.world->enter_room("rm_Fase_Ice_1");
    Pause* p = telefone.world->first<Pause>();
    p->pausar();
    ASSERT_FALSE(telefone.anuncios.calls().empty());
    // Finding the text at position 0 is a prefix check, so the banner's name does not matter here.
    EXPECT_EQ(telefone.anuncios.calls().back().rfind("add_banner", 0), 0u);
    p->continuar();
    EXPECT_EQ(telefone.anuncios.calls().back(), "remove_banner");
}

TEST_F(Pausa, TheDesktopShowsTheItemTheKeyboardSelects) {
    t.apertar(kStart);
    t.apertar(kBaixo);
    t.quadros(2);
    ASSERT_EQ(pausa()->identificador, 1);
    // Only the world map item may look selected; the other two must keep the plain look.
    for (Botao_Menu* b : t.world->all_of<Botao_Menu>()) {
        const bool destacado = b->type().name == "Pause_Mapa";
        EXPECT_EQ(int(b->image_index), destacado ? 1 : 0) << b->type().name;
        EXPECT_EQ(b->cor_texto_principal, destacado ? engine::kWhite : engine::kBlack);
    }
}

// The selected item shows where a keyboard or a pad walks the items; a phone played by touch
// keeps the plain look until a pad is plugged in.
struct SelecaoNaPausa {
    // One case: the platform, whether a pad is plugged in, and whether the selection is then
    // expected to show.
    engine::PlatformKind plataforma;
    bool com_gamepad;
    bool mostrada;
};

class SelecaoDaPausa : public ::testing::TestWithParam<SelecaoNaPausa> {};

TEST_P(SelecaoDaPausa, KeepPlayingShowsSelectedWhereThePlatformShowsTheSelection) {
    teste::JogoDeMenu t(GetParam().plataforma);
    teste::JogoDeMenu::colocar(t.sala("rm_Fase_GreenLands_3", 12), "Pause", 0, 0);
    boot_state(*t.world);
    t.world->enter_room("rm_Fase_GreenLands_3");
    // The pad is queued first and read in the next frame, so it is known before the pause opens.
    if (GetParam().com_gamepad) t.gamepad(1);
    t.quadro();
    // Opens the pause directly, so that no key press has a part in whether the selection shows.
    t.world->first<Pause>()->pausar();
    t.quadros(3);
    for (Botao_Menu* b : t.world->all_of<Botao_Menu>()) {
        const bool destacado = GetParam().mostrada && b->type().name == "Pause_Continuar";
        EXPECT_EQ(int(b->image_index), destacado ? 1 : 0) << b->type().name;
    }
}

// The two phone cases differ only in the pad, which makes it the deciding factor.
INSTANTIATE_TEST_SUITE_P(
    Plataformas, SelecaoDaPausa,
    ::testing::Values(SelecaoNaPausa{engine::PlatformKind::Desktop, false, true},
                      SelecaoNaPausa{engine::PlatformKind::Console, false, true},
                      SelecaoNaPausa{engine::PlatformKind::Phone, false, false},
                      SelecaoNaPausa{engine::PlatformKind::Phone, true, true}));

}  // namespace
}  // namespace game
