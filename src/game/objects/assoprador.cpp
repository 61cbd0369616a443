/*
 * Blows players upward while the blower is in view. Each step starts the sound if it is silent,
 * emits air particles whenever timer 0 is idle, and pushes each player that na_coluna places over
 * the blower. Every blower owns a particle system for its lifetime, while all of them share one
 * named particle type.
 */
#include "game/objects/assoprador.hpp"

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/input/controles.hpp"
#include "game/objects/ladrilhos.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Assoprador> assoprador_def{"Assoprador", "",
                                                 [](auto& t) { t.sprite("spr_Assoprador"); }};

namespace {

constexpr int kTimerAr = 0;
constexpr double kLadrilho = 70, kAcima = 100, kAbaixo = 1080;
constexpr double kEmpurrao = 2, kSubidaMaxima = -10, kQuedaMaxima = 10;

engine::ParticleType ar() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Pixel;
    t.size = {2, 4, 0};
    t.colors = {engine::kWhite};
    t.alphas = {0.8, 0.4, 0};
    t.speed = {6, 9, 0};
    t.direction = {85, 95, 0};
    t.life_min = 30;
    t.life_max = 50;
    return t;
}

int tipo_ar(engine::World& w) {
    engine::Particles& p = w.particles();
    const engine::Particles::NamedType t = p.type_named("ar_assoprador");
    // Filled in only by the call that creates the type; later calls reuse its id.
    if (t.made) p.type(t.id) = ar();
    return t.id;
}

}  // namespace

void Assoprador::on_create() {
    image_speed = 0.3;
    particulas = world().particles().system_create(depth - 1);
}

void Assoprador::on_destroy() {
    world().particles().system_destroy(particulas);
}

void Assoprador::on_step() {
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    const engine::Box vista{v.x, v.y, v.right(), v.bottom()};
    if (!bbox().overlaps(vista)) return;
    // The check is by sound name, so several blowers in view share one playing sound instead of
    // stacking it.
    if (!w.audio().is_playing("snd_Empurador_Pra_Cima")) w.audio().play("snd_Empurador_Pra_Cima");
    if (alarm[kTimerAr] == -1) soprar_ar();
    for (Jogador* j : w.all_of<Jogador>())
        if (na_coluna(*j)) empurrar(*j);
}

void Assoprador::soprar_ar() {
    engine::World& w = world();
    const engine::Box b = bbox();
    const int tipo = tipo_ar(w);
    // One particle per 70 px tile, at a random x within that tile, so a wider blower gives more
    // air at the same density.
    for (int n = 0; n < ladrilhos_de(*this); ++n) {
        const double esquerda = b.left + kLadrilho * n;
        const double x = esquerda + w.cosmetic_random().real(kLadrilho);
        w.particles().burst(particulas, {x, x, b.bottom, b.bottom}, tipo, 1);
    }
    // Five puffs a second: at a room speed of 60 the timer waits 12 frames.
    set_timer(kTimerAr, w.room_speed() / 5.0);
}

// The blower lies in the column from 100 px over the player's head to 1080 px under its
// feet, and the player is not below the blower's top.
bool Assoprador::na_coluna(const Jogador& j) const {
    const engine::Box b = j.bbox();
    const engine::Box coluna{b.left, b.top - kAcima, b.right, b.bottom + kAbaixo};
    return coluna.overlaps(bbox()) && num::le(b.bottom, bbox().top);
}

void Assoprador::empurrar(Jogador& j) {
    engine::World& w = world();
    // Tests one pixel ahead in the direction of vs, so a player against a solid gets no push; at
    // vs 0 the test is on the player's own spot.
    const int sentido = num::gt(j.vs, 0) ? 1 : num::lt(j.vs, 0) ? -1 : 0;
    const bool livre = !w.place_meeting(j, j.x, j.y + sentido, Colisor_Pai());
    const bool descendo = j.botao(Modo::Segurado, Botao::Baixo);
    // The limit is checked before the push, so vs can pass it by less than 2: from -9 it goes to
    // -11, and from -10 it stays.
    if (livre && !descendo && num::gt(j.vs, kSubidaMaxima) && num::gt(j.y, w.view().area.y))
        j.vs -= kEmpurrao;
    // Applies even to a player who holds down or is blocked, so vs over the blower ends at 10 at
    // most.
    if (num::gt(j.vs, kQuedaMaxima)) j.vs = kQuedaMaxima;
}

void Assoprador::on_draw(engine::Canvas& canvas) {
    desenhar_ladrilhos(*this, canvas, y, image_yscale);
}

}  // namespace game
