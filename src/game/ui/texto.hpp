#pragma once

#include <string>
#include <string_view>

#include "engine/canvas.hpp"
#include "engine/types.hpp"

namespace engine {
class World;
}

namespace game {

// One line of the game's font at scale 1, in pixels of the 1920 x 1080 screen; texts that
// are placed "one text height" from something use it.
inline constexpr double kAlturaTexto = 44;

// About how wide a text is at `escala`, for icons drawn beside it: the font's characters
// average a little over half its height.
double largura_texto(std::string_view texto, double escala = 1);

// Text `indice` of the current language.
const std::string& texto(engine::World& world, int indice);

// The colour of each player slot on the panels that list players.
engine::Color cor_do_jogador(int slot);

// A text and its continuation in black, centred together on x ("Player 2" in the player's
// colour, then " = 3").
void texto_em_duas_cores(engine::Canvas& canvas, double x, double y, const std::string& a,
                         engine::Color cor_a, const std::string& b, double escala = 1);

}  // namespace game
