/*
 * Throws debris and plays a breaking sound when a brick is destroyed in view; one destroyed
 * elsewhere goes silently.
 */
#include "game/objects/tijolo.hpp"

#include "game/objects/efeitos.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Tijolo> tijolo_def{"Tijolo", "Colisor_Pai",
                                         [](auto& t) { t.sprite("spr_Tijolo"); }};

namespace {

engine::ParticleType destrocos(const engine::World& w) {
    engine::ParticleType t;
    t.sprite = w.sprite("spr_Destrocos");
    t.random_frame = true;
    t.speed = {3, 6, 0};
    // The launch angles spread 60 degrees to either side of 90.
    t.direction = {30, 150, 0};
    t.orientation = {0, 360, 10};
    t.gravity = 0.5;
    t.life_min = 40;
    t.life_max = 100;
    return t;
}

}  // namespace

void Tijolo::on_destroy() {
    engine::World& w = world();
    if (!Dentro_View(*this)) return;
    // The lambda captures the world by reference, so it must not outlive this call.
    explodir_efeito(w, tipo_efeito(w, "destrocos_tijolo", [&w] { return destrocos(w); }),
                    caixa_de(*this), 6);
    w.audio().play("snd_Muro_Destruido");
}

}  // namespace game
