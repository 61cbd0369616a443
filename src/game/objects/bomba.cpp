/*
 * Runs a bomb through one of three courses, chosen in on_step in a fixed order: shot by a
 * launcher, sinking onto a yellow blocker, or chasing a player. A placed bomb stays in vigiar
 * until that sets ativado or ativado_por_blocker and stores its target's id in alvo, and it starts
 * moving in the same step. Each course ends in explodir, which just destroys the bomb; flame,
 * smoke and sound come from on_destroy, so they also follow a removal from elsewhere.
 * Movimento_Simples can remove the bomb, so removed() is tested after each call.
 */
#include "game/objects/bomba.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/objects/blocker_amarelo.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bomba> bomba_def{"Bomba", "Inimigo_Pai", [](auto& t) {
                                           t.sprite("spr_Bomba");
                                           campos_inimigo(t);
                                           t.field("ativado_por_blocker",
                                                   &Bomba::ativado_por_blocker)
                                               .field("atirador", &Bomba::atirador)
                                               .field("chegou_chao", &Bomba::chegou_chao)
                                               .field("angulo", &Bomba::angulo)
                                               .field("cor", &Bomba::cor)
                                               .contact("Jogador", &Bomba::tocar_jogador)
                                               .contact("Pedra_Rolante", &Bomba::tocar_pedra);
                                       }};

namespace {

constexpr int kTimerPerseguir = 0, kTimerPavio = 1;
constexpr double kLarguras = 5, kVigia = 1800, kAlcanceBlocker = 2000;
constexpr double kQueda = 40, kPerseguicao = 10, kPavio = 7, kPrimeiraPerseguicao = 2;
constexpr double kPiscando = 2;  // the last seconds of the fuse
constexpr engine::Color kVermelho{255, 0, 0};

engine::ParticleType chama() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {1.2, 1.6, -0.03};
    t.colors = {engine::Color{255, 230, 80}, engine::Color{255, 120, 0}, kVermelho};
    t.alphas = {1, 0.8, 0};
    t.life_min = 25;
    t.life_max = 35;
    return t;
}

engine::ParticleType fumaca() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {1, 1.4, 0.02};
    t.colors = {engine::kWhite};
    t.alphas = {0.8, 0.4, 0};
    t.speed = {1, 2, 0};
    t.direction = {80, 100, 0};
    t.life_min = 40;
    t.life_max = 50;
    return t;
}

// Without a valid sprite the width is 0, which puts the watch line straight below the bomb.
double largura_do_sprite(const engine::Instance& i) {
    const engine::SpriteRegistry& s = i.world().sprites();
    return s.valid(i.sprite_index) ? s.get(i.sprite_index).width : 0;
}

}  // namespace

void Bomba::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    friccao = 0;
    // Starts as airborne, so that pulo reaching 0 marks the landing; starting at 0 would count as
    // landed on the first moving step.
    pulo = 1;
    cor = engine::kWhite;
}

void Bomba::on_alarm(int timer) {
    if (timer == kTimerPavio) {
        explodir();
        return;
    }
    if (timer != kTimerPerseguir) return;
    // The target is looked up by id each time because it may be gone; the bomb then keeps its
    // present hs. After a wall has zeroed hs, this alarm sets it going again.
    if (engine::Instance* a = world().get(alvo.id))
        hs = num::lt(a->x, x) ? -kPerseguicao : kPerseguicao;
    set_timer(kTimerPerseguir, world().room_speed());
}

void Bomba::on_step() {
    engine::World& w = world();
    if (atirador) {
        rolar_disparada();
        return;
    }
    if (!ativado && !ativado_por_blocker && !vigiar()) return;
    if (ativado_por_blocker) {
        cair_no_blocker();
        return;
    }
    Movimento_Simples(*this);
    if (removed()) return;
    // chegou_chao makes this a one-time event: later landings are silent, and so is a first one
    // out of view.
    if (!chegou_chao && pulo == 0) {
        chegou_chao = 1;
        if (w.inside_view(x, y)) w.audio().play("snd_Stomp");
    }
    angulo -= hs;
}

