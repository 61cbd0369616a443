/*
 * Runs a bubble from creation to rescue. Creation starts one-step checks that remove a bubble
 * whose player is present or whose slot already has another, plus a spell in which touches are
 * ignored. Each step then takes one of two paths on `ativado`: free, it shrinks to its resting
 * size; caught, it follows the rescuer, grows, creates the player and destroys itself. Drift, dash
 * timing and the view limits follow on both paths unless the bubble has gone. The touch handler is
 * what switches paths, by storing the rescuer's id.
 */
#include "game/player/bolha.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/numbers.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/objetos_da_fase.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bolha> bolha_def{"Bolha", "", [](auto& t) {
                                           t.sprite("spr_Bolha_2")
                                               .field("jogador", &Bolha::jogador)
                                               .field("ativado", &Bolha::ativado)
                                               .field("salvador", &Bolha::salvador)
                                               .field("hs", &Bolha::hs)
                                               .field("vs", &Bolha::vs)
                                               .contact("Jogador", &Bolha::tocar_jogador);
                                       }};

namespace {

constexpr double kVelocidadeImpulso = 14;
constexpr double kEscalaSolta = 0.5;

// Moves a speed 0.1 toward zero without crossing it: 0.25 becomes 0.15, and 0.05 becomes 0.
double perto_de_zero(double v) {
    if (num::gt(v, 0)) return std::max(0.0, v - 0.1);
    if (num::lt(v, 0)) return std::min(0.0, v + 0.1);
    return 0;
}

// Angle in degrees from the first point to the second, from 0 up to 360. The y difference is
// negated because screen y grows downward: a target straight above gives 90, one straight below
// gives -90, returned as 270.
double direcao(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

int particula_estouro(engine::World& w) {
    engine::Particles& p = w.particles();
    const int t = p.type_named("Bolha estouro").id;
    engine::ParticleType& tipo = p.type(t);
    tipo.shape = engine::ParticleShape::Ring;
    tipo.size = {0.8, 1, 0.1};
    tipo.alphas = {1, 0};
    tipo.life_min = tipo.life_max = 10;
    return t;
}

}  // namespace

Bolha* criar_bolha(engine::World& w, int slot, double x, double y) {
    auto* b = w.create<Bolha>(x, y);
    // The slot is filled in only after create returns, so checks that need it wait for the
    // one-step timers instead of running in on_create.
    b->jogador = slot;
    return b;
}

void Bolha::on_create() {
    image_speed = 0.5;
    image_xscale = kEscalaSolta;
    image_yscale = kEscalaSolta;
    const int fps = world().room_speed();
    set_timer(TimerBolha::ProprioJogador, 1);
    set_timer(TimerBolha::Gemea, 1);
    set_timer(TimerBolha::Intocavel, 2 * fps);
    estouro_tipo_ = particula_estouro(world());
    estouro_sistema_ = world().particles().system_create(depth);
}

Jogador* Bolha::mais_proximo() const {
    return static_cast<Jogador*>(world().nearest(x, y, engine::type<Jogador>()));
}

void Bolha::on_alarm(int timer) {
    engine::World& w = world();
    switch (timer) {
        case TimerBolha::Gemea:
            // The bubble whose timer fires is the one to go, so one that has already passed this
            // check stays and the newcomer leaves.
            for (Bolha* outra : w.all_of<Bolha>())
                if (outra != this && outra->jogador == jogador) {
                    destroy();
                    return;
                }
            break;
        case TimerBolha::ProprioJogador:
            // The range check guards the table index; a slot outside it leaves the frame alone.
            if (jogador >= 0 && jogador < kSlots)
                image_index = estado(w).personagem_selecionado[jogador];
            for (Jogador* j : w.all_of<Jogador>())
                if (j->jogador == jogador) {
                    destroy();
                    return;
                }
            break;
        case TimerBolha::Impulso:
            if (Jogador* alvo = mais_proximo()) {
                // The dash uses the instance's own motion, separate from `hs` and `vs`, which
                // flutuar adds to the position. With no player to aim at, nothing is set, and
                // ritmo_do_impulso can start the timer again.
                motion_set(direcao(x, y, alvo->x, alvo->y), kVelocidadeImpulso);
                friction = 0.1;
            }
            break;
        default:
            break;
    }
}

void Bolha::on_step() {
    if (ativado) {
        crescer_e_salvar();
        // The rescue may have destroyed this bubble; the rest of the step must not run on it.
        if (removed()) return;
    } else {
        encolher();
    }
    flutuar();
    ritmo_do_impulso();
    ficar_na_view();
}

void Bolha::encolher() {
    if (num::gt(image_xscale, kEscalaSolta)) image_xscale -= 0.05;
    if (num::gt(image_yscale, kEscalaSolta)) image_yscale -= 0.05;
}

// Caught: it follows the rescuer while it grows to full size, then lets its player out.
void Bolha::crescer_e_salvar() {
    // Both kinds of motion stop, or a dash in progress would pull the bubble off the rescuer.
    hs = 0;
    vs = 0;
    hspeed = 0;
    vspeed = 0;
    // The rescuer is looked up by id every step because it may be gone; the bubble then grows
    // where it is and disappears without creating a player.
    auto* s = static_cast<Jogador*>(world().get(salvador.id));
    if (s) {
        x = s->x;
        y = s->y;
    }
    // From 0.5 at 0.05 a step, full size takes ten steps and the release comes on the next. A
    // bubble still larger than 1 releases at once.
    if (num::lt(image_xscale, 1) || num::lt(image_yscale, 1)) {
        if (num::lt(image_xscale, 1)) image_xscale += 0.05;
        if (num::lt(image_yscale, 1)) image_yscale += 0.05;
        return;
    }
    if (s) salvar(*s);
    destroy();
}

// Creates the player at the bubble's position and passes on the rescuer's situation: flying gives
// it a plane of its own, swimming makes it swim too.
void Bolha::salvar(Jogador& s) {
    engine::World& w = world();
    auto* j = w.create<Jogador>(x, y);
    j->salvador.id = s.id();
    j->set_timer(TimerJogador::Alinhar, 3);
    j->jogador = jogador;
    j->aviao = s.aviao;
    j->vs = -14;
    if (j->aviao) {
        static const char* const kAvioes[kSlots] = {"spr_Aviao_Vermelho", "spr_Aviao_Azul",
                                                    "spr_Aviao_Amarelo", "spr_Aviao_Verde"};
        // The plane is found by type name and its fields are written by name, so this code needs
        // no plane header; without such a type the player gets no plane.
        if (const engine::ObjectType* t = tipo_opcional("Aviao")) {
            engine::Instance* a = w.create(*t, x, y);
            escrever_campo(*a, "piloto", double(j->id()));
            if (jogador >= 0 && jogador < kSlots) a->sprite_index = w.sprite(kAvioes[jogador]);
            a->image_speed = 0.4;
            escrever_campo(*a, "hs", 8);
            escrever_campo(*a, "vs", -8);
        }
    }
    if (s.nadando) {
        j->nadando = 1;
        j->image_alpha = 0.5;
    }
}

void Bolha::flutuar() {
    x += hs;
    y += vs;
    hs = perto_de_zero(hs);
    vs = perto_de_zero(vs);
}

// Holding jump brings the next dash forward to half a second and then holds it back until
// jump is let go.
void Bolha::ritmo_do_impulso() {
    const int fps = world().room_speed();
    const bool segurado = Checar_Botao(world(), jogador + 1, Modo::Segurado, Botao::O) == 1;
    // A reference to the running timer, so assigning to it changes the alarm. At room speed 60,
    // holding jump cuts 45 steps left to 30 but leaves 20 alone; once it has fired, only a step
    // without jump starts it again.
    engine::Timers::Ref impulso = alarm[TimerBolha::Impulso];
    if (segurado) {
        if (impulso > fps / 2) impulso = fps / 2;
    } else if (impulso == -1) {
        set_timer(TimerBolha::Impulso, fps);
    }
}

void Bolha::ficar_na_view() {
    const engine::Rect& v = world().view().area;
    // The margin is a tenth of the view on each side: a view at x 100, 1000 wide, allows 200 to
    // 1000. Hitting a limit clears the drift on that axis only.
    const double x0 = v.x + 0.1 * v.w, x1 = v.x + 0.9 * v.w;
    const double y0 = v.y + 0.1 * v.h, y1 = v.y + 0.9 * v.h;
    if (num::lt(x, x0) || num::gt(x, x1)) {
        x = std::clamp(double(x), x0, x1);
        hs = 0;
    }
    if (num::lt(y, y0) || num::gt(y, y1)) {
        y = std::clamp(double(y), y0, y1);
        vs = 0;
    }
}

void Bolha::tocar_jogador(Jogador& j) {
    // Once caught, later touches are ignored, so the first player to touch stays the rescuer.
    if (alarm[TimerBolha::Intocavel] != -1 || ativado) return;
    ativado = 1;
    salvador.id = j.id();
}

void Bolha::on_destroy() {
    engine::World& w = world();
    w.audio().play("snd_Destruir_Bolha");
    w.particles().burst(estouro_sistema_, x, y, estouro_tipo_, 1);
}

void Bolha::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    switch (int(std::floor(image_index))) {
        case 0:
            achatamento_ = 1;
            break;
        case 1:
            achatamento_ = 0.93;
            break;
        case 2:
            achatamento_ = 0.95;
            break;
        // Other frames keep the last squash, which is why it is a member and not a local.
        default:
            break;
    }
    const Jogador* perto = mais_proximo();
    // The character inside faces the nearest player, or right if there is none.
    const double lado = perto && perto->x < x ? -1 : 1;
    const int personagem =
        jogador >= 0 && jogador < kSlots ? int(estado(world()).personagem_selecionado[jogador]) : 0;
    canvas.sprite(sprite_parado_do_personagem(world(), personagem), 0, x, y, lado * image_xscale,
                  achatamento_ * image_yscale, 0, engine::kWhite, image_alpha);
}

}  // namespace game
