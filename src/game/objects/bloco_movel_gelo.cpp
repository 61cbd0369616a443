/*
 * Slides a solid block back and forth and lets it fall, one pixel per pass. Each step makes the
 * horizontal passes, then the vertical ones, then adds to the fall speed. Riders are gathered
 * before the block moves, players beside it after a sideways move, and those with nowhere to go
 * are handed to Morrer.
 */
#include "game/objects/bloco_movel_gelo.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bloco_Movel_Gelo> bloco_movel_gelo_def{
    "Bloco_Movel_Gelo", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Bloco_Movel_Gelo")
            .field("velocidade", &Bloco_Movel_Gelo::velocidade)
            .field("hs", &Bloco_Movel_Gelo::hs)
            .field("vs", &Bloco_Movel_Gelo::vs);
    }};

namespace {

constexpr double kQuedaMaxima = 30;

// A count without direction: -8 and 8 both give 8.
int passos(double v) {
    return int(num::round_half_away(std::fabs(v)));
}

bool solido_em(const engine::Instance& i, double x, double y) {
    return i.world().place_meeting(i, x, y, Colisor_Pai());
}

// Players beside the block: their box widened by a pixel each way touches it.
std::vector<Jogador*> ao_lado(const engine::Instance& bloco) {
    std::vector<Jogador*> out;
    const engine::Box p = bloco.bbox();
    for (Jogador* j : bloco.world().all_of<Jogador>()) {
        engine::Box b = j->bbox();
        b.left -= 1;
        b.right += 1;
        if (b.overlaps(p)) out.push_back(j);
    }
    return out;
}

}  // namespace

void Bloco_Movel_Gelo::on_step() {
    // The count is taken once, so a turn happens within the step. With hs at -8 and a wall 3 px
    // away, three passes move, the fourth turns, and the other four go back.
    for (int i = passos(hs); i > 0 && !removed(); --i) passo_horizontal();
    for (int i = passos(vs); i > 0 && !removed(); --i) passo_vertical();
    // After 30 steps of resting from 0, vs is at its cap, so a block leaving a ledge drops up to
    // 30 px in its next step.
    if (num::lt(vs, kQuedaMaxima)) vs += 1;
}

void Bloco_Movel_Gelo::passo_horizontal() {
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    const int s = num::sign(hs);
    if (s == 0) return;
    if (solido_em(*this, x + s, y)) {
        hs = -hs;
        return;
    }
    x += s;
    // A rider who cannot be carried dies only if the block would overlap them one pixel back; on
    // top of it they simply stay behind.
    for (Jogador* j : cavaleiros)
        if (!j->removed() && !levar(*j, s, 0) && world().place_meeting(*j, j->x - s, j->y, *this))
            Morrer(*j);
    for (Jogador* j : ao_lado(*this)) {
        if (levar(*j, s, 0)) continue;
        // The block is a Colisor_Pai too, so it can be one of the two solids that crush the
        // player.
        if (solido_em(*j, j->x - 1, j->y) && solido_em(*j, j->x + 1, j->y)) Morrer(*j);
    }
}

// It is not stopped by landing: its fall speed keeps growing while it rests.
void Bloco_Movel_Gelo::passo_vertical() {
    engine::World& w = world();
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    if (solido_em(*this, x, y + 1) || w.place_meeting(*this, x, y + 1, Colisor_Atravessavel()))
        return;
    const double topo = bbox().top;
    y += 1;
    // Compared with the top from before the move: a player whose feet were lower than that is
    // beside the block, not on it.
    for (Jogador* j : cavaleiros)
        if (!j->removed() && num::le(j->bbox().bottom, topo)) levar(*j, 0, 1);
}

}  // namespace game
