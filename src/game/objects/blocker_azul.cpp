/*
 * Cycles a platform through waiting, warning, falling and returning. A rider starts the timer, the
 * alarm sets caindo, and on_step lowers the platform until it has left the view, then restores
 * _yInicial and clears caindo, which lets the cycle start over. The shaken position in _x and _y
 * is for drawing only; riders and collisions go by x and y.
 */
#include "game/objects/blocker_azul.hpp"

#include "engine/numbers.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/player/jogador.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Blocker_Azul> blocker_azul_def{"Blocker_Azul", "Colisor_Pai", [](auto& t) {
                                                         t.sprite("spr_Blocker_Azul");
                                                         campos_criatura(t);
                                                         t.field("caindo", &Blocker_Azul::caindo)
                                                             .field("_x", &Blocker_Azul::_x)
                                                             .field("_y", &Blocker_Azul::_y)
                                                             .field("_yInicial",
                                                                    &Blocker_Azul::_yInicial);
                                                     }};

namespace {

constexpr int kTimerAviso = 0;
constexpr double kQueda = 10, kMarca = 0.2;
constexpr engine::Color kAzul{0, 0, 255};

}  // namespace

void Blocker_Azul::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0;
    image_index = 0;
    image_blend = kAzul;
    caindo = 0;
    _x = x;
    _y = y;
    _yInicial = y;
}

void Blocker_Azul::on_alarm(int timer) {
    if (timer == kTimerAviso) caindo = 1;
}

void Blocker_Azul::on_step() {
    engine::World& w = world();
    // A running timer or a fall blocks this, so a rider who stays on does not restart the warning
    // or its sound.
    if (!caindo && alarm[kTimerAviso] == -1 && !cavaleiros_de(*this).empty()) {
        w.audio().play("snd_Bichos_Caindo");
        set_timer(kTimerAviso, w.room_speed());
        image_index = 1;
    }
    if (alarm[kTimerAviso] != -1) {
        engine::Random& r = w.cosmetic_random();
        // Written only during the warning, so in the fall _x and _y keep their last values, within
        // 3 px across and 1 px down or up of the start.
        _x = x + (r.integer(1) ? 3 : -3);
        _y = y + (r.integer(1) ? 1 : -1);
    }
    if (!caindo) return;
    vs = kQueda;
    for (int i = 0; i < int(kQueda); ++i) descer_um_pixel();
    if (num::gt(bbox().top, w.view().area.bottom())) {
        // Only y needs restoring, since the fall leaves x alone. Riders are not brought back with
        // it.
        y = _yInicial;
        caindo = 0;
    }
}

void Blocker_Azul::descer_um_pixel() {
    // The riders are listed while their feet still touch the platform; after the move there is a
    // one-pixel gap under them, which levar closes.
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    y += 1;
    for (Jogador* j : cavaleiros) levar(*j, 0, 1);
}

// The faint copy marks where it comes back to.
void Blocker_Azul::on_draw(engine::Canvas& canvas) {
    // Drawn first, so that the solid platform covers the faint copy while both are in the same
    // place.
    canvas.sprite(sprite_index, int(image_index), _x, _y, image_xscale, image_yscale, image_angle,
                  kAzul, kMarca);
    const bool avisando = alarm[kTimerAviso] != -1;
    canvas.sprite(sprite_index, int(image_index), avisando ? _x : x, avisando ? _y : y,
                  image_xscale, image_yscale, image_angle, kAzul, image_alpha);
}

}  // namespace game
