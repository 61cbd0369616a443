/*
 * Draws the player's current frame, tilted to the slope, and over it the ray gun when one is
 * showing.
 */
#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

namespace {

struct PosicaoArma {
    double dx, dy;
};

// Where the ray gun sits beside the hand, on flat ground and on a slope.
PosicaoArma posicao_arma(bool direita, bool no_morro) {
    // The slope offsets are not mirror images: the gun sits 25 higher facing right and 30 lower
    // facing left.
    if (!no_morro) return {direita ? 35.0 : -35.0, 5};
    return direita ? PosicaoArma{35, -25} : PosicaoArma{-35, 30};
}

}  // namespace

void Jogador::on_draw(engine::Canvas& canvas) {
    if (sprite_index == engine::kNoSprite) return;
    const int frame = int(std::floor(image_index));
    canvas.sprite(sprite_index, frame, x, y, image_xscale, image_yscale, angulo_morro, cor,
                  image_alpha);
    // The gun shows only with the red or blue power while the Trava timer is running.
    const bool arma = (power_up == Poder::Vermelho || power_up == Poder::Azul) &&
                      !timer_parado(TimerJogador::Trava);
    if (!arma) return;
    const bool direita = image_xscale > 0;
    const PosicaoArma p = posicao_arma(direita, num::ne(angulo_morro, 0));
    // Drawn after the body so that it lies on top.
    canvas.sprite(world().sprite("spr_Arma_Raios"), frame, x + p.dx, y + p.dy, direita ? 1 : -1, 1,
                  angulo_morro);
}

}  // namespace game
