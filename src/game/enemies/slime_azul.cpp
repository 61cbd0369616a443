/*
 * Adds sizes and splitting to Slime. A non-zero pai marks a large one, which a stomp replaces with
 * four small ones; at 0 a stomp defeats it. image_x_temp keeps the width without its sign, and
 * Slime multiplies it by the direction when turning.
 */
#include "game/enemies/slime_azul.hpp"

#include <array>
#include <cmath>

#include "game/enemies/derrota.hpp"

namespace game {

const engine::TypeDef<Slime_Azul> slime_azul_def{
    "Slime_Azul", "Inimigo_Pai", [](auto& t) {
        t.sprite("spr_Slime_2");
        campos_inimigo(t);
        t.field("pai", &Slime_Azul::pai).field("image_x_temp", &Slime_Azul::image_x_temp);
    }};

namespace {

constexpr double kEscalaPequena = 0.5;
constexpr std::array kVelocidades = {-8.0, -3.0, 3.0, 8.0};
// Tenths of a second before a small slime's first hop.
constexpr std::array kPrimeiroPulo = {5, 7, 9, 11, 13, 15, 17, 19, 21};

}  // namespace

void Slime_Azul::on_create() {
    Slime::on_create();
    image_x_temp = std::fabs(image_xscale);
    // Measures the width again a step later, to pick up a scale set after on_create.
    set_timer(kTimerTamanho, 1);
}

void Slime_Azul::on_alarm(int timer) {
    if (timer == kTimerTamanho)
        image_x_temp = std::fabs(image_xscale);
    else
        Slime::on_alarm(timer);
}

void Slime_Azul::pisado(Jogador&) {
    world().audio().play("snd_Stomp");
    if (pai)
        dividir();
    else
        Derrotar(*this, Copia::Cor | Copia::Escalas);
}

// The small ones start squashed for half a second, so the bounce that split it lands on none.
void Slime_Azul::dividir() {
    engine::World& w = world();
    const double segundo = w.room_speed();
    for (double v : kVelocidades) {
        auto* s = w.create<Slime_Azul>(x, y);
        s->image_xscale = kEscalaPequena;
        s->image_yscale = kEscalaPequena;
        // Set at once, since a turn before the size timer fires would otherwise use the width
        // measured in on_create.
        s->image_x_temp = kEscalaPequena;
        s->pai = 0;
        s->set_timer(kTimerEsmagado, segundo / 2);
        const int decimos = kPrimeiroPulo[w.random().integer(int(kPrimeiroPulo.size()) - 1)];
        // A draw of 13 at a room speed of 60 gives 13 * 60 / 10 = 78 steps.
        s->set_timer(kTimerPulo, decimos * segundo / 10);
        s->hs = v;
    }
    destroy();
}

}  // namespace game
