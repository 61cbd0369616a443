/*
 * Runs a turret that alternates between sweeping and firing. While its alarm is idle, each step
 * turns the sight by one degree and, on screen, looks for a player along it. A hit harms the
 * player at once and starts the alarm, which freezes the sweep and has on_draw show the beam in
 * place of the sight. When the alarm ends, the sweep goes on from the same angle.
 */
#include "game/weapons/arma_laser.hpp"

#include <cmath>
#include <numbers>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Arma_Laser> arma_laser_def{
    "Arma_Laser", "", [](auto& t) {
        t.sprite("spr_Arma_Laser");
        t.field("angulo", &Arma_Laser::angulo)
            .field("baixando_angulo", &Arma_Laser::baixando_angulo)
            .field("laser", &Arma_Laser::laser)
            .field("numero_laser", &Arma_Laser::numero_laser)
            .field("tamanho_linha", &Arma_Laser::tamanho_linha)
            .field("aumento_i", &Arma_Laser::aumento_i);
    }};

namespace {

constexpr double kAnguloMaximo = 60;
constexpr double kAfinar = 0.1;
const engine::Color kMira = engine::Color::hex(0xFF0000);

double radianos(double graus) {
    return graus * std::numbers::pi / 180;
}

}  // namespace

void Arma_Laser::on_create() {
    image_speed = 0;
    const engine::SpriteId feixe = world().sprite("spr_Laser_Porta");
    // Spacing of the beam pictures in on_draw. It must stay above 0, or the loop there would never
    // end.
    aumento_i = world().sprites().valid(feixe) ? world().sprites().get(feixe).width : 40;
}

// Screen y grows downwards, so fim_y subtracts the sine. With a length of 400, angle 0 ends 400
// straight below the turret, and angle 60 ends about 346 to the right and 200 below.
double Arma_Laser::fim_x() const {
    return x + tamanho_linha * std::cos(radianos(angulo + 270));
}
double Arma_Laser::fim_y() const {
    return y - tamanho_linha * std::sin(radianos(angulo + 270));
}

void Arma_Laser::on_alarm(int timer) {
    if (timer != TimerLaser::Disparo) return;
    laser = 0;
    // Full width again, ready for the next shot.
    numero_laser = 1;
}

void Arma_Laser::on_step() {
    // An alarm at -1 is idle. Returning while it runs keeps the beam where it fired and stops a
    // second hit from the same shot.
    if (alarm[TimerLaser::Disparo] != -1) return;
    if (baixando_angulo == 0) {
        angulo += 1;
        if (num::ge(angulo, kAnguloMaximo)) baixando_angulo = 1;
    } else {
        angulo -= 1;
        if (num::le(angulo, -kAnguloMaximo)) baixando_angulo = 0;
    }
    // The sweep above goes on off screen; the search and the shot don't.
    if (!Dentro_View(*this)) return;
    engine::Instance* alvo =
        world().collision_line(x, y, fim_x(), fim_y(), engine::type<Jogador>());
    if (!alvo) return;
    world().audio().play("snd_Laser2");
    laser = 1;
    set_timer(TimerLaser::Disparo, world().room_speed());
    Jogador_Atingido(static_cast<Jogador&>(*alvo), *this);
}

// The fired beam thins out over its second; the sight is a thin line.
void Arma_Laser::on_draw(engine::Canvas& canvas) {
    if (laser == 1) {
        // Loses a tenth of the width on each draw and stops at 0, since a negative scale would
        // mirror the picture.
        numero_laser = std::max(0.0, numero_laser - kAfinar);
        const engine::SpriteId feixe = world().sprite("spr_Laser_Porta");
        const double dx = std::cos(radianos(angulo + 270)), dy = -std::sin(radianos(angulo + 270));
        // Lays copies end to end along the sight: a length of 400 with pictures 40 wide takes ten,
        // at 0 to 360.
        for (double i = 0; num::lt(i, tamanho_linha); i += aumento_i)
            canvas.sprite(feixe, 1, x + dx * i, y + dy * i, numero_laser, 1, angulo);
    } else {
        canvas.line(x, y, fim_x(), fim_y(), kMira, 1, 2);
    }
    canvas.sprite(sprite_index, 0, x, y);
    canvas.sprite(sprite_index, 1, x, y, 1, 1, angulo);
}

}  // namespace game
