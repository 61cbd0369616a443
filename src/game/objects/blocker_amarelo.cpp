/*
 * Raises a platform and its riders in single pixels, as many per step as the size of vs rounds to:
 * -3 gives three. Riders are gathered before each pixel, while they still stand on the platform,
 * and moved after it.
 */
#include "game/objects/blocker_amarelo.hpp"

#include <cmath>
#include <vector>

#include "game/objects/cavaleiros.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Blocker_Amarelo> blocker_amarelo_def{
    "Blocker_Amarelo", "Colisor_Atravessavel",
    [](auto& t) { t.sprite("spr_Blocker_Amarelo").field("vs", &Blocker_Amarelo::vs); }};

namespace {

constexpr engine::Color kAmarelo{255, 255, 0};

}  // namespace

void Blocker_Amarelo::on_create() {
    image_speed = 0;
    image_index = 0;
    image_blend = kAmarelo;
    vs = -3;
}

void Blocker_Amarelo::on_step() {
    const int passos = int(std::lround(std::abs(vs)));
    for (int i = 0; i < passos; ++i) {
        const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
        y -= 1;
        for (Jogador* j : cavaleiros) levar(*j, 0, -1);
    }
}

}  // namespace game
