/*
 * Runs a launcher and its missiles. The launcher's step starts the firing timer when both of its
 * timers are idle; that alarm creates a missil, gives it speed and facing, and starts the flash
 * timer. The missile then looks after itself, and ends on a solid, on a player or when its own
 * timer runs out.
 */
#include "game/weapons/arma_missil.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Arma_Missil> arma_missil_def{
    "Arma_Missil", "", [](auto& t) {
        t.sprite("spr_Arma_Missil");
        t.field("tempo_missil", &Arma_Missil::tempo_missil)
            .field("velocidade_missil", &Arma_Missil::velocidade_missil)
            .field("comportamento", &Arma_Missil::comportamento);
    }};

const engine::TypeDef<Missil> missil_def{"Missil", "", [](auto& t) {
                                             t.sprite("spr_Missil");
                                             t.field("hs", &Missil::hs)
                                                 .field("vs", &Missil::vs)
                                                 .field("friccao", &Missil::friccao)
                                                 .contact("Jogador", &Missil::tocar_jogador);
                                         }};

namespace {

constexpr int kSegundosMissil = 4;

}  // namespace

void Arma_Missil::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Arma_Missil::on_step() {
    if (comportamento != 0 || !Dentro_View(*this)) return;
    // The wait starts again after the flash is over, so with `tempo_missil` 1 and the launcher on
    // screen, shots come about a second and a half apart.
    if (alarm[TimerMissil::Disparo] != -1 || alarm[TimerMissil::Clarao] != -1) return;
    set_timer(TimerMissil::Disparo, tempo_missil * world().room_speed());
}

void Arma_Missil::on_alarm(int timer) {
    engine::World& w = world();
    if (timer == TimerMissil::Clarao) {
        image_index = 0;
        return;
    }
    if (timer != TimerMissil::Disparo) return;
    // A shot timed on screen is still fired if the launcher has since left the view, but without
    // sound.
    if (Dentro_View(*this)) w.audio().play("snd_Laser");
    image_index = 1;
    double origem = 0;
    if (w.sprites().valid(sprite_index)) origem = w.sprites().get(sprite_index).origin_x;
    // The missile appears ahead of the launcher on its facing side: an origin of 32 puts it 48
    // pixels from x.
    auto* m = w.create<Missil>(x + 1.5 * origem * lado(), y);
    // Set after creation, so the missile's on_create can't rely on its speed.
    m->hs = velocidade_missil * lado();
    m->image_xscale = lado();
    set_timer(TimerMissil::Clarao, w.room_speed() / 2.0);
}

void Missil::on_create() {
    image_speed = 0;
    set_timer(TimerMissil::Disparo, kSegundosMissil * world().room_speed());
}

void Missil::on_alarm(int timer) {
    if (timer == TimerMissil::Disparo) destroy();
}

// Moves one pixel at a time and tests for a solid before each, so a fast missile can't jump over a
// thin one. A speed of 8 makes eight tests; the fraction of a speed is dropped, so 8.5 also moves
// 8.
void Missil::on_step() {
    const int s = num::sign(hs);
    for (int i = 0; i < int(std::fabs(hs)); ++i) {
        if (world().place_meeting(*this, x + s, y, Colisor_Pai())) {
            destroy();
            return;
        }
        x += s;
    }
    // Spins with its speed, 16 degrees a step at speed 8, and the other way when flying left.
    image_angle += 2 * hs;
}

void Missil::tocar_jogador(engine::Instance& j) {
    // A missile already destroyed in this step must not hurt a player as well.
    if (removed()) return;
    Jogador_Atingido(static_cast<Jogador&>(j), *this);
    destroy();
}

}  // namespace game
