/*
 * Leaps from rest when a line of sight meets a player, and is replaced by a Sapo_Nadador on
 * touching water. on_step moves first, then checks water, view and ground, so a leap starts only
 * from the ground and on screen; pousou ends it.
 */
#include "game/enemies/sapo_pulador.hpp"

#include "game/enemies/mira.hpp"
#include "game/enemies/sapo_nadador.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Sapo_Pulador> sapo_pulador_def{"Sapo_Pulador", "Inimigo_Pai", [](auto& t) {
                                                         t.sprite("spr_Sapo_Parado");
                                                         campos_inimigo(t);
                                                     }};

namespace {

constexpr double kFriccao = 0.3;
constexpr double kVistaFrente = 200, kVistaAcima = 100;
constexpr double kSalto = 15;

}  // namespace

void Sapo_Pulador::on_create() {
    Inimigo_Pai::on_create();
    friccao = kFriccao;
    image_speed = 0;
}

void Sapo_Pulador::on_step() {
    Movimento_Simples(*this);
    if (removed()) return;
    engine::World& w = world();
    if (w.place_meeting(*this, x, y, Nadando())) {
        mergulhar();
        // mergulhar has destroyed this frog, so the step must end here.
        return;
    }
    if (!Dentro_View(*this) || !no_chao()) return;
    // A single slanted line: from 500, 300 facing right it runs to 700, 200. The cast holds
    // because the query is limited to Jogador.
    auto* j = static_cast<Jogador*>(w.collision_line(x, y, x + lado() * kVistaFrente,
                                                     y - kVistaAcima, engine::type<Jogador>()));
    if (!j) return;
    sprite_index = w.sprite("spr_Sapo_Nadando");
    pulo = 1;
    hs = lado_de(*this, *j) * kSalto;
    vs = -kSalto;
}

// Only the landing of a leap shows it resting again.
void Sapo_Pulador::pousou() {
    if (pulo == 0) return;
    pulo = 0;
    sprite_index = world().sprite("spr_Sapo_Parado");
}

// Looks one pixel down, and platforms that can be passed through count as ground too.
bool Sapo_Pulador::no_chao() const {
    engine::World& w = world();
    return w.place_meeting(*this, x, y + 1, Colisor_Pai()) ||
           w.place_meeting(*this, x, y + 1, Colisor_Atravessavel());
}

void Sapo_Pulador::mergulhar() {
    auto* s = world().create<Sapo_Nadador>(x, y);
    // Copied after creation because the swimmer's on_create sets its own scales.
    s->image_xscale = image_xscale.get();
    s->image_yscale = image_yscale.get();
    destroy();
}

}  // namespace game
