#include "game/objects/caixa_subidora.hpp"

#include <cmath>
#include <vector>

#include "engine/numbers.hpp"
#include "engine/timeline.hpp"
#include "engine/world.hpp"
#include "game/objects/cavaleiros.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Caixa_Subidora> caixa_subidora_def{
    "Caixa_Subidora", "Colisor_Pai", [](auto& t) {
        t.sprite("spr_Caixa_Subidora")
            .field("ativado", &Caixa_Subidora::ativado)
            .field("hs", &Caixa_Subidora::hs)
            .field("vs", &Caixa_Subidora::vs);
    }};

namespace {

// One leg of a route: the speeds both set at once, the one not named stopped.
engine::TimelineDef::Action perna(double hs, double vs) {
    return [hs, vs](engine::Instance& i) {
        if (auto* caixa = dynamic_cast<Caixa_Subidora*>(&i)) {
            caixa->hs = hs;
            caixa->vs = vs;
        }
    };
}

// Up, left, up, right, up, left, up at 3 px a frame, then it stops: it zigzags up beside the
// high wall it stands by.
constexpr double kRota = 3;
constexpr int kSubida = 45, kLado = 30;

struct Perna {
    int quadros;
    double hs, vs;
};

constexpr Perna kRotaMushroom2[] = {
    {kSubida, 0, -kRota}, {kLado, -kRota, 0}, {kSubida, 0, -kRota}, {kLado, kRota, 0},
    {kSubida, 0, -kRota}, {kLado, -kRota, 0}, {kSubida, 0, -kRota},
};

const engine::TimelineDecl tl_caixa_subidora_mushroom2{"tl_Caixa_Subidora_Mushroom2",
                                                       [](engine::TimelineDef& t) {
                                                           int quadro = 0;
                                                           for (const Perna& p : kRotaMushroom2) {
                                                               t.at(quadro, perna(p.hs, p.vs));
                                                               quadro += p.quadros;
                                                           }
                                                           t.at(quadro, perna(0, 0));
                                                       }};

// The players at its sides or on it: their box one pixel wider and one pixel lower touches it.
std::vector<Jogador*> encostados(const engine::Instance& caixa) {
    std::vector<Jogador*> out;
    const engine::Box c = caixa.bbox();
    for (Jogador* j : caixa.world().all_of<Jogador>()) {
        const engine::Box b = j->bbox();
        if (engine::Box{b.left - 1, b.top, b.right + 1, b.bottom + 1}.overlaps(c)) out.push_back(j);
    }
    return out;
}

int passos(double v) {
    return int(std::lround(std::fabs(v)));
}

}  // namespace

void Caixa_Subidora::on_create() {
    ativado = 0;
    hs = vs = 0;
}

bool Caixa_Subidora::pisada() const {
    const engine::Box b = bbox();
    for (Jogador* j : world().all_of<Jogador>())
        if (j->bbox().overlaps({b.left, b.top - 1, b.right, b.top})) return true;
    return false;
}

void Caixa_Subidora::on_step() {
    for (int i = passos(hs); i > 0 && !num::eq(hs, 0); --i)
        passo_horizontal(num::gt(hs, 0) ? 1 : -1);
    for (int i = passos(vs); i > 0 && !num::eq(vs, 0); --i) passo_vertical(num::gt(vs, 0) ? 1 : -1);
    if (!ativado && timeline.timeline && pisada()) {
        ativado = 1;
        engine::timeline_start(*this, *timeline.timeline);
    }
}

// A player who cannot follow is crushed only when the box has moved into it; one left behind
// at the side the box moves away from just stays.
void Caixa_Subidora::passo_horizontal(int sentido) {
    const std::vector<Jogador*> levados = encostados(*this);
    x += sentido;
    for (Jogador* j : levados)
        if (!levar(*j, sentido, 0) && world().overlapping(*this, *j)) Morrer(*j);
}

void Caixa_Subidora::passo_vertical(int sentido) {
    const std::vector<Jogador*> cavaleiros = cavaleiros_de(*this);
    y += sentido;
    for (Jogador* j : cavaleiros)
        if (!levar(*j, 0, sentido) && world().overlapping(*this, *j)) Morrer(*j);
}

}  // namespace game
