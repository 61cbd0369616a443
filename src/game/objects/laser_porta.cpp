/*
 * A gate that switches itself on and off by one repeating timer. image_speed doubles as the state:
 * above zero it animates the beam and makes ligada true, which on_alarm, on_step and tocar_jogador
 * consult for the cycle, the hum and the harm. Each alarm sets the next one, so the cycle keeps
 * itself going.
 */
#include "game/objects/laser_porta.hpp"

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Laser_Porta> laser_porta_def{
    "Laser_Porta", "",
    [](auto& t) { t.sprite("spr_Laser_Porta").contact("Jogador", &Laser_Porta::tocar_jogador); }};

namespace {

constexpr int kTimerTroca = 0;
constexpr double kVelocidadeLigada = 0.9;
constexpr double kSegmento = 70;
constexpr int kSegundosLigada = 2, kSegundosDesligada = 4;

}  // namespace

void Laser_Porta::on_create() {
    image_speed = 0;
    image_index = 0;
    // The gate starts off, and this one-frame timer brings the first alarm, which turns it on.
    set_timer(kTimerTroca, 1);
}

bool Laser_Porta::ligada() const {
    return num::gt(image_speed, 0);
}

void Laser_Porta::on_alarm(int timer) {
    if (timer != kTimerTroca) return;
    const int s = world().room_speed();
    if (!ligada()) {
        image_speed = kVelocidadeLigada;
        set_timer(kTimerTroca, kSegundosLigada * s);
    } else {
        image_speed = 0;
        image_index = 0;
        set_timer(kTimerTroca, kSegundosDesligada * s);
    }
}

void Laser_Porta::on_step() {
    if (!Dentro_View(*this)) return;
    engine::Audio& a = world().audio();
    if (ligada()) {
        // Asking first keeps the hum from being started anew each step.
        if (!a.is_playing("snd_Parede_Laser")) a.play("snd_Parede_Laser");
    } else if (a.is_playing("snd_Parede_Laser")) {
        a.stop(world().sounds().find("snd_Parede_Laser"));
    }
}

// Players are hurt through the usual rule, so one recovering from a hit, starred or hidden
// walks through unharmed.
void Laser_Porta::tocar_jogador(Jogador& j) {
    if (ligada()) Jogador_Atingido(j, *this);
}

// One segment per unit of vertical scale, down from the scaled box's top, each at full height.
void Laser_Porta::on_draw(engine::Canvas& canvas) {
    // The sign of the scale is ignored and at least one segment is drawn: -2.6 gives 3, 0.2 gives
    // 1.
    const int segmentos = std::max(1, int(std::lround(std::fabs(image_yscale))));
    const double topo = bbox().top;
    // From a top at 100, three segments are drawn at y 135, 205 and 275.
    for (int i = 0; i < segmentos; ++i)
        canvas.sprite(sprite_index, int(image_index), x, topo + kSegmento / 2 + kSegmento * i,
                      image_xscale, 1, image_angle, image_blend, image_alpha);
}

}  // namespace game
