/*
 * Provides the default stomp and the motion enemies share. Movimento_Simples walks the rounded
 * speed one pixel at a time, asking bateu_de_lado() and pousou() what a block means, then updates
 * the speeds for the next step. The hooks may remove the enemy, so removal is tested after each
 * stage.
 */
#include "game/enemies/inimigo_pai.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/derrota.hpp"
#include "game/player/familias.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Inimigo_Pai> inimigo_pai_def{"Inimigo_Pai", "",
                                                   [](auto& t) { campos_inimigo(t); }};

void Inimigo_Pai::pisado(Jogador&) {
    world().audio().play("snd_Stomp");
    Derrotar(*this, regra() == RegraContato::Pisavel ? Copia::Cor : Copia::Nada);
}

bool chao_em(engine::World& w, double x, double y, bool plataformas) {
    return w.collision_point(x, y, Colisor_Pai()) ||
           (plataformas && w.collision_point(x, y, Colisor_Atravessavel()));
}

namespace {

bool bloqueado(Inimigo_Pai& e, double x, double y, bool plataformas) {
    engine::World& w = e.world();
    return w.place_meeting(e, x, y, Colisor_Pai()) ||
           (plataformas && w.place_meeting(e, x, y, Colisor_Atravessavel()));
}

int passos(double v) {
    // A speed of 0.4 gives no step; 0.5 and -0.5 give one.
    return int(num::round_half_away(std::fabs(v)));
}

void horizontal(Inimigo_Pai& e, bool plataformas) {
    const int n = passos(e.hs);
    for (int i = 0; i < n && !e.removed(); ++i) {
        // The sign is read again for every pixel: at `hs` 8 with a wall 3 pixels off, it goes 3
        // right, spends one turn reversing and goes 4 back.
        const int s = num::sign(e.hs);
        if (s == 0) return;
        if (!bloqueado(e, e.x + s, e.y, plataformas)) {
            e.x += s;
        } else {
            e.hs = -e.hs;
            e.bateu_de_lado();
        }
    }
}

void vertical(Inimigo_Pai& e, bool plataformas, bool quicar) {
    const int n = passos(e.vs);
    for (int i = 0; i < n && !e.removed(); ++i) {
        const int s = num::sign(e.vs);
        if (s == 0) return;
        if (!bloqueado(e, e.x, e.y + s, plataformas)) {
            e.y += s;
        } else {
            // Set before pousou(), so an override has the last word; a ceiling calls it as a floor
            // does.
            e.vs = quicar ? -e.vs : 0;
            e.pousou();
        }
    }
}

}  // namespace

void Movimento_Simples(Inimigo_Pai& e, const Opcoes_Movimento& o) {
    if (o.andar_de_lado) horizontal(e, o.plataformas_bloqueiam && o.plataformas_de_lado);
    if (e.removed()) return;
    vertical(e, o.plataformas_bloqueiam, o.quicar_vertical);
    if (e.removed()) return;
    if (num::lt(e.vs, o.queda_maxima)) e.vs += o.gravidade;
    // Friction stops at zero instead of reversing: 0.2 less 0.3 becomes 0.
    if (num::gt(e.hs, 0))
        e.hs = std::max(0.0, e.hs - e.friccao);
    else if (num::lt(e.hs, 0))
        e.hs = std::min(0.0, e.hs + e.friccao);
}

}  // namespace game
