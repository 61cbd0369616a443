/*
 * Pins the key codes that Inic_Controles writes for each slot and platform, and which repeat
 * timers it clears. The whole table is read back and compared at once, so a change to any binding
 * shows up here.
 */
#include "game/input/controles.hpp"

#include <gtest/gtest.h>

#include <array>

namespace game {
namespace {

using Linha = std::array<int, Botao::Total>;

// One row per slot, with the columns in the order of the button numbers, read through tecla().
std::array<Linha, kDispositivos> tabela_de(const Estado_Jogo& e) {
    std::array<Linha, kDispositivos> t{};
    for (int s = 0; s < kDispositivos; ++s)
        for (int b = 0; b < Botao::Total; ++b) t[s][b] = tecla(e, s, b);
    return t;
}

// Thirteen times 17, the code of Ctrl, one for each button; a shorter list would leave zeros at
// the end.
constexpr Linha kCtrl{17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17};

TEST(InicControles, DesktopBindings) {
    Estado_Jogo e;
    Inic_Controles(e, engine::PlatformKind::Desktop);
    // up, left, down, right, O, U, Y, A, R1, R2, L1, L2, Start
    const std::array<Linha, kDispositivos> esperado{{
        kCtrl,
        {87, 65, 83, 68, 71, 84, 89, 72, 69, 88, 81, 90, 112},
        {38, 37, 40, 39, 32, 17, 80, 16, 80, 88, 79, 90, 113},
        {104, 100, 101, 102, 97, 99, 98, 96, 105, 88, 103, 90, 114},
        kCtrl,
        kCtrl,
        kCtrl,
        kCtrl,
        kCtrl,
    }};
    EXPECT_EQ(tabela_de(e), esperado);
    // Reads two fields directly, which ties the button numbers used by tecla() to the fields
    // behind them.
    EXPECT_EQ(e.botaoCima[1], 87);
    EXPECT_EQ(e.botaoStart[3], 114);
}

TEST(InicControles, OtherPlatformsBindSlotOneToTheTouchKeys) {
    for (auto plataforma : {engine::PlatformKind::Phone, engine::PlatformKind::Console}) {
        Estado_Jogo e;
        Inic_Controles(e, plataforma);
        std::array<Linha, kDispositivos> esperado;
        esperado.fill(kCtrl);
        esperado[1] = {113, 114, 112, 115, 116, 117, 118, 119, 121, 123, 120, 122, 8};
        EXPECT_EQ(tabela_de(e), esperado);
    }
}

TEST(InicControles, ResetsTheRepeatTimers) {
    Estado_Jogo e;
    // A filler other than 0, so that a timer left alone can be told from a cleared one.
    e.tempo.fill(7);
    Inic_Controles(e, engine::PlatformKind::Desktop);
    EXPECT_EQ(e.tempo[0], 7);  // slot 0 is left alone on the desktop
    for (int s = 1; s < kDispositivos; ++s) EXPECT_EQ(e.tempo[s], 0);
    e.tempo.fill(7);
    Inic_Controles(e, engine::PlatformKind::Phone);
    for (int s = 0; s < kDispositivos; ++s) EXPECT_EQ(e.tempo[s], 0);
}

}  // namespace
}  // namespace game
