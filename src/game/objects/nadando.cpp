#include "game/objects/nadando.hpp"

#include "game/objects/ladrilhos.hpp"

namespace game {

const engine::TypeDef<Nadando> nadando_def{"Nadando", "", [](auto& t) { t.sprite("spr_Nadando"); }};

void Nadando::on_create() {
    image_speed = 0.3;
}

// However deep the water, its waves are drawn along the top only.
void Nadando::on_draw(engine::Canvas& canvas) {
    desenhar_ladrilhos(*this, canvas, y, 1);
}

}  // namespace game
