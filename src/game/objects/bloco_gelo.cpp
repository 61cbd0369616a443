/*
 * Simulates falling blocks of ice and the spawner that makes them. A block moves sideways, falls
 * pixel by pixel through passo_de_queda, then gains speed and checks for water; a fast landing
 * destroys it, and on_destroy adds the shards and the sound. The spawner's alarm creates a block
 * and arms itself again, so it runs on without a step method.
 */
#include "game/objects/bloco_gelo.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/bordas.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/sprites_jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bloco_Gelo> bloco_gelo_def{"Bloco_Gelo", "Colisor_Pai", [](auto& t) {
                                                     t.sprite("spr_Bloco_Gelo");
                                                     campos_criatura(t);
                                                 }};

const engine::TypeDef<Criador_Gelo> criador_gelo_def{
    "Criador_Gelo", "", [](auto& t) {
        t.field("tempo", &Criador_Gelo::tempo)
            .field("tamanhoX", &Criador_Gelo::tamanhoX)
            .field("tamanhoY", &Criador_Gelo::tamanhoY);
    }};

namespace {

constexpr double kQuebraAcima = 5;
constexpr double kQuedaNaAgua = 10;

// Solid and pass-through floors are separate families here, so both have to be asked.
bool chao_abaixo(const engine::Instance& i) {
    engine::World& w = i.world();
    return w.place_meeting(i, i.x, i.y + 1, Colisor_Pai()) ||
           w.place_meeting(i, i.x, i.y + 1, Colisor_Atravessavel());
}

}  // namespace

void Bloco_Gelo::on_create() {
    Inic_Bichos(*this);
    Sprites_Jogador(*this, 0);
    image_speed = 0.2;
}

void Bloco_Gelo::on_step() {
    Movimento_Horizontal(*this);
    if (removed()) return;
    if (num::gt(y, world().room_height())) {
        destroy();
        return;
    }
    // The number of passes is fixed before the loop: a vs of 7 allows seven pixels, fewer if a
    // pass returns false.
    const int passos = int(num::round_half_away(std::fabs(vs)));
    for (int i = 0; i < passos; ++i)
        if (!passo_de_queda()) break;
    if (removed()) return;
    // Speed is added after the fall, so it counts from the next step. A block at rest out of water
    // goes from 0 to 1 here and back to 0 at its next blocked pixel, which keeps it far below the
    // breaking speed.
    if (!nadando && num::lt(vs, 30)) vs += 1;
    if (Dentro_View(*this)) agua();
    if (nadando && num::gt(vs, kQuedaNaAgua)) vs = kQuedaNaAgua;
}

// One pixel of the fall; false once the block has shattered or come to rest.
bool Bloco_Gelo::passo_de_queda() {
    // Tested before each pixel. Gaining 1 per step from 0, a block covers 1+2+3+4+5 = 15 px before
    // vs is 6, so a shorter drop leaves it whole.
    if (num::gt(vs, kQuebraAcima) && chao_abaixo(*this)) {
        destroy();
        return false;
    }
    // Players are pushed before the block moves, so the pixel under it is free when it gets there.
    empurrar_quem_esta_embaixo();
    const int s = num::sign(vs);
    if (s == 0) return false;
    engine::World& w = world();
    if (w.place_meeting(*this, x, y + s, Colisor_Pai()) ||
        w.place_meeting(*this, x, y + s, Colisor_Atravessavel())) {
        vs = 0;
        return false;
    }
    y += s;
    return true;
}

// A player in mid-air is pushed down pixel by pixel; one with ground under it is crushed.
void Bloco_Gelo::empurrar_quem_esta_embaixo() {
    engine::World& w = world();
    for (Jogador* j : w.all_of<Jogador>()) {
        const engine::Box caixa = j->bbox();
        // A strip of 3 px over the player's head, so the block is noticed shortly before it
        // touches.
        const engine::Box acima{caixa.left, caixa.top - 3, caixa.right, caixa.top};
        if (!acima.overlaps(bbox())) continue;
        if (!w.place_meeting(*j, j->x, j->y + 1, Colisor_Pai()))
            j->y += 1;
        else
            Morrer(*j);
    }
}

void Bloco_Gelo::agua() {
    engine::World& w = world();
    const Bordas b = bordas(*this);
    // The bottom row clears nadando and the top row sets it. The order matters: when both rows
    // meet a Nadando, setting comes last and wins.
    if (pixels(w, b.esquerda, b.base, b.direita, b.base, Nadando())) {
        nadando = 0;
        image_alpha = 1;
    }
    if (!nadando && pixels(w, b.esquerda, b.topo, b.direita, b.topo, Nadando())) {
        nadando = 1;
        image_alpha = 0.5;
        w.audio().play("snd_Entrou_Agua");
        // The splash uses the first player's particle system; with no player in the world there is
        // only the sound.
        if (Jogador* j = w.first<Jogador>()) {
            const double linha = y + 35;
            j->particulas.explodir(
                w, Particula::Respingo,
                {b.esquerda, b.direita, linha, linha, engine::EmitterShape::Line}, 18);
        }
    }
}

void Bloco_Gelo::on_destroy() {
    engine::World& w = world();
    if (!Dentro_View(*this)) return;
    explodir_efeito(w, lascas_de_gelo(w), caixa_de(*this), 6);
    w.audio().play("snd_Quebrando_Gelo");
}

void Criador_Gelo::on_create() {
    tempo = 3 * world().room_speed();
    // The first delay is fixed here, while tempo is read when the alarm re-arms, so a tempo
    // assigned later counts from the second block on.
    set_timer(0, 3 * world().room_speed());
}

void Criador_Gelo::on_alarm(int timer) {
    if (timer != 0) return;
    auto* b = world().create<Bloco_Gelo>(x, y);
    b->image_xscale = tamanhoX;
    b->image_yscale = tamanhoY;
    set_timer(0, tempo);
}

}  // namespace game
