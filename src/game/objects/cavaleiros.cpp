/*
 * Finds the players riding a moving piece and shifts one of them by a step, leaving the order of
 * the two moves to the caller.
 */
#include "game/objects/cavaleiros.hpp"

#include "engine/numbers.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

std::vector<Jogador*> cavaleiros_de(const engine::Instance& peca) {
    std::vector<Jogador*> out;
    const engine::Box p = peca.bbox();
    for (Jogador* j : peca.world().all_of<Jogador>()) {
        const engine::Box b = j->bbox();
        // With its bottom at 100, a player rides a piece whose top is at 102, but not one at 99.
        const engine::Box faixa{b.left, b.bottom - 1, b.right, b.bottom + 3};
        if (faixa.overlaps(p) && num::le(b.bottom, p.top)) out.push_back(j);
    }
    return out;
}

bool levar(Jogador& j, int dx, int dy) {
    // A piece that is itself a solid counts here too, so it must move down before its riders do.
    if (j.world().place_meeting(j, j.x + dx, j.y + dy, Colisor_Pai())) return false;
    j.x += dx;
    j.y += dy;
    return true;
}

}  // namespace game
