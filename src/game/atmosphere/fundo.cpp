#include "game/atmosphere/fundo.hpp"

#include <limits>

#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Fundo> fundo_def{"Fundo", ""};

namespace {

constexpr double kCamada1 = 0.9, kCamada2 = 0.7, kDeslocamento2 = 100;

}  // namespace

// Drawn before everything else, so that the layers stand where this frame's camera puts them.
void Fundo::on_create() {
    depth = std::numeric_limits<double>::max();
}

void Fundo::on_draw(engine::Canvas&) {
    std::vector<engine::Background>& camadas = world().backgrounds();
    const double esquerda = world().view().area.left();
    if (camadas.size() > 1) camadas[1].offset_x = kCamada1 * esquerda;
    if (camadas.size() > 2) camadas[2].offset_x = kCamada2 * esquerda + kDeslocamento2;
}

}  // namespace game
