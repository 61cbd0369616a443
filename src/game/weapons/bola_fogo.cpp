/*
 * Runs the ball of fire or ice from throw to burst. It starts hidden, then moves, bounces and
 * spins until a wall, water, lava, an enemy or its lifetime ends it. These ends all go through
 * destroy(), so on_destroy is the one place that makes the sparks. What an enemy suffers depends
 * on de_gelo(): ice freezes, fire defeats.
 */
#include "game/weapons/bola_fogo.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/congelado.hpp"
#include "game/enemies/derrota.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/familias.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bola_Fogo> bola_fogo_def{
    "Bola_Fogo", "", [](auto& t) {
        t.sprite("spr_Bola_Fogo");
        campos_criatura(t);
        t.field("dono", &Bola_Fogo::dono)
            .contact("Inimigo_Pai", &Bola_Fogo::tocar_inimigo)
            .contact("Congelado", &Bola_Fogo::tocar_congelado);
    }};

namespace {

constexpr double kQuique = -8;
constexpr double kGiro = 15;
constexpr int kSegundosVida = 5;
constexpr int kFaiscas = 8;

// The bosses are found by name, so that a build without one simply has none.
constexpr const char* kChefes[] = {"Chefao_1", "Chefao_2", "Chefe_3"};

// Sparks fly in all directions and fade from opaque to clear. Ice is blue; fire goes from red
// through orange back to red.
engine::ParticleType faiscas(bool gelo) {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.15, 0.3, -0.005};
    if (gelo)
        t.colors = {engine::Color::hex(0x0000FF)};
    else
        t.colors = {engine::Color::hex(0xFF0000), engine::Color::hex(0xFFA040),
                    engine::Color::hex(0xFF0000)};
    t.alphas = {1, 0};
    t.speed = {1, 3, 0};
    t.direction = {0, 360, 0};
    t.life_min = 15;
    t.life_max = 30;
    return t;
}

// A null type, for an object this build doesn't have, counts as not touched.
bool em(const Bola_Fogo& b, const engine::ObjectType* t) {
    return t && b.world().place_meeting(b, b.x, b.y, *t);
}

}  // namespace

// True for an enemy that declares itself immune and for the listed bosses, with the types derived
// from them.
bool imune_a_bola(const Inimigo_Pai& e) {
    if (e.imune_a_bolas()) return true;
    for (const char* nome : kChefes)
        if (const engine::ObjectType* t = tipo_opcional(nome); t && e.is_a(*t)) return true;
    return false;
}

void Bola_Fogo::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    // Set after the two calls above, so these values hold whatever those calls assign.
    friccao = 0;
    image_speed = 0;
    visible = false;
    set_timer(TimerBola::Vida, kSegundosVida * world().room_speed());
    // The ball shows and sounds two steps after creation, and the sound is chosen then, not here.
    set_timer(TimerBola::Mostrar, 2);
}

void Bola_Fogo::on_alarm(int timer) {
    if (timer == TimerBola::Vida) {
        destroy();
    } else if (timer == TimerBola::Mostrar) {
        visible = true;
        world().audio().play(de_gelo() ? "snd_Congelou" : "snd_Bola_Fogo");
    }
}

void Bola_Fogo::on_step() {
    Movimento_Horizontal(*this);
    // Either move can remove the ball, and nothing more may be done with it then.
    if (removed()) return;
    Movimento_Vertical(*this);
    if (removed()) return;
    // `pulo` at 0 after the vertical move starts a bounce. It goes back to 1 and the ball gets an
    // upward speed of 8, negative because y grows downwards.
    if (pulo == 0) {
        pulo = 1;
        vs = kQuique;
    }
    image_angle += num::gt(hs, 0) ? -kGiro : kGiro;
    // A wall, even one it was thrown into at point-blank range, has taken all its speed.
    if (num::eq(hs, 0)) {
        destroy();
        return;
    }
    // Fire goes out in water and on lava; ice passes through water.
    if (em(*this, tipo_opcional("Lava")) || (!de_gelo() && em(*this, &Nadando()))) destroy();
}

void Bola_Fogo::on_destroy() {
    engine::World& w = world();
    const bool gelo = de_gelo();
    const engine::Box b = bbox();
    // The sparks start along a level line as wide as the ball's box, at its height y.
    engine::EmitterRegion linha{b.left, b.right, y, y, engine::EmitterShape::Line};
    explodir_efeito(
        w, tipo_efeito(w, gelo ? "bola_gelo" : "bola_fogo", [gelo] { return faiscas(gelo); }),
        linha, kFaiscas);
    if (gelo) w.audio().play("snd_Congelou");
}

void Bola_Fogo::tocar_inimigo(Inimigo_Pai& e) {
    // Contacts with several enemies can come in one step; this check lets one ball act on a single
    // enemy.
    if (removed() || e.removed()) return;
    // An immune enemy is unharmed but still uses up the ball.
    if (!imune_a_bola(e)) {
        if (de_gelo())
            Congelar(e);
        else
            Derrotar(e, Copia::Opacidade | Copia::Escalas);
    }
    destroy();
}

// An enemy already frozen stops the ball and takes no effect from it here.
void Bola_Fogo::tocar_congelado(Congelado&) {
    if (!removed()) destroy();
}

}  // namespace game
