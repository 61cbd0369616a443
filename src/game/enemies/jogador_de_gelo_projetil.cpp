/*
 * Moves the ice block pixel by pixel, first sideways and then vertically, carrying riders with
 * each pixel. A wall met sideways destroys it and ends the step; a vertical obstacle only zeroes
 * `vs`. Nothing here lowers its sideways speed, so it slides on until a wall or a fall below the
 * view removes it.
 */
#include <cmath>
#include <vector>

#include "engine/numbers.hpp"
#include "game/enemies/jogador_de_gelo.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Jogador_De_Gelo_Projetil> jogador_de_gelo_projetil_def{
    "Jogador_De_Gelo_Projetil", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Jogador_De_Gelo_Projetil")
            .field("hs", &Jogador_De_Gelo_Projetil::hs)
            .field("vs", &Jogador_De_Gelo_Projetil::vs);
    }};

namespace {

constexpr double kQuedaMaxima = 30;
constexpr int kLascas = 6;

int passos(double v) {
    return int(num::round_half_away(std::fabs(v)));
}

}  // namespace

void Jogador_De_Gelo_Projetil::on_step() {
    deslizar();
    if (removed()) return;
    cair();
    // Thrown at -15 with nothing overhead, it rises 15 + 14 + ... + 1 = 120 pixels.
    if (num::lt(vs, kQuedaMaxima)) vs += 1;
    if (num::gt(y, world().view().area.y + world().view().area.h)) destroy();
}

// A rider held back by a wall while the block slides on from under it is hurt.
void Jogador_De_Gelo_Projetil::deslizar() {
    engine::World& w = world();
    for (int i = 0, n = passos(hs); i < n; ++i) {
        const int s = num::sign(hs);
        // Taken before the block moves, since afterwards they may no longer be found resting on
        // it.
        const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
        if (w.place_meeting(*this, x + s, y, Colisor_Pai())) {
            destroy();
            return;
        }
        x += s;
        for (Jogador* j : cavaleiros) {
            if (levar(*j, s, 0)) continue;
            // The box is set one pixel back against the slide and stretched one pixel down, so the
            // rider is hurt only while the block is still under that spot.
            const engine::Box atras = j->bbox_at(j->x - s, j->y);
            const engine::Box pes{atras.left, atras.top, atras.right, atras.bottom + 1};
            if (pes.overlaps(bbox())) Jogador_Atingido(*j, *this);
        }
        // Run for each pixel, so a fast block can't pass a player between tests.
        ferir_quem_encosta();
    }
}

void Jogador_De_Gelo_Projetil::ferir_quem_encosta() {
    const engine::Box b = bbox();
    const engine::Box lados{b.left - 1, b.top, b.right + 1, b.bottom};
    for (Jogador* j : world().all_of<Jogador>())
        if (j->bbox().overlaps(lados)) Jogador_Atingido(*j, *this);
}

// Down, it lands on solids and on one-way platforms; up, only a solid stops it, so that it
// leaves the head it was formed on.
void Jogador_De_Gelo_Projetil::cair() {
    engine::World& w = world();
    for (int i = 0, n = passos(vs); i < n; ++i) {
        const int s = num::sign(vs);
        const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
        const engine::Box b = bbox();
        // Only a thin strip at the block's bottom edge meets one-way platforms, so one crossing
        // its upper part doesn't hold it.
        const bool preso = s > 0 ? w.place_meeting(*this, x, y + 1, Colisor_Pai()) ||
                                       w.collision_rect(b.left, b.bottom - 1, b.right, b.bottom + 1,
                                                        Colisor_Atravessavel())
                                 : w.place_meeting(*this, x, y - 1, Colisor_Pai());
        if (preso) {
            vs = 0;
            return;
        }
        // The top before the move: a rider whose feet are below it is not carried with the block.
        const double topo = b.top;
        y += s;
        for (Jogador* j : cavaleiros)
            if (num::le(j->bbox().bottom, topo)) levar(*j, 0, s);
    }
}

void Jogador_De_Gelo_Projetil::on_destroy() {
    engine::World& w = world();
    // Out of view it goes without splinters or sound.
    if (!Dentro_View(*this)) return;
    explodir_efeito(w, lascas_de_gelo(w), caixa_de(*this), kLascas);
    w.audio().play("snd_Quebrando_Gelo");
}

}  // namespace game
