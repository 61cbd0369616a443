#pragma once

#include <string>
#include <string_view>

#include "engine/instance.hpp"
#include "engine/types.hpp"
#include "game/state/estado_jogo.hpp"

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

// The colour of each player slot on the panels that list players.
engine::Color cor_do_jogador(int slot);

bool no_telefone(engine::World& world);
// A gamepad on any of the four players' device slots (1 to 4).
bool algum_gamepad(const Estado_Jogo& e);

void tocar(engine::World& world, const char* som);
// Starts `musica` looping unless it is already the track that plays.
void tocar_musica(engine::World& world, const char* musica);

// The pointer in room pixels.
double ponteiro_x(engine::World& world);
double ponteiro_y(engine::World& world);

// Whether (px, py) lies in the instance's picture at its full size, centred on its position
// (menus test buttons this way whatever scale they are drawn at).
bool na_figura(const engine::Instance& inst, double px, double py);
double largura_figura(const engine::Instance& inst);
double altura_figura(const engine::Instance& inst);
double origem_x(const engine::Instance& inst);
double origem_y(const engine::Instance& inst);

// The key that device slot 1 binds to `botao`; touch input presses these.
void pressionar_tecla_slot1(engine::World& world, int botao);
void soltar_tecla_slot1(engine::World& world, int botao);

// Text `indice` of the current language.
const std::string& texto(engine::World& world, int indice);

}  // namespace game
