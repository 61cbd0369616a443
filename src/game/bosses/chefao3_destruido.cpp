/*
 * Two alarms drive the end: one re-arms itself each frame to throw x from one side of xinicial to
 * the other, the second calls destroy(). The burst, its sound, the music and the camera change are
 * in on_destroy, so they belong to the destruction and not to the alarm.
 */
#include "game/bosses/chefao3_destruido.hpp"

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/level/view.hpp"
#include "game/objects/efeitos.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao3_Destruido> chefao3_destruido_def{
    "Chefao3_Destruido", "", [](auto& t) {
        t.field("xinicial", &Chefao3_Destruido::xinicial)
            .field("distancia_movimento", &Chefao3_Destruido::distancia_movimento);
    }};

namespace {

constexpr double kSegundos = 4;
constexpr int kAneisDaExplosao = 18;
constexpr engine::SoundId kMusicaDepois = 1;
const engine::Color kVermelho = engine::Color::hex(0xFF0000);

engine::ParticleType anel_vermelho() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.4, 0.7, 0.01};
    t.colors = {kVermelho};
    t.alphas = {1, 0};
    t.speed = {2, 3, 0};
    t.direction = {0, 360, 0};
    t.life_min = 50;
    t.life_max = 60;
    return t;
}

}  // namespace

void Chefao3_Destruido::on_create() {
    image_speed = 0;
    image_blend = kVermelho;
    world().audio().music_stop();
    set_timer(kTimerTremer, 1);
    set_timer(kTimerExplodir, kSegundos * world().room_speed());
    distancia_movimento = 1;
    xinicial = x;
}

void Chefao3_Destruido::on_alarm(int timer) {
    if (timer == kTimerExplodir) {
        destroy();
        return;
    }
    if (timer != kTimerTremer) return;
    // In the last 15 frames x goes back to xinicial and the tremor is not re-armed, so the picture
    // stands still and the burst starts from where it first stood.
    if (alarm[kTimerExplodir] <= kQuadrosParados) {
        x = xinicial;
        return;
    }
    // Around an xinicial of 100 the positions run 101, 98, 103, 96: the side swaps and the
    // distance grows by one each frame.
    x = num::gt(x, xinicial) ? xinicial - distancia_movimento : xinicial + distancia_movimento;
    if (!world().audio().is_playing("snd_Beam_Chefao")) world().audio().play("snd_Beam_Chefao");
    distancia_movimento += 1;
    set_timer(kTimerTremer, 1);
}

void Chefao3_Destruido::on_destroy() {
    engine::World& w = world();
    explodir_efeito(w, tipo_efeito(w, "aneis_explosao_chefao", anel_vermelho), {x, x, y, y},
                    kAneisDaExplosao);
    w.audio().play("snd_Explosao_Chefao");
    w.audio().music_play(kMusicaDepois, true);
    if (View* camera = w.first<View>()) w.view().follow = camera->id();
}

}  // namespace game
