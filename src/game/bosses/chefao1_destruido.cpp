/*
 * A dying boss is played out by two timers: a one-frame timer that keeps renewing itself for the
 * shaking, and a long one that ends in destroy(). The consequences for the level sit in
 * on_destroy, so they come with the destruction itself and not with the timer. The shaking reads
 * the long timer to know when to stop.
 */
#include "game/bosses/chefao1_destruido.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/bosses/trilho_camera.hpp"
#include "game/level/jogadores.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao1_Destruido> chefao1_destruido_def{
    "Chefao1_Destruido", "", [](auto& t) {
        t.sprite("spr_Chefao_1")
            .field("xinicial", &Chefao1_Destruido::xinicial)
            .field("distancia_movimento", &Chefao1_Destruido::distancia_movimento);
    }};

namespace {

constexpr int kAneis = 18;

engine::ParticleType aneis_vermelhos() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.5, 1, 0.02};
    // Red rings leave in all directions and fade from opaque to clear over a life of 50 to 60
    // frames.
    t.colors = {engine::Color::hex(0xFF0000)};
    t.alphas = {1, 0};
    t.speed = {2, 3, 0};
    t.direction = {0, 360, 0};
    t.life_min = 50;
    t.life_max = 60;
    return t;
}

}  // namespace

void Chefao1_Destruido::on_create() {
    image_speed = 0;
    image_blend = engine::Color::hex(0xFF0000);
    world().audio().music_stop();
    set_timer(kTimerTremer, 1);
    set_timer(kTimerExplodir, 4 * world().room_speed());
    distancia_movimento = 1;
    // The centre of the shaking must be taken before the first tremor moves x.
    xinicial = x;
}

void Chefao1_Destruido::on_alarm(int timer) {
    if (timer == kTimerTremer)
        tremer();
    else if (timer == kTimerExplodir)
        destroy();
}

// From side to side of where it fell, a pixel further each frame.
void Chefao1_Destruido::tremer() {
    // Returning without setting the timer again ends the shaking for good, with the boss back on
    // its centre, so the burst starts from there.
    if (alarm[kTimerExplodir] <= kQuadrosParados) {
        x = xinicial;
        return;
    }
    // The side is chosen from where x is now. From 100 the positions run 101, 98, 103, 96, since
    // the distance grows after each move.
    x = num::gt(x, xinicial) ? xinicial - distancia_movimento : xinicial + distancia_movimento;
    // The sound is started again only once it has ended, or it would restart on each frame.
    if (!world().audio().is_playing("snd_Beam_Chefao")) world().audio().play("snd_Beam_Chefao");
    distancia_movimento += 1;
    set_timer(kTimerTremer, 1);
}

void Chefao1_Destruido::on_destroy() {
    engine::World& w = world();
    // The region has no width or height, so the 18 rings start from one point.
    explodir_efeito(w, tipo_efeito(w, "aneis_chefao", aneis_vermelhos),
                    engine::EmitterRegion{x, x, y, y}, kAneis);
    w.audio().play("snd_Explosao_Chefao");
    w.audio().music_play(kMusicaDepois, true);
    mover_trilho_da_camera(w, kVelocidadeTrilho);
    // The scene is reached by type and field name, so both strings must match its definition.
    for (engine::Instance* cena : instancias(w, "Chefao_2_Cena"))
        escrever_campo(*cena, "ativado", 1);
}

}  // namespace game
