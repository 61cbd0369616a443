/*
 * Moves a solid ride to the right in single pixels and takes along whoever stands on it. on_step
 * makes as many passes as hs rounds to, then brakes, then accelerates, so a new speed shows in the
 * next step. Within a pass, riders are recorded before the move and neighbours looked up after it.
 * ativado is the link between the last two stages: braking clears it and a player above sets it.
 */
#include "game/objects/bloco_gelo_path.hpp"

#include <cmath>
#include <vector>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/objects/bloco_gelo.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/player/bordas.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Bloco_Gelo_Path> bloco_gelo_path_def{
    "Bloco_Gelo_Path", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Bloco_Gelo_Path")
            .field("hs", &Bloco_Gelo_Path::hs)
            .field("velocidade", &Bloco_Gelo_Path::velocidade)
            .field("ativado", &Bloco_Gelo_Path::ativado);
    }};

namespace {

constexpr int kTimerCheckpoint = 1;
constexpr double kFreio = 0.2, kAceleracao = 0.5, kFaixaAcima = 10;

// Standing on the ride: the line one pixel below the bottom edge touches it.
bool em_cima(const engine::Instance& i, const engine::Box& ride) {
    const engine::Box b = i.bbox();
    const engine::Box linha{b.left, b.bottom, b.right, b.bottom + 1};
    return linha.overlaps(ride);
}

// Widened by a pixel on both sides, so a body that merely touches the ride's edge counts as
// overlapping.
bool ao_lado(const engine::Instance& i, const engine::Box& ride) {
    engine::Box b = i.bbox();
    b.left -= 1;
    b.right += 1;
    return b.overlaps(ride);
}

// A falling ice block resting on the ride: its bottom strip of 3 px touches it.
bool apoiado(const engine::Instance& i, const engine::Box& ride) {
    const engine::Box b = i.bbox();
    const engine::Box faixa{b.left, b.bottom - 1, b.right, b.bottom + 3};
    return faixa.overlaps(ride);
}

// A blocked enemy is left where it is; unlike a player, it is not killed for being stuck.
bool levar_inimigo(Inimigo_Pai& e, int dx) {
    if (e.world().place_meeting(e, e.x + dx, e.y, Colisor_Pai())) return false;
    e.x += dx;
    return true;
}

}  // namespace

void Bloco_Gelo_Path::on_create() {
    image_speed = 0.2;
    hs = 0;
    ativado = 0;
}

// Started by a level's own statements: a ride that exists only for a level resumed from its
// checkpoint.
void Bloco_Gelo_Path::on_alarm(int timer) {
    if (timer != kTimerCheckpoint) return;
    engine::Instance* checkpoint = primeiro(world(), "Checkpoint");
    // A level without a checkpoint is treated like one whose checkpoint has not been activated:
    // the ride goes.
    if (!checkpoint || !num::truthy(ler_campo(*checkpoint, "ativado"))) destroy();
}

void Bloco_Gelo_Path::on_step() {
    // Halves round away from zero: an hs of 0.4 makes no pass and 0.5 makes one, so the ride
    // stands still at the very lowest speeds.
    const int passos = int(num::round_half_away(std::fabs(hs)));
    for (int i = 0; i < passos && !removed(); ++i) passo();
    if (removed()) return;
    frear_sem_ninguem();
    acelerar();
}

void Bloco_Gelo_Path::passo() {
    engine::World& w = world();
    // The box is kept from before the move, since riders are recognised by the line just under
    // their feet touching it.
    const engine::Box antes = bbox();
    std::vector<Jogador*> jogadores;
    for (Jogador* j : w.all_of<Jogador>())
        if (em_cima(*j, antes)) jogadores.push_back(j);
    std::vector<Inimigo_Pai*> inimigos;
    for (Inimigo_Pai* e : w.all_of<Inimigo_Pai>())
        if (Dentro_View(*e) && em_cima(*e, antes)) inimigos.push_back(e);
    for (Bloco_Gelo* g : w.all_of<Bloco_Gelo>())
        if (apoiado(*g, antes)) g->destroy();

    if (w.place_meeting(*this, x + 1, y, Colisor_Pai())) {
        hs = 0;
    } else {
        x += 1;
    }
    // A rider that cannot be carried dies only if the ride would also overlap it one pixel to the
    // left. One standing clear on top just stays behind.
    for (Jogador* j : jogadores)
        if (!j->removed() && !levar(*j, 1, 0) && w.place_meeting(*j, j->x - 1, j->y, *this))
            Morrer(*j);
    for (Inimigo_Pai* e : inimigos)
        if (!e->removed()) levar_inimigo(*e, 1);

    // The lookup is repeated with the new box because the move may have brought the ride up
    // against others. Here a failed levar is enough to kill.
    const engine::Box agora = bbox();
    for (Jogador* j : w.all_of<Jogador>())
        if (ao_lado(*j, agora) && !levar(*j, 1, 0)) Morrer(*j);
    for (Bloco_Gelo* g : w.all_of<Bloco_Gelo>())
        if (ao_lado(*g, agora)) g->destroy();
}

void Bloco_Gelo_Path::frear_sem_ninguem() {
    const Bordas b = bordas(*this);
    if (pixels(world(), b.esquerda, b.topo - 1, b.direita, b.topo - 1, engine::type<Jogador>()))
        return;
    if (num::ne(hs, 0)) {
        // At 0.2 per step a ride at 6 needs about 30 steps to stop. The comparison ends at exactly
        // 0, so hs does not drop below it.
        hs = num::gt(hs, kFreio) ? hs - kFreio : 0;
        ativado = 0;
    }
}

void Bloco_Gelo_Path::acelerar() {
    if (!ativado) {
        const Bordas b = bordas(*this);
        // Reaches 10 px above the top, where braking looks at one row only. A player hopping
        // within that range costs 0.2 and gains 0.5 in the same step, so the ride still speeds up.
        if (pixels(world(), b.esquerda, b.topo - kFaixaAcima, b.direita, b.topo - 1,
                   engine::type<Jogador>()))
            ativado = 1;
    }
    if (!ativado) return;
    // From 0, a velocidade of 6 is reached in 12 steps, and min holds it there.
    hs = std::min(velocidade, hs + kAceleracao);
    if (!Dentro_View(*this)) ativado = 0;
}

}  // namespace game
