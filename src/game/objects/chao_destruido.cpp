/*
 * Makes floor tiles vanish in a spreading wave: when a tile's countdown ends, it starts its
 * neighbours', leaves a Chao_Destruido2 in its place and destroys itself. The wave passes between
 * touching tiles whatever their numero.
 */
#include "game/objects/chao_destruido.hpp"

#include <array>

#include "engine/world.hpp"
#include "game/objects/chao_destruido2.hpp"

namespace game {

const engine::TypeDef<Chao_Destruido> chao_destruido_def{
    "Chao_Destruido", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Chao_Destruido")
            .field("numero", &Chao_Destruido::numero)
            .field("tempo_cair", &Chao_Destruido::tempo_cair);
    }};

namespace {

constexpr int kTimerCair = 0;
constexpr int kTimerMarca = 1;  // keeps a neighbour's vanishing from starting it again at once

}  // namespace

void Chao_Destruido::on_create() {
    image_speed = 0;
    image_index = 0;
    // At 60 frames a second this is 15 frames, so a wave crosses four tiles in a second.
    tempo_cair = world().room_speed() / 4.0;
}

void Chao_Destruido::comecar_a_cair() {
    // A tile already counting down keeps its time when a second neighbour reaches it.
    if (alarm[kTimerCair] == -1 && alarm[kTimerMarca] == -1) set_timer(kTimerCair, tempo_cair);
}

void Chao_Destruido::on_alarm(int timer) {
    if (timer != kTimerCair) return;
    engine::World& w = world();
    set_timer(kTimerMarca, 5 * w.room_speed());
    const engine::Box b = bbox();
    // Each line ends one pixel beyond an edge, enough to meet a tile that touches this one;
    // diagonal tiles are not sought.
    const std::array<std::array<double, 2>, 4> pontas = {{
        {b.right + 1, y},
        {b.left - 1, y},
        {x, b.top - 1},
        {x, b.bottom + 1},
    }};
    const engine::ObjectType& tipo = engine::type<Chao_Destruido>();
    for (const auto& p : pontas)
        if (auto* vizinho =
                static_cast<Chao_Destruido*>(w.collision_line(x, y, p[0], p[1], tipo, this)))
            vizinho->comecar_a_cair();
    // The replacement takes over group, delay and scale, which would be lost with this tile.
    auto* vazio = w.create<Chao_Destruido2>(x, y);
    vazio->numero = numero;
    vazio->tempo_cair = tempo_cair;
    vazio->image_xscale = image_xscale;
    vazio->image_yscale = image_yscale;
    w.audio().play("snd_Parede_Metal");
    destroy();
}

}  // namespace game