// Waiting: true once it has let go, toward a player or a yellow blocker below.
bool Bomba::vigiar() {
    engine::World& w = world();
    // image_xscale picks the side: with a sprite 32 wide, the line is at x - 160 for scale 1 and
    // at x + 160 for -1.
    const double linha = x - kLarguras * largura_do_sprite(*this) * image_xscale;
    // The player is sought on the watch line, but the solid test runs down the bomb's own column
    // to the player's height: ground there would stop the drop, so the bomb goes on waiting.
    if (engine::Instance* j =
            w.collision_line(linha, y, linha, y + kVigia, engine::type<Jogador>());
        j && !w.collision_line(x, y, x, j->y, Colisor_Pai())) {
        ativado = 1;
        vs = kQueda;
        // The chase begins two seconds after release and the fuse runs out at seven, leaving time
        // for the drop before hs is first set.
        set_timer(kTimerPerseguir, kPrimeiraPerseguicao * w.room_speed());
        set_timer(kTimerPavio, kPavio * w.room_speed());
        alvo.id = j->id();
        return true;
    }
    if (engine::Instance* b =
            w.collision_line(x, y, x, y + kAlcanceBlocker, engine::type<Blocker_Amarelo>())) {
        ativado_por_blocker = 1;
        alvo.id = b->id();
        b->image_index = 1;
        vs = 1;
        return true;
    }
    return false;
}

void Bomba::cair_no_blocker() {
    Movimento_Simples(*this);
    if (removed()) return;
    engine::Instance* b = world().get(alvo.id);
    if (!b) return;
    // Keeps the blocker on frame 1 while the bomb is on its way; the hit below puts it back to 0.
    if (num::eq(b->image_index, 0)) b->image_index = 1;
    const engine::Box caixa = bbox();
    // A strip one pixel wide at the bomb's x and one pixel deeper than its box, so resting on the
    // blocker counts as a hit but brushing it with a side does not.
    if (b->bbox().overlaps({x, caixa.top, x + 1, caixa.bottom + 1})) {
        b->image_index = 0;
        explodir();
    }
}

// A wall stopped it in the last frame: it goes off now.
void Bomba::rolar_disparada() {
    // The fuse is lit on the first step, since a launched bomb skips vigiar; it bounds the roll at
    // seven seconds if no wall comes first.
    if (alarm[kTimerPavio] == -1) set_timer(kTimerPavio, kPavio * world().room_speed());
    // Whoever launches the bomb must set hs before its first step, or it goes off at once.
    if (num::eq(hs, 0)) {
        explodir();
        return;
    }
    Movimento_Simples(*this);
    if (removed()) return;
    angulo -= hs;
}

void Bomba::tocar_jogador(Jogador& j) {
    Jogador_Atingido(j, *this);
    explodir();
}

void Bomba::tocar_pedra(engine::Instance&) {
    explodir();
}

void Bomba::on_destroy() {
    engine::World& w = world();
    if (!w.inside_view(x, y)) return;
    explodir_efeito(w, tipo_efeito(w, "chama_bomba", chama), {x, x, y, y}, 1);
    explodir_efeito(w, tipo_efeito(w, "fumaca_bomba", fumaca), {x, x, y, y}, 1);
    w.audio().play("snd_Bomba");
}

// Its last two seconds after letting go, it blinks red.
void Bomba::on_draw(engine::Canvas& canvas) {
    // At 60 frames a second this holds for the last 120 frames of the fuse. A bomb sinking onto a
    // blocker has ativado at 0 and so does not blink.
    const bool piscando = ativado && !atirador && alarm[kTimerPavio] != -1 &&
                          num::le(alarm[kTimerPavio], kPiscando * world().room_speed());
    cor = piscando && world().frame() % 2 ? kVermelho : engine::kWhite;
    canvas.sprite(sprite_index, int(image_index), x, y, 1, 1, angulo, cor, image_alpha);
}

}  // namespace game
