/*
 * Holds a player inside a cannon and shoots it out when jump is pressed. While `jogador` names a
 * live player, each step pins it to the cannon and hides it; disparar then places it outside,
 * launches it and clears the id. On a phone a tap feeds the same jump key, so both inputs fire
 * through on_step. Timer 0 flips `toque` between 1 and 2 to animate the hint.
 */
#include "game/objects/atirador.hpp"

#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/world.hpp"
#include "game/input/controles.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/jogador.hpp"
#include "game/ui/dispositivo.hpp"
#include "game/ui/toque.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Atirador> atirador_def{"Atirador", "", [](auto& t) {
                                                 t.sprite("spr_Atirador")
                                                     .field("jogador", &Atirador::jogador)
                                                     .field("toque", &Atirador::toque);
                                             }};

namespace {

constexpr int kTimerPisca = 0;
constexpr double kPisca = 5, kAfastamento = 40, kHs = 45, kVs = -65;
constexpr int kDica = 5, kFumaca = 4;

engine::ParticleType fumaca() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.3, 0.6, -0.01};
    t.colors = {engine::kWhite};
    t.alphas = {1, 0.5, 0};
    t.speed = {2, 4, -0.1};
    t.direction = {0, 360, 0};
    t.life_min = 20;
    t.life_max = 30;
    return t;
}

}  // namespace

void Atirador::on_create() {
    image_speed = 0;
    jogador.id = engine::kNoInstance;
    toque = 1;
    set_timer(kTimerPisca, kPisca);
}

void Atirador::on_alarm(int timer) {
    if (timer != kTimerPisca) return;
    toque = toque == 1 ? 2 : 1;
    set_timer(kTimerPisca, kPisca);
}

// The id is checked on every use, for existence and for type, so a player that has vanished reads
// as an empty cannon.
Jogador* Atirador::carregado() const {
    engine::Instance* i = world().get(jogador.id);
    return i && i->is_a<Jogador>() ? static_cast<Jogador*>(i) : nullptr;
}

void Atirador::on_step() {
    Jogador* j = carregado();
    if (!j) {
        jogador.id = engine::kNoInstance;
        return;
    }
    // Repeated each step, which undoes whatever movement the player made since the last one.
    j->x = x;
    j->y = y;
    j->visible = false;
    j->pulo = 0;
    j->vs = 0;
    if (j->botao(Modo::Pressionado, Botao::O)) disparar(*j);
}

void Atirador::disparar(Jogador& j) {
    engine::World& w = world();
    j.set_timer(TimerJogador::Imune, w.room_speed());
    w.audio().play("snd_Canhao");
    const engine::Box b = bbox();
    // An image_xscale of exactly 1 fires to the right; any other value fires to the left.
    const bool direita = num::eq(image_xscale, 1);
    // The player is put 40 px above the cannon's top and 40 px past its side: a box from x 100 to
    // 200 with its top at 500 gives (240, 460) when firing right.
    j.y = b.top - kAfastamento;
    j.x = direita ? b.right + kAfastamento : b.left - kAfastamento;
    j.vs = kVs;
    j.hs = direita ? kHs : -kHs;
    j.pulo = 1;
    // Comes after the move, so the smoke appears where the player comes out.
    explodir_efeito(w, tipo_efeito(w, "fumaca_canhao", fumaca), {j.x, j.x, j.y, j.y}, kFumaca);
    j.visible = true;
    // Without this the next step would pull the player back in and hide it again.
    jogador.id = engine::kNoInstance;
}

// The finger presses the touch player's jump, with nothing else held, so that the step fires
// the cannon; the player lets the jump go when its launch timer ends half a second later.
void Atirador::on_pointer(const engine::PointerEvent& e) {
    if (!e.over || e.phase != engine::PointerPhase::Pressed || !no_telefone(world())) return;
    Jogador* j = carregado();
    if (!j) return;
    engine::World& w = world();
    j->lancado = 1;
    j->set_timer(TimerJogador::Lancamento, w.room_speed() / 2.0);
    pressionar_tecla_slot1(w, Botao::O);
    for (int botao : {Botao::U, Botao::Esquerda, Botao::Direita}) soltar_tecla_slot1(w, botao);
}

bool Atirador::alguem_perto() const {
    engine::Box area = bbox();
    // One extra pixel on top lets a player standing on the cannon count as near. Hidden players
    // are skipped, so one held in a cannon does not trigger the hint.
    area.top -= 1;
    for (Jogador* j : world().all_of<Jogador>())
        if (j->visible && j->bbox().overlaps(area)) return true;
    return false;
}

void Atirador::on_draw(engine::Canvas& canvas) {
    draw_self(canvas);
    const engine::SpriteId dica = world().sprite("spr_Toque");
    // Loaded, the hint alternates frames 1 and 2 over the cannon; empty, frame 5 blinks 60 px
    // above it, shown only while `toque` is 1 and a player is near.
    if (carregado())
        canvas.sprite(dica, toque, x, y);
    else if (toque == 1 && alguem_perto())
        canvas.sprite(dica, kDica, x, bbox().top - 60);
}

}  // namespace game
