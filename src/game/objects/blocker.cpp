/*
 * Takes a platform through waiting, warning and falling. on_step starts the timer when em_cima
 * finds a player, on_alarm sets caindo, and on_step then sinks the platform pixel by pixel with
 * its riders. The shake lives in _x and _y, which on_draw uses during the warning, so the
 * collision box stays still.
 */
#include "game/objects/blocker.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/derrota.hpp"
#include "game/player/bordas.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Blocker> blocker_def{
    "Blocker", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Blocker");
        campos_criatura(t);
        t.field("caindo", &Blocker::caindo).field("_x", &Blocker::_x).field("_y", &Blocker::_y);
    }};

namespace {

constexpr int kTimerAviso = 0;
constexpr double kQueda = 10;

// Feet on its top row or the two rows over it.
std::vector<Jogador*> em_cima(const engine::Instance& b) {
    const Bordas p = bordas(b);
    // The right and bottom edges get +1 to take in the last column and row: a topo of 100 gives 98
    // to 101, which is rows 98, 99 and 100.
    const engine::Box faixa{p.esquerda, p.topo - 2, p.direita + 1, p.topo + 1};
    std::vector<Jogador*> out;
    for (Jogador* j : b.world().all_of<Jogador>())
        if (j->bbox().overlaps(faixa)) out.push_back(j);
    return out;
}

}  // namespace

void Blocker::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0;
    image_index = 0;
    caindo = 0;
    _x = x;
    _y = y;
}

void Blocker::on_alarm(int timer) {
    if (timer == kTimerAviso) caindo = 1;
}

void Blocker::on_step() {
    engine::World& w = world();
    if (!caindo && alarm[kTimerAviso] == -1) {
        if (!em_cima(*this).empty()) {
            w.audio().play("snd_Bichos_Caindo");
            set_timer(kTimerAviso, w.room_speed() / 2.0);
            image_index = 1;
        }
    } else {
        engine::Random& r = w.cosmetic_random();
        _x = x + (r.integer(1) ? 1 : -1);
        _y = y + (r.integer(1) ? 1 : -1);
    }
    if (!caindo) return;
    vs = kQueda;
    // Ten moves of one pixel, so a player below is met on the way and not jumped over.
    for (int i = 0; i < int(kQueda); ++i)
        if (!descer_um_pixel()) return;
    if (num::gt(bbox().top, w.room_height())) destroy();
}

// False once it has broken on a player under it.
bool Blocker::descer_um_pixel() {
    engine::World& w = world();
    const Bordas b = bordas(*this);
    if (pixels(w, b.esquerda, b.base, b.direita, b.base + 1, engine::type<Jogador>())) {
        Derrotar(*this, Copia::Nada);
        return false;
    }
    y += 1;
    // The platform has to move first: it is a Colisor_Pai itself and would block its own riders.
    // Their feet are then one row above its top, still within em_cima's band.
    for (Jogador* j : em_cima(*this))
        if (!w.place_meeting(*j, j->x, j->y + 1, Colisor_Pai())) j->y += 1;
    return true;
}

// Shaking during the warning; falling, at its true place.
void Blocker::on_draw(engine::Canvas& canvas) {
    const bool avisando = !caindo && alarm[kTimerAviso] != -1;
    canvas.sprite(sprite_index, int(image_index), avisando ? _x : x, avisando ? _y : y,
                  image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

}  // namespace game
