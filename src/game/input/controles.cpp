/*
 * Keeps the fixed key tables and copies the platform's one into the game state, where tecla then
 * looks bindings up. The constants are laid out by slot and then button, while the state has one
 * array per button indexed by slot. Inic_Controles therefore has to run before tecla can give
 * these bindings.
 */
#include "game/input/controles.hpp"

#include <array>

#include "engine/keys.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"

namespace game {

namespace {

using Teclas = std::array<int, Botao::Total>;
namespace k = engine::key;

constexpr int kCtrl = k::Ctrl;
// A full row of Ctrl marks a slot without keys; sem_teclado compares whole rows against it.
constexpr Teclas kSoCtrl{kCtrl, kCtrl, kCtrl, kCtrl, kCtrl, kCtrl, kCtrl,
                         kCtrl, kCtrl, kCtrl, kCtrl, kCtrl, kCtrl};

constexpr int letra(char c) {
    return k::A + (c - 'A');
}
constexpr int numpad(int n) {
    return k::Numpad0 + n;
}
// Counts from 1, so f(1) is F1 itself and f(12) lies 11 codes after it.
constexpr int f(int n) {
    return k::F1 + n - 1;
}

// In button-code order: up, left, down, right, O, U, Y, A, R1, R2, L1, L2, Start. Player 3
// has no keys of its own on the desktop and plays with a gamepad.
constexpr std::array<Teclas, kDispositivos> kDesktop{{
    kSoCtrl,
    {letra('W'), letra('A'), letra('S'), letra('D'), letra('G'), letra('T'), letra('Y'), letra('H'),
     letra('E'), letra('X'), letra('Q'), letra('Z'), f(1)},
    {k::Up, k::Left, k::Down, k::Right, k::Space, kCtrl, letra('P'), k::Shift, letra('P'),
     letra('X'), letra('O'), letra('Z'), f(2)},
    {numpad(8), numpad(4), numpad(5), numpad(6), numpad(1), numpad(3), numpad(2), numpad(0),
     numpad(9), letra('X'), numpad(7), letra('Z'), f(3)},
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
}};

// Phones and the console: slot 1 is what the touch controls press; everyone else plays
// with a gamepad.
constexpr std::array<Teclas, kDispositivos> kOutras{{
    kSoCtrl,
    {f(2), f(3), f(1), f(4), f(5), f(6), f(7), f(8), f(10), f(12), f(9), f(11), k::Backspace},
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
    kSoCtrl,
}};

// A template so that one switch serves both reading a const state and filling a mutable one. It
// returns a reference, and a code it does not list ends up at botaoStart.
template <class E>
auto& tabela(E& e, int botao) {
    switch (botao) {
        case Botao::Cima:
            return e.botaoCima;
        case Botao::Esquerda:
            return e.botaoEsquerda;
        case Botao::Baixo:
            return e.botaoBaixo;
        case Botao::Direita:
            return e.botaoDireita;
        case Botao::O:
            return e.botaoO;
        case Botao::U:
            return e.botaoU;
        case Botao::Y:
            return e.botaoY;
        case Botao::A:
            return e.botaoA;
        case Botao::R1:
            return e.botaoR1;
        case Botao::R2:
            return e.botaoR2;
        case Botao::L1:
            return e.botaoL1;
        case Botao::L2:
            return e.botaoL2;
        default:
            return e.botaoStart;
    }
}

}  // namespace

// The slot indexes the table directly, so callers have to pass one from 0 to kDispositivos - 1.
int tecla(const Estado_Jogo& e, int slot, int botao) {
    return tabela(e, botao)[slot];
}

bool sem_teclado(engine::PlatformKind plataforma, int slot) {
    const auto& teclas = plataforma == engine::PlatformKind::Desktop ? kDesktop : kOutras;
    // The range test comes first to guard the index; a slot out of range answers false.
    return slot >= 0 && slot < kDispositivos && teclas[slot] == kSoCtrl;
}

void Inic_Controles(Estado_Jogo& e, engine::PlatformKind plataforma) {
    bool desktop = plataforma == engine::PlatformKind::Desktop;
    const auto& teclas = desktop ? kDesktop : kOutras;
    // Turns the layout round: on the desktop, row 1's first entry, W, goes to botaoCima[1].
    for (int s = 0; s < kDispositivos; ++s)
        for (int b = 0; b < Botao::Total; ++b) tabela(e, b)[s] = teclas[s][b];
    // On the desktop slot 0's timer is left as it was.
    for (int s = desktop ? 1 : 0; s < kDispositivos; ++s) e.tempo[s] = 0;
}

void Inic_Controles(engine::World& world) {
    Inic_Controles(estado(world), world.device().platform);
}

}  // namespace game
