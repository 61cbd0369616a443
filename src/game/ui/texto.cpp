/*
 * Looks up, measures and draws the game's texts.
 */
#include "game/ui/texto.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "game/game.hpp"

namespace game {

// Counts the characters of the longest line, as `#` starts a new one. "Play" at scale 1 gives 4 *
// 44 * 0.52, about 91.5 pixels.
double largura_texto(std::string_view texto, double escala) {
    std::size_t linha = 0, maior = 0;
    for (char c : texto) {
        linha = c == '#' ? 0 : linha + 1;
        maior = std::max(maior, linha);
    }
    return double(maior) * kAlturaTexto * 0.52 * escala;
}

const std::string& texto(engine::World& world, int indice) {
    return estado(world).traducao.at(std::size_t(indice));
}

engine::Color cor_do_jogador(int slot) {
    static constexpr engine::Color kCores[] = {
        engine::Color::hex(0xFF0000), engine::Color::hex(0x0000FF), engine::Color::hex(0xFFFF00),
        engine::Color::hex(0x008000)};
    // Slots count from 0 here; a number outside 0 to 3 gives black.
    return slot >= 0 && slot < 4 ? kCores[slot] : engine::kBlack;
}

void texto_em_duas_cores(engine::Canvas& canvas, double x, double y, const std::string& a,
                         engine::Color cor_a, const std::string& b, double escala) {
    const double la = largura_texto(a, escala), lb = largura_texto(b, escala);
    // Each part is drawn about its own centre. With x 500 and widths 100 and 60, the pair starts
    // at 420 and the centres fall at 470 and 550.
    const double inicio = x - (la + lb) / 2;
    canvas.text(inicio + la / 2, y, a, cor_a, 1, escala, escala);
    canvas.text(inicio + la + lb / 2, y, b, engine::kBlack, 1, escala, escala);
}

}  // namespace game
