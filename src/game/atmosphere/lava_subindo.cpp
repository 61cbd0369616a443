/*
 * Lava waits on a timer, then rises a fixed amount each step and kills the players whose position
 * is below its surface. The single y is both the deadly line and the top of the picture, so
 * drawing and killing always agree.
 */
#include "game/atmosphere/lava_subindo.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "game/level/jogadores.hpp"
#include "game/player/dano.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Lava_Subindo> lava_subindo_def{"Lava_Subindo", "", [](auto& t) {
                                                         t.sprite("spr_Lava");
                                                         t.field("ativado", &Lava_Subindo::ativado);
                                                     }};

namespace {

constexpr int kTimerInicio = 0;
constexpr int kSegundosParada = 3;

}  // namespace

void Lava_Subindo::on_create() {
    image_speed = 0.3;
    set_timer(kTimerInicio, kSegundosParada * world().room_speed());
}

void Lava_Subindo::on_alarm(int timer) {
    // The flag is also a field, so lava that is given it from the start climbs without waiting.
    if (timer == kTimerInicio) ativado = 1;
}

void Lava_Subindo::on_step() {
    if (!ativado) return;
    // The climb comes before the test, so a player overtaken in this step dies in it.
    if (!fase_terminada(world())) y -= kSubida;
    for (Jogador* j : jogadores(world()))
        if (num::gt(j->y, y)) Morrer(*j);
}

// Only the pictures inside the view: the sea is as wide as the room and twenty rows deep.
void Lava_Subindo::on_draw(engine::Canvas& canvas) {
    const engine::Rect& v = world().view().area;
    if (num::gt(y, v.bottom())) return;
    const engine::SpriteId corpo = world().sprite("spr_Lava_B");
    // Rounding down to a multiple of 70 keeps the pictures fixed to the room while the camera
    // slides: a left edge at 100 starts at 70, not 100.
    const double primeira = std::max(0.0, std::floor(v.left() / kLado) * kLado);
    const double ultima = std::min(world().room_width(), v.right());
    for (double px = primeira; num::lt(px, ultima); px += kLado) {
        canvas.sprite(sprite_index, int(image_index), px, y);
        for (int fila = 1; fila <= kFileiras; ++fila) {
            const double py = y + fila * kLado;
            // Rows go downward, so the first one below the view ends the column, while rows still
            // above it are only skipped.
            if (num::ge(py, v.bottom())) break;
            if (num::gt(py + kLado, v.top())) canvas.sprite(corpo, 0, px, py);
        }
    }
}

}  // namespace game
