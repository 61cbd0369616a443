#include <cmath>

#include "engine/numbers.hpp"
#include "game/player/familias.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

namespace {

bool solido_em(Criatura& c, double x, double y) {
    return c.world().place_meeting(c, x, y, Colisor_Pai());
}

// A step of up to max_slp pixels is climbed; returns false against a wall.
bool subir(Criatura& c, int s) {
    for (int a = 1; a <= int(c.max_slp); ++a) {
        if (solido_em(c, c.x + s, c.y - a)) continue;
        if (!c.abaixado) c.angulo_morro = 45 * c.facing();
        c.x += s;
        c.y -= a;
        return true;
    }
    return false;
}

// Every drop from max_slp down to 1 is tried from where the last one left the creature, so
// one pixel across may take more than one drop on uneven ground.
bool descer(Criatura& c, int s) {
    bool moved = false;
    for (int a = int(c.max_slp); a >= 1; --a) {
        if (solido_em(c, c.x + s, c.y + a) || !solido_em(c, c.x + s, c.y + a + 1)) continue;
        if (!c.abaixado) c.angulo_morro = -45 * c.facing();
        c.x += s;
        c.y += a;
        c.descendo = 1;
        moved = true;
    }
    return moved;
}

void passo_horizontal(Criatura& c) {
    c.Interacoes_Horizontal();
    if (c.removed()) return;
    const int s = num::sign(c.hs);
    bool moved;
    if (solido_em(c, c.x + s, c.y)) {
        moved = subir(c, s);
        if (!moved) c.hs = 0;
    } else {
        moved = descer(c, s);
    }
    if (!moved) {
        c.angulo_morro = 0;
        c.x += num::sign(c.hs);
    }
}

// Tests of the creature's shape placed around its final position; -45 means the ground falls
// away to the right, 45 to the left. Only for a creature with ground right under it: one that
// hovers a pixel above flat ground would pass both tests and land tilted.
void conferir_morro(Criatura& c) {
    if (solido_em(c, c.x, c.y + 1)) {
        if (!solido_em(c, c.x + 1, c.y + 1) && solido_em(c, c.x + 1, c.y + 2)) c.angulo_morro = -45;
        if (!solido_em(c, c.x - 2, c.y + 1) && solido_em(c, c.x - 1, c.y + 2)) c.angulo_morro = 45;
    }
    if (num::ne(c.angulo_morro, 0)) c.descendo = 1;
}

void escorregar_no_morro(Criatura& c) {
    if (!(c.mostra_animacao(c.sprite_abaixado) || c.mostra_animacao(c.sprite_escorregando)) ||
        !c.descendo)
        return;
    engine::Audio& audio = c.world().audio();
    if (!audio.is_playing("snd_Escorregando_Chao")) audio.play("snd_Escorregando_Chao");
    if (num::eq(c.angulo_morro, 45)) {
        c.sprite_index = c.sprite_escorregando;
        c.hs -= 3;
    } else if (num::eq(c.angulo_morro, -45)) {
        c.sprite_index = c.sprite_escorregando;
        c.hs += 3;
    }
}

void aplicar_friccao(Criatura& c) {
    if (num::lt(c.hs, 0))
        c.hs = std::min(c.hs + c.friccao, 0.0);
    else if (num::gt(c.hs, 0))
        c.hs = std::max(c.hs - c.friccao, 0.0);
}

}  // namespace

void Movimento_Horizontal(Criatura& c) {
    c.descendo = 0;
    // A speed of 0.6 still moves one whole pixel: the count is the next whole number up.
    const int passes = int(std::ceil(std::fabs(c.hs) - num::kTolerance));
    for (int i = 0; i < passes && !c.removed(); ++i) passo_horizontal(c);
    if (c.removed()) return;
    conferir_morro(c);
    escorregar_no_morro(c);
    aplicar_friccao(c);
}

}  // namespace game
