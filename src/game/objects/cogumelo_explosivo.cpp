/*
 * Drives a mushroom through a cycle of swelling, fuse, blast and shrinking. on_step handles the
 * gradual changes of scale and radius and starts the recharge and fuse timers, while on_alarm
 * turns the end of the fuse into the blast and the end of the blast into rest. The phase is not
 * stored as such: it follows from ativado, the scale and which timers are running. on_draw reads
 * the same blast timer and radius as the damage test, so the ring matches the area that hurts.
 */
#include "game/objects/cogumelo_explosivo.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas.hpp"
#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Cogumelo_Explosivo> cogumelo_explosivo_def{
    "Cogumelo_Explosivo", "", [](auto& t) {
        t.sprite("spr_Cogumelo_Explosivo")
            .field("ativado", &Cogumelo_Explosivo::ativado)
            .field("alcance", &Cogumelo_Explosivo::alcance)
            .field("tempo", &Cogumelo_Explosivo::tempo);
    }};

namespace {

constexpr int kTimerEspera = 0, kTimerExplosao = 1, kTimerRecarga = 2;
constexpr double kAlcanceInicial = 5, kCrescimentoAlcance = 3.5;
constexpr double kNormal = 1, kInchado = 1.5, kPassoEscala = 0.1;
constexpr double kAcimaDaOrigem = 35;
constexpr double kAnimacao = 0.3;
constexpr int kBaforadas = 3;
const engine::Color kLaranja = engine::Color::hex(0xFFA040), kVermelho{255, 0, 0};

engine::ParticleType fumaca() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {1.4, 2, 0.04};
    t.colors = {kLaranja, kVermelho};
    t.alphas = {0.9, 0.5, 0};
    t.speed = {1, 3, 0};
    t.direction = {0, 360, 0};
    t.life_min = 30;
    t.life_max = 45;
    return t;
}

// Whether the blast's circle reaches into the player's box.
bool alcancado(const engine::Box& b, double cx, double cy, double raio) {
    // Clamping the centre to the box gives the box's nearest point. With a box from 100 to 140 and
    // cx at 160, dx is 20; with cx inside the box it is 0. Squared distances are compared, so no
    // root is needed.
    const double dx = cx - std::clamp(cx, b.left, b.right);
    const double dy = cy - std::clamp(cy, b.top, b.bottom);
    return num::le(dx * dx + dy * dy, raio * raio);
}

}  // namespace

void Cogumelo_Explosivo::on_create() {
    ativado = 0;
    alcance = kAlcanceInicial;
}

// The blast lasts exactly as long as its timer runs; on_step and on_draw both rely on this.
bool Cogumelo_Explosivo::explodindo() const {
    return alarm[kTimerExplosao] > 0;
}

double Cogumelo_Explosivo::centro_y() const {
    return y - kAcimaDaOrigem;
}

void Cogumelo_Explosivo::on_alarm(int timer) {
    engine::World& w = world();
    if (timer == kTimerEspera) {
        explodir_efeito(w, tipo_efeito(w, "fumaca_cogumelo", fumaca),
                        engine::EmitterRegion{x, x, centro_y(), centro_y()}, kBaforadas);
        set_timer(kTimerExplosao, w.room_speed());
    } else if (timer == kTimerExplosao) {
        // The scale is still 1.5 here; on_step shrinks it once ativado is 0.
        ativado = 0;
        alcance = kAlcanceInicial;
        image_speed = kAnimacao;
    }
}

// A timer that has just run out counts as idle in the frame it ran out, so that the mushroom
// charges exactly every `tempo` seconds.
void Cogumelo_Explosivo::on_step() {
    engine::World& w = world();
    // The sign of image_xscale holds the facing, so it is kept apart from the size; otherwise
    // scaling would turn a mirrored mushroom round.
    const double lado = image_xscale < 0 ? -1 : 1;
    const auto escalar = [&](double escala) {
        image_yscale = escala;
        image_xscale = lado * escala;
    };
    if (!ativado) {
        // Shrinking comes first: no new charge starts until the scale is back to 1, even if the
        // recharge timer has already run out.
        if (num::gt(image_yscale, kNormal)) {
            escalar(std::max(kNormal, image_yscale - kPassoEscala));
        } else if (Dentro_View(*this) && alarm[kTimerRecarga] <= 0) {
            // Started together with the charge, so `tempo` also covers the swelling, fuse and
            // blast and is not a pause added after them.
            set_timer(kTimerRecarga, tempo * w.room_speed());
            image_speed = 0;
            ativado = 1;
        }
        return;
    }
    if (!explodindo()) {
        if (num::lt(image_yscale, kInchado))
            escalar(std::min(kInchado, image_yscale + kPassoEscala));
        // Tested again after the growth above, so the fuse starts on the very frame the scale
        // reaches 1.5. The timer check keeps later frames from restarting it.
        if (!num::lt(image_yscale, kInchado) && alarm[kTimerEspera] <= 0)
            set_timer(kTimerEspera, w.room_speed() / 2.0);
        return;
    }
    // The radius grows before the test: the first blast frame checks 8.5, the tenth 40.
    alcance += kCrescimentoAlcance;
    // One player a frame: a player who cannot be hurt now does not shield the others.
    for (Jogador* j : w.all_of<Jogador>())
        if (pode_ser_atingido(*j) && alcancado(j->bbox(), x, centro_y(), alcance)) {
            Jogador_Atingido(*j, *this);
            break;
        }
}

// The blast shows as a fading ring of fire.
void Cogumelo_Explosivo::on_draw(engine::Canvas& canvas) {
    if (explodindo()) {
        // Falls from 1 towards 0 over the blast; halfway through, the disk is drawn at 0.175
        // opacity and the outline at 0.4.
        const double restante = double(alarm[kTimerExplosao]) / world().room_speed();
        canvas.circle(x, centro_y(), alcance, kLaranja, 0.35 * restante);
        canvas.circle(x, centro_y(), alcance, kVermelho, 0.8 * restante, true);
    }
    canvas.sprite(sprite_index, int(image_index), x, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
}

}  // namespace game
