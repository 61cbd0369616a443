/*
 * Carries a shot sideways one pixel at a time until something blocks it, leaving a puff of black
 * smoke at each step's end. Players are handled apart, through the contact registered with the
 * type, so hitting one does not affect the flight.
 */
#include "game/bosses/projetil_chefao_2.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "game/objects/efeitos.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Projetil_Chefao_2> projetil_chefao_2_def{
    "Projetil_Chefao_2", "", [](auto& t) {
        t.sprite("spr_Projetil_Chefao_2")
            .field("hs", &Projetil_Chefao_2::hs)
            .field("vs", &Projetil_Chefao_2::vs)
            .field("friccao", &Projetil_Chefao_2::friccao)
            .contact("Jogador", &Projetil_Chefao_2::tocar_jogador);
    }};

namespace {

constexpr double kEscala = 2;
constexpr int kParticulas = 18;

engine::ParticleType fumaca() {
    engine::ParticleType t;
    t.shape = engine::ParticleShape::Disk;
    t.size = {0.1, 0.2, 0};
    t.colors = {engine::kBlack};
    t.alphas = {1, 0};
    t.life_min = 5;
    t.life_max = 10;
    return t;
}

// Tests only a sideways move, at the current height, and either kind of collider is enough to
// block.
bool bloqueado(engine::Instance& i, double x) {
    engine::World& w = i.world();
    return w.place_meeting(i, x, i.y, Colisor_Pai()) ||
           w.place_meeting(i, x, i.y, Colisor_Atravessavel());
}

}  // namespace

void Projetil_Chefao_2::on_create() {
    image_xscale = kEscala;
    image_yscale = kEscala;
    // The shot is created at rest, so whoever fires it must set hs after creating it.
    hs = 0;
    vs = 0;
    friccao = 0;
}

void Projetil_Chefao_2::on_step() {
    // Checking every pixel keeps a fast shot from skipping over a thin wall: an hs of -12 gives 12
    // moves of -1. Speeds that round to 0 give no move.
    const int passos = int(num::round_half_away(std::fabs(hs)));
    const int s = num::sign(hs);
    for (int i = 0; i < passos; ++i) {
        if (bloqueado(*this, x + s)) {
            // Returning at once leaves the shot in the last free position and skips the smoke.
            destroy();
            return;
        }
        x += s;
    }
    engine::World& w = world();
    // Emitted after the move, over the shot's new box; each particle lives 5 to 10 frames, so
    // successive puffs overlap into a short trail.
    explodir_efeito(w, tipo_efeito(w, "fumaca_projetil_chefao_2", fumaca), caixa_de(*this),
                    kParticulas);
}

// The shot flies on through the player it hurts.
void Projetil_Chefao_2::tocar_jogador(Jogador& j) {
    Jogador_Atingido(j, *this);
}

}  // namespace game
