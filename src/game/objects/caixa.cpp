/*
 * Bursts when a player falls or slides into it, throwing out coins and splinters and bouncing the
 * player up before it destroys itself.
 */
#include "game/objects/caixa.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/efeitos.hpp"
#include "game/objects/moeda.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Caixa> caixa_def{"Caixa", "", [](auto& t) {
                                           t.sprite("spr_Caixa")
                                               .field("moedas", &Caixa::moedas)
                                               .contact("Jogador", &Caixa::tocar_jogador);
                                       }};

namespace {

constexpr double kSaidaMoedas[] = {0, -5, 5, -7, 7, 0};

engine::ParticleType lascas(const engine::World& w) {
    engine::ParticleType t;
    t.sprite = w.sprite("spr_Destrocos");
    t.random_frame = true;
    t.colors = {engine::Color::hex(0xC08040)};
    t.speed = {3, 6, 0};
    t.direction = {20, 160, 0};
    t.orientation = {0, 360, 12};
    t.gravity = 0.5;
    t.life_min = 30;
    t.life_max = 60;
    return t;
}

}  // namespace

void Caixa::on_create() {
    moedas = world().random().integer(5);
}

void Caixa::tocar_jogador(Jogador& j) {
    // The player's bottom must be above the box's own bottom, so one falling past its lower edge
    // does not break it.
    const bool caindo = num::gt(j.vs, 0) && num::lt(j.bbox().bottom, bbox().bottom);
    if (!caindo && !j.escorregando()) return;
    engine::World& w = world();
    // One coin more than moedas comes out: 0 gives one coin straight up, 3 gives four with hs 0,
    // -5, 5 and -7. The cap of six keeps i inside kSaidaMoedas when moedas is set higher.
    for (int i = 0; i <= moedas && i < 6; ++i) {
        auto* m = w.create<Moeda>(x, y);
        m->caixa = 1;
        m->vs = -12;
        m->ant_pulo = 8;
        m->hs = kSaidaMoedas[i];
        w.audio().play("snd_Caixa_Quebrada");
    }
    j.vs = -12;
    j.pulo = 0;
    explodir_efeito(w, tipo_efeito(w, "lascas_caixa", [&w] { return lascas(w); }), caixa_de(*this),
                    6);
    destroy();
}

}  // namespace game
