/*
 * Teleports a touching player to another portal with the same number. The contact handler looks
 * the partner up on each touch, starts the partner's arrival timer, and then moves the player
 * along with a plane it pilots. The portal owns a particle system from creation to destruction and
 * feeds it one ring a step while in view.
 */
#include "game/objects/portal.hpp"

#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/airplane/aviao.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Portal> portal_def{"Portal", "", [](auto& t) {
                                             t.sprite("spr_Portal")
                                                 .field("numero", &Portal::numero)
                                                 .contact("Jogador", &Portal::tocar_jogador);
                                         }};

namespace {

constexpr int kTimerChegada = 0;

engine::ParticleType anel() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.4, 0.6, 0.02};
    t.colors = {engine::kBlack, engine::Color::hex(0x404040), engine::kBlack};
    t.alphas = {0.8, 0.5, 0};
    t.life_min = 25;
    t.life_max = 35;
    return t;
}

int tipo_anel(engine::World& w) {
    engine::Particles& p = w.particles();
    const engine::Particles::NamedType t = p.type_named("anel_portal");
    // The look is written only when the lookup reports the named type as made, so all portals
    // share one type.
    if (t.made) p.type(t.id) = anel();
    return t.id;
}

}  // namespace

void Portal::on_create() {
    image_speed = 0.3;
    particulas = world().particles().system_create(depth - 1);
}

void Portal::on_destroy() {
    world().particles().system_destroy(particulas);
}

void Portal::on_step() {
    engine::World& w = world();
    if (w.inside_view(x, y)) w.particles().burst(particulas, x, y, tipo_anel(w), 1);
}

Portal* Portal::par() const {
    for (Portal* p : world().all_of<Portal>())
        if (p != this && p->numero == numero) return p;
    return nullptr;
}

void Portal::tocar_jogador(Jogador& j) {
    Portal* destino = par();
    // -1 means the timer is not running; a portal without a partner does nothing.
    if (alarm[kTimerChegada] != -1 || destino == nullptr) return;
    engine::World& w = world();
    w.audio().play("snd_Portal");
    // The timer starts on the exit, not here: this side stays open to other players.
    destino->set_timer(kTimerChegada, w.room_speed());
    for (Aviao* a : w.all_of<Aviao>())
        if (a->jogador_piloto() == &j) {
            a->x = destino->x;
            a->y = destino->y;
        }
    j.x = destino->x;
    j.y = destino->y;
}

}  // namespace game
