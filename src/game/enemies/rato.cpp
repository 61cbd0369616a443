/*
 * Drives a running enemy with a search timer and two reactions checked after each step's movement.
 * procurar sets the charge and rearms its own timer; esquivar replaces the search with a dodge,
 * whose alarm stops the rat and brings the search back. A non-zero `pulo` holds off the search,
 * the dodge and the jump alike.
 */
#include "game/enemies/rato.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/alvos.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Rato> rato_def{"Rato", "Inimigo_Pai", [](auto& t) {
                                         t.sprite("spr_Rato");
                                         campos_inimigo(t);
                                     }};

namespace {

constexpr double kCorrida = 6, kEsquiva = 15, kPuloBola = -15;
constexpr double kVisao = 300, kColuna = 100, kBolas = 100;

}  // namespace

void Rato::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    set_timer(TimerRato::Procurar, 2 * world().room_speed());
}

void Rato::on_alarm(int timer) {
    if (timer == TimerRato::Procurar) {
        procurar();
    } else if (timer == TimerRato::Esquiva) {
        friccao = 0;
        hs = 0;
        set_timer(TimerRato::Procurar, 1);
    }
}

// In the air it looks again in the next frame.
void Rato::procurar() {
    if (pulo != 0) {
        set_timer(TimerRato::Procurar, 1);
        return;
    }
    const engine::Box b = bbox();
    // The area reaches 300 pixels to both sides and above but not below the rat's feet. When
    // nobody is in it, hs is left as it was.
    if (Jogador* j =
            jogador_em(world(), {b.left - kVisao, b.top - kVisao, b.right + kVisao, b.bottom})) {
        const int l = lado_de(*this, *j);
        hs = l * kCorrida;
        olhar_para(l);
    }
    set_timer(TimerRato::Procurar, 2 * world().room_speed());
}

void Rato::on_step() {
    Movimento_Simples(*this);
    if (removed()) return;
    esquivar();
    pular_bolas();
}

// Away from under the falling player, still looking at it.
void Rato::esquivar() {
    if (pulo != 0) return;
    const engine::Box b = bbox();
    const engine::Box coluna{b.left, b.top - kColuna, b.right, b.bottom};
    Jogador* j = nullptr;
    // Only the first falling player found in the column is dodged; the test on j skips the others.
    for (Jogador* p : world().all_of<Jogador>())
        if (!j && num::gt(p->vs, 0) && p->bbox().overlaps(coluna)) j = p;
    if (!j) return;
    // A search alarm during the dodge would overwrite hs with a charge, so it is stopped until the
    // dodge alarm sets it again.
    alarm[TimerRato::Procurar] = -1;
    // While a player keeps falling within the column, each step restarts this second and the full
    // dodge speed.
    set_timer(TimerRato::Esquiva, world().room_speed());
    friccao = 1;
    const int l = lado_de(*this, *j);
    // With the player to the right, l is 1: the rat slides left at 15 while facing right.
    hs = -l * kEsquiva;
    olhar_para(l);
}

void Rato::pular_bolas() {
    const engine::ObjectType* bola = tipo_opcional("Bola_Fogo");
    // Without a fireball type in the game there is nothing to look for.
    if (!bola || pulo != 0) return;
    const engine::Box b = bbox();
    if (!world().collision_rect(b.left - kBolas, b.top - kBolas, b.right + kBolas, b.bottom, *bola))
        return;
    pulo = 1;
    vs = kPuloBola;
}

}  // namespace game
