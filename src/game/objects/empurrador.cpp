/*
 * Flings a player according to a table of angles. on_step does the push and restarts the rest
 * timer on each frame of contact, so on_alarm returns the image to rest only after contact has
 * ended.
 */
#include "game/objects/empurrador.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Empurrador> empurrador_def{
    "Empurrador", "",
    [](auto& t) { t.sprite("spr_Empurrador").field("angulo", &Empurrador::angulo); }};

namespace {

constexpr int kTimerDescanso = 0;
constexpr double kAlcanceAcima = 5;

struct Lancamento {
    double angulo;
    double vs, hs;
    bool muda_hs;
};

// Positive angles throw to the left: 45 gives vs -20 and hs -40, up and left. Angle 0 keeps the
// player's own horizontal speed. An angle not listed still plays the sound and shows the pusher
// fired, but changes no speed.
constexpr Lancamento kLancamentos[] = {
    {0, -40, 0, false},   {45, -20, -40, true}, {-45, -20, 40, true},
    {135, 20, -40, true}, {-135, 20, 40, true},
};

// The box is stretched 5 px upwards to catch a player standing on top; only the first one found is
// flung.
Jogador* tocando(engine::Instance& e) {
    engine::Box area = e.bbox();
    area.top -= kAlcanceAcima;
    for (Jogador* j : e.world().all_of<Jogador>())
        if (j->bbox().overlaps(area)) return j;
    return nullptr;
}

}  // namespace

void Empurrador::on_create() {
    image_speed = 0;
    image_index = 0;
    angulo = 0;
}

void Empurrador::on_alarm(int timer) {
    if (timer == kTimerDescanso) image_index = 0;
}

void Empurrador::on_step() {
    Jogador* j = tocando(*this);
    if (!j) return;
    // Played only from the rest image, so lasting contact does not repeat it.
    if (num::eq(image_index, 0)) world().audio().play("snd_Empurrador");
    image_index = 1;
    set_timer(kTimerDescanso, world().room_speed() / 2.0);
    if (j->sprite_pulando != engine::kNoSprite) j->sprite_index = j->sprite_pulando;
    for (const Lancamento& l : kLancamentos) {
        if (!num::eq(angulo, l.angulo)) continue;
        j->vs = l.vs;
        if (l.muda_hs) j->hs = l.hs;
        j->pulo = 1;
    }
}

void Empurrador::on_draw(engine::Canvas& canvas) {
    canvas.sprite(sprite_index, int(image_index), x, y, image_xscale, image_yscale, angulo,
                  image_blend, image_alpha);
}

}  // namespace game
