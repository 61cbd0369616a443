/*
 * A timeline runs the entrance, and after it the boss's height tells what it is doing: at
 * _yinicial or above it patrols, below it waits, dives or rises. Alarms take it from patrol to a
 * short wait and then to the dive, on_end_step turns the dive into a climb, and on_step takes up
 * the patrol again at the top. A stomp costs one vida without changing that cycle.
 */
#include "game/bosses/chefao_1.hpp"

#include <vector>

#include "engine/numbers.hpp"
#include "engine/timeline.hpp"
#include "game/bosses/chefao1_destruido.hpp"
#include "game/bosses/jogadores_parados.hpp"
#include "game/enemies/derrota.hpp"
#include "game/enemies/mira.hpp"
#include "game/enemies/mosca2.hpp"
#include "game/level/controle_fase.hpp"
#include "game/objects/cherry.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Chefao_1> chefao_1_def{"Chefao_1", "Inimigo_Pai", [](auto& t) {
                                                 t.sprite("spr_Chefao_1");
                                                 campos_inimigo(t);
                                                 t.field("vida", &Chefao_1::vida)
                                                     .field("cherry", &Chefao_1::cherry)
                                                     .field("_yinicial", &Chefao_1::_yinicial)
                                                     .field("xfinal", &Chefao_1::xfinal)
                                                     .field("yfinal", &Chefao_1::yfinal);
                                             }};

namespace {

constexpr double kEscala = 2;
constexpr double kDescida = 1, kPatrulha = 10, kMergulho = 25, kSubida = 10;
constexpr int kQuadrosDescendo = 240;
constexpr double kBordaDireita = 0.9, kBordaEsquerda = 0.1;
constexpr int kCherries = 3;
const engine::Color kPreto = engine::Color::hex(0x000000);
const engine::Color kVermelho = engine::Color::hex(0xFF0000);

const engine::TimelineDecl tl_Chefao1{"tl_Chefao1", [](engine::TimelineDef& t) {
                                          t.at(0, [](engine::Instance& i) {
                                               i.vspeed = kDescida;
                                           }).at(kQuadrosDescendo, [](engine::Instance& i) {
                                              if (auto* chefe = dynamic_cast<Chefao_1*>(&i))
                                                  chefe->fim_da_entrada();
                                          });
                                      }};

}  // namespace

void Chefao_1::on_create() {
    Inimigo_Pai::on_create();
    image_xscale = -kEscala;
    image_yscale = kEscala;
    image_speed = 0.3;
    vida = 4;
    cherry = 0;
    xfinal = 1920;
    yfinal = 1080;
    if (Controle_Fase* controle = controle_fase(world())) controle->historia = 1;
    if (const engine::TimelineDef* tl = world().timelines().find("tl_Chefao1"))
        engine::timeline_start(*this, *tl);
}

// The height reached is recorded only now; on_step and on_end_step both return early while the
// timeline runs, so neither compares y with _yinicial before this.
void Chefao_1::fim_da_entrada() {
    vspeed = 0;
    timeline.running = false;
    _yinicial = y;
}

void Chefao_1::on_step() {
    if (timeline.running) {
        segurar_jogadores(world());
        return;
    }
    if (num::le(y, _yinicial)) patrulhar();
    piscar();
}

// Checked once it has moved, so that a dive ends on the feet it aimed at, however fast.
void Chefao_1::on_end_step() {
    // With the feet at 1000, a fall of 25 a frame could go from 990 to 1015; y is put back to 1000
    // before the climb starts. While climbing, y is again less than yfinal, so this returns early.
    if (timeline.running || num::le(y, _yinicial) || num::lt(y, yfinal)) return;
    y = yfinal;
    hspeed = 0;
    vspeed = -kSubida;
}

// Back up from a dive it lets a fly loose; the patrol after the entrance starts without one.
void Chefao_1::patrulhar() {
    engine::World& w = world();
    // Clearing the upward speed at once keeps it to one fly per dive, since the next frame no
    // longer finds vspeed below zero.
    if (num::lt(vspeed, 0)) {
        vspeed = 0;
        w.create<Mosca2>(x, y);
    }
    if (!correndo(*this, kTimerPatrulha)) set_timer(kTimerPatrulha, 4 * w.room_speed());
    if (num::eq(hspeed, 0)) hspeed = w.random().integer(1) ? kPatrulha : -kPatrulha;
    const engine::Rect& v = w.view().area;
    const engine::Box b = bbox();
    // In a view 1920 wide starting at 0 it turns past 1728 on the right and below 192 on the left.
    // Testing the direction too stops it from flipping back and forth while it is still beyond the
    // edge.
    if ((num::gt(hspeed, 0) && num::gt(b.right, v.x + v.w * kBordaDireita)) ||
        (num::lt(hspeed, 0) && num::lt(b.left, v.x + v.w * kBordaEsquerda)))
        hspeed = -hspeed;
    image_xscale = num::gt(hspeed, 0) ? kEscala : -kEscala;
}

void Chefao_1::piscar() {
    const int resta = alarm[kTimerPiscar];
    if (resta > 1) image_blend = resta % 2 == 0 ? kPreto : kVermelho;
}

void Chefao_1::on_alarm(int timer) {
    switch (timer) {
        case kTimerPatrulha:
            // One pixel below _yinicial is enough to fail the patrol test in on_step, so it hangs
            // still for half a second before diving.
            y = _yinicial + 1;
            hspeed = vspeed = 0;
            set_timer(kTimerMira, world().room_speed() / 2);
            break;
        case kTimerMira:
            mergulhar();
            break;
        case kTimerPiscar:
            image_blend = engine::kWhite;
            break;
        default:
            break;
    }
}

// The target's feet are taken now: where that player goes afterwards does not change the dive.
void Chefao_1::mergulhar() {
    const std::vector<Jogador*> jogadores = world().all_of<Jogador>();
    if (jogadores.empty()) return;
    Jogador* escolhido = jogadores[world().random().integer(int(jogadores.size()) - 1)];
    alvo.id = escolhido->id();
    xfinal = escolhido->x;
    yfinal = escolhido->has_shape() ? escolhido->bbox().bottom : escolhido->y;
    mover_para(*this, *escolhido, kMergulho);
}

// Its reaction to a stomp is flashing untouchable for four seconds, however it was moving.
void Chefao_1::pisado(Jogador& j) {
    engine::World& w = world();
    j.y -= vspeed;
    w.audio().play("snd_Stomp");
    set_timer(kTimerPiscar, 4 * w.room_speed());
    vida -= 1;
    // vida starts at 4 and cherry at 0, so stomps one to three drop cherries 0, 1 and 2, and the
    // fourth drops none and destroys it.
    if (cherry < kCherries) w.create<Cherry>(x, y)->numero = cherry;
    cherry += 1;
    if (vida <= 0) destroy();
}

void Chefao_1::on_destroy() {
    engine::World& w = world();
    // Flies that have flown far off, and sleep there, go too.
    const std::vector<engine::Instance*> todos = w.instances();
    // The loop walks its own copy of the list, so defeating a fly can change the world's instances
    // without upsetting it.
    for (engine::Instance* i : todos)
        if (!i->removed() && i->is_a<Mosca2>()) Derrotar(*i, Copia::EscalaX);
    Chefao1_Destruido* d = w.create<Chefao1_Destruido>(x, y);
    // Sprite, frame and scale are copied so that the new instance takes over with the picture the
    // boss had.
    d->sprite_index = sprite_index.get();
    d->image_index = image_index;
    d->image_xscale = image_xscale.get();
    d->image_yscale = image_yscale.get();
}

}  // namespace game
