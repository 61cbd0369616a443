/*
 * Plays out a defeated boss's last moments on two alarms started together. One re-arms itself
 * every frame to shake the figure, and reads the other's remaining time to know when to stop. When
 * the longer one runs out the object destroys itself, and the burst, the sound and the music
 * follow from that destruction.
 */
#include "game/bosses/chefe_destruido.hpp"

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/objects/efeitos.hpp"

namespace game {

namespace num = engine::num;

namespace {

constexpr double kSegundosAteExplodir = 4;
constexpr int kAneis = 18;
constexpr engine::Color kVermelho = engine::Color::hex(0xFF0000);

engine::ParticleType aneis_vermelhos() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.5, 0.8, 0.01};
    t.colors = {kVermelho};
    t.alphas = {1, 0};
    t.speed = {2, 3, 0};
    t.direction = {0, 360, 0};
    t.life_min = 50;
    t.life_max = 60;
    return t;
}

}  // namespace

void Chefe_Destruido::on_create() {
    image_speed = 0;
    image_blend = kVermelho;
    world().audio().music_stop();
    set_timer(kTimerTremer, 1);
    set_timer(kTimerExplodir, kSegundosAteExplodir * world().room_speed());
    distancia_movimento = 1;
    // The shake swings around this point, so the object must already be in place when it is
    // created.
    xinicial = x;
}

void Chefe_Destruido::on_alarm(int timer) {
    if (timer == kTimerTremer)
        tremer();
    else if (timer == kTimerExplodir)
        destroy();
}

void Chefe_Destruido::tremer() {
    // Returning without setting the alarm again is what ends the shake, with the figure back at
    // its starting point.
    if (alarm[kTimerExplodir] <= kQuadrosParados) {
        x = xinicial;
        return;
    }
    // Each swing lands on the side opposite the last, one pixel wider: offsets of +1, -2, +3, -4
    // and so on.
    x = num::gt(x, xinicial) ? xinicial - distancia_movimento : xinicial + distancia_movimento;
    engine::Audio& audio = world().audio();
    // This runs every frame, so the sound is started again only once it has ended; otherwise
    // copies would pile up.
    if (!audio.is_playing("snd_Beam_Chefao")) audio.play("snd_Beam_Chefao");
    distancia_movimento += 1;
    set_timer(kTimerTremer, 1);
}

void Chefe_Destruido::on_destroy() {
    engine::World& w = world();
    explodir_efeito(w, tipo_efeito(w, "aneis_chefe_destruido", aneis_vermelhos), {x, x, y, y},
                    kAneis);
    w.audio().play("snd_Explosao_Chefao");
    w.audio().music_play(kMusicaDepois, true);
}

}  // namespace game
