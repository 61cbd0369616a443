/*
 * Alternates a vent between rest and blowing with two timers, each alarm arming the other, while
 * on_step acts when ativado is set. A blowing vent releases two bubbles a frame at its mouth and
 * changes the vs of the players in its column. The sign of image_yscale picks the mouth, the
 * bubbles' direction and the push, so the three agree. The particle system made in on_create
 * belongs to the vent until on_destroy gives it back.
 */
#include "game/objects/bolhador.hpp"

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bolhador> bolhador_def{
    "Bolhador", "", [](auto& t) {
        t.sprite("spr_Bolhador")
            .field("ativado", &Bolhador::ativado)
            .field("velocidade_ativar", &Bolhador::velocidade_ativar)
            .field("velocidade_desativar", &Bolhador::velocidade_desativar);
    }};

namespace {

constexpr int kTimerLigar = 0, kTimerDesligar = 1;
constexpr double kAlcance = 250, kEmpurrao = 3, kLimite = 15;

engine::ParticleType bolha(double direcao) {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.15, 0.3, 0};
    t.colors = {engine::kWhite};
    t.alphas = {0.9, 0.6, 0};
    t.speed = {3, 4, 0};
    t.direction = {direcao, direcao, 0};
    t.life_min = 40;
    t.life_max = 60;
    return t;
}

int tipo_bolha(engine::World& w, bool sobe) {
    engine::Particles& p = w.particles();
    const engine::Particles::NamedType t = p.type_named(sobe ? "bolha_sobe" : "bolha_desce");
    // The type is shared by name, so its look is filled in just when the lookup reports it new.
    // The direction is part of the type, hence one name for each way.
    if (t.made) p.type(t.id) = bolha(sobe ? 90 : 270);
    return t.id;
}

}  // namespace

void Bolhador::on_create() {
    image_speed = 0;
    particulas = world().particles().system_create(depth - 1);
    set_timer(kTimerLigar, velocidade_ativar * world().room_speed());
}

void Bolhador::on_destroy() {
    world().particles().system_destroy(particulas);
}

void Bolhador::on_alarm(int timer) {
    const double fps = world().room_speed();
    if (timer == kTimerLigar) {
        // Timer 1 is counted down after timer 0 in this same frame and would lose a frame at
        // once: the vent would blow a frame short of its five seconds.
        ativado = 1;
        set_timer(kTimerDesligar, velocidade_desativar * fps + 1);
    } else if (timer == kTimerDesligar) {
        ativado = 0;
        set_timer(kTimerLigar, velocidade_ativar * fps);
    }
}

// The column the bubbles fill: the vent's width, 250 px up from its top or down from its
// bottom as it faces.
bool Bolhador::na_coluna(const Jogador& j) const {
    const engine::Box b = bbox();
    // Y grows downwards: an upright vent with its top at 600 reaches from 350 to 600.
    const engine::Box coluna = num::ge(image_yscale, 0)
                                   ? engine::Box{b.left, b.top - kAlcance, b.right, b.top}
                                   : engine::Box{b.left, b.bottom, b.right, b.bottom + kAlcance};
    return j.bbox().overlaps(coluna);
}

void Bolhador::on_step() {
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    // The vent's own box must be in view; a column reaching into the view from a vent outside it
    // pushes nobody.
    if (!ativado || !bbox().overlaps({v.x, v.y, v.right(), v.bottom()})) return;
    soltar_bolhas();
    const bool sobe = num::ge(image_yscale, 0);
    for (Jogador* j : w.all_of<Jogador>()) {
        if (!na_coluna(*j)) continue;
        // The limit is a threshold, not a clamp: pushes alone take vs from 0 to -15 and stop, but
        // from -14 one more gives -17.
        if (sobe && num::gt(j->vs, -kLimite)) {
            j->pulo = 1;
            j->vs -= kEmpurrao;
        } else if (!sobe && num::lt(j->vs, kLimite)) {
            j->vs += kEmpurrao;
        }
    }
}

void Bolhador::soltar_bolhas() {
    engine::World& w = world();
    const engine::Box b = bbox();
    const bool sobe = num::ge(image_yscale, 0);
    const double borda = sobe ? b.top : b.bottom;
    for (int i = 0; i < 2; ++i) {
        const double x = w.cosmetic_random().range(b.left, b.right);
        w.particles().burst(particulas, x, borda, tipo_bolha(w, sobe), 1);
    }
}

}  // namespace game
