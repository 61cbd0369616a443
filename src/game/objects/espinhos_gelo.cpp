/*
 * Ice spikes that hurt a player through a band of pixels worked out afresh each step. faixa_afiada
 * picks the band from image_angle and, when no turn applies, from the sign of image_yscale;
 * on_step passes a player found there to Jogador_Atingido.
 */
#include "game/objects/espinhos_gelo.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/bordas.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Espinhos_Gelo> espinhos_gelo_def{
    "Espinhos_Gelo", "", [](auto& t) { t.sprite("spr_Espinhos_Gelo"); }};

void Espinhos_Gelo::on_create() {
    image_speed = 0;
    image_index = world().random().integer(2);
}

// Rotation 0 hangs (points down) unless flipped; 180 points up; 90 and 270 point right and
// left. The band is given as pixel rows and columns, both ends included.
engine::Box Espinhos_Gelo::faixa_afiada() const {
    const Bordas b = bordas(*this);
    // Rounds to whole degrees and wraps into 0 to 359: -90 stays -90 after the first remainder and
    // then becomes 270, and 450 becomes 90.
    const int volta = ((int(std::lround(image_angle)) % 360) + 360) % 360;
    switch (volta) {
        case 90:
            return {b.esquerda, b.topo, b.direita + 1, b.base};
        case 180:
            return {b.esquerda, b.topo - 1, b.direita, b.topo};
        case 270:
            return {b.esquerda - 1, b.topo, b.direita, b.base};
        default:
            // Any other angle, such as 45, is treated as 0; only here does a flip count.
            if (num::lt(image_yscale, 0)) return {b.esquerda, b.topo - 1, b.direita, b.topo};
            return {b.esquerda, b.base, b.direita, b.base + 1};
    }
}

void Espinhos_Gelo::on_step() {
    const engine::Box f = faixa_afiada();
    if (engine::Instance* j =
            pixels(world(), f.left, f.top, f.right, f.bottom, engine::type<Jogador>()))
        Jogador_Atingido(static_cast<Jogador&>(*j), *this);
}

}  // namespace game
