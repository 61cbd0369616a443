#include "game/player/inimigo_destruido.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Inimigo_Destruido> inimigo_destruido_def{"Inimigo_Destruido", ""};

// Up and to the left whatever side it was hit from.
void Inimigo_Destruido::on_create() {
    image_speed = 0;
    image_index = 0;
    hspeed = -4;
    vspeed = -5;
}

void Inimigo_Destruido::on_step() {
    image_angle -= 15;
    if (engine::num::lt(vspeed, 16)) vspeed += 1;
    if (engine::num::gt(bbox().top, world().view().area.bottom())) destroy();
}

}  // namespace game
