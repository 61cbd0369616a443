/*
 * The second boss dies by shaking and then bursting, while a third timer drops a staircase of
 * half-height blocks into the room. The shaking and the staircase each renew their own timer until
 * they are done, and the explosion timer sets the length of the whole sequence. The burst itself
 * is left to on_destroy, which plays the effects and brings the music back.
 */
#include "game/bosses/chefao2_destruido.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/blocker_azul.hpp"
#include "game/objects/efeitos.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao2_Destruido> chefao2_destruido_def{
    "Chefao2_Destruido", "", [](auto& t) {
        t.sprite("spr_Chefao_2")
            .field("xinicial", &Chefao2_Destruido::xinicial)
            .field("distancia_movimento", &Chefao2_Destruido::distancia_movimento)
            .field("blocker", &Chefao2_Destruido::blocker);
    }};

namespace {

using namespace TimerChefao2Destruido;

// Seven half-second beats fit before the frame of the burst, which bounds how many steps can land
// ahead of it.
constexpr double kSegundosVida = 4, kSegundosDegrau = 0.5;
constexpr int kQuadrosSemTremor = 15;
constexpr double kMeiaAltura = 0.5;
constexpr int kAneis = 18;
constexpr engine::SoundId kMusicaDepois = 1;
constexpr engine::Color kVermelho = engine::Color::hex(0xFF0000);

engine::ParticleType aneis_vermelhos() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Ring;
    t.size = {0.5, 0.8, 0.01};
    t.colors = {kVermelho};
    t.alphas = {1, 0};
    t.speed = {2, 3, 0};
    // Directions cover the full circle, so the burst spreads evenly around the boss.
    t.direction = {0, 360, 0};
    t.life_min = 50;
    t.life_max = 60;
    return t;
}

}  // namespace

void Chefao2_Destruido::on_create() {
    engine::World& w = world();
    const double fps = w.room_speed();
    image_speed = 0;
    image_blend = kVermelho;
    w.audio().music_stop();
    set_timer(Tremor, 1);
    set_timer(Explosao, kSegundosVida * fps);
    set_timer(Degrau, kSegundosDegrau * fps);
    distancia_movimento = 1;
    // The tremor swings around this x, so it is stored before the first one runs a frame later.
    xinicial = x;
    blocker = 0;
}

void Chefao2_Destruido::on_alarm(int timer) {
    switch (timer) {
        case Tremor:
            tremer();
            break;
        case Explosao:
            destroy();
            break;
        case Degrau:
            pousar_degrau();
            break;
        default:
            break;
    }
}

// From side to side of where it died, a pixel further each frame, until the last quarter
// second, when it holds still before it bursts.
void Chefao2_Destruido::tremer() {
    // The explosion timer serves as the clock. At 15 frames left the boss returns to its centre
    // and the tremor timer is not set again.
    if (alarm[Explosao] <= kQuadrosSemTremor) {
        x = xinicial;
        return;
    }
    // Starting at 200, x goes to 201, 198, 203 and 196: the sides alternate because the test looks
    // at the current position.
    x = num::gt(x, xinicial) ? xinicial - distancia_movimento : xinicial + distancia_movimento;
    engine::Audio& audio = world().audio();
    if (!audio.is_playing("snd_Beam_Chefao")) audio.play("snd_Beam_Chefao");
    distancia_movimento += 1;
    set_timer(Tremor, 1);
}

void Chefao2_Destruido::pousar_degrau() {
    // The field blocker is both the number of steps placed and the index of the next one, so it is
    // checked before the table is read.
    if (blocker >= kTotalDegraus) return;
    engine::World& w = world();
    const Lugar_Degrau& d = kDegraus[blocker];
    auto* b = w.create<Blocker_Azul>(d.x, d.y);
    // The block is squashed to half its height to serve as a step.
    b->image_yscale = kMeiaAltura;
    w.audio().play("snd_Parede_Metal");
    blocker += 1;
    // The timer is renewed only while steps remain, so the last one ends the chain.
    if (blocker < kTotalDegraus) set_timer(Degrau, kSegundosDegrau * w.room_speed());
}

void Chefao2_Destruido::on_destroy() {
    engine::World& w = world();
    // The rings have a type name of their own, because their sizes differ from those of the first
    // boss. They start at the boss's position, which the still frames have brought back to the
    // centre.
    explodir_efeito(w, tipo_efeito(w, "aneis_chefao_2", aneis_vermelhos), {x, x, y, y}, kAneis);
    w.audio().play("snd_Explosao_Chefao");
    // Music stopped at creation starts again here, looping, after the shaking has played without
    // it.
    w.audio().music_play(kMusicaDepois, true);
}

}  // namespace game
