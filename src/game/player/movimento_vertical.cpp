#include <cmath>

#include "engine/numbers.hpp"
#include "game/player/bordas.hpp"
#include "game/player/familias.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

namespace {

void abrir_janela(Criatura& c) {
    c.set_timer(kTimerAtravessar, 1);
}

void fechar_janela(Criatura& c) {
    c.alarm[kTimerAtravessar] = -1;
}

bool fim_de_mergulho(const Criatura& c) {
    return c.power_up == 0 && c.pulo == 2;
}

// Moving up into a platform, or standing inside one, keeps it from holding the creature.
void abrir_janela_se_dentro(Criatura& c) {
    engine::World& w = c.world();
    const Bordas b = bordas(c);
    if (w.place_meeting(c, c.x, c.y, Colisor_Atravessavel()) ||
        pixels(w, b.esquerda, b.topo - 1, b.direita, b.topo - 1, Colisor_Atravessavel()))
        abrir_janela(c);
}

void fechar_janela_se_acima(Criatura& c) {
    const Bordas b = bordas(c);
    if (pixels(c.world(), b.esquerda, b.base + 1, b.direita, b.base + 1, Colisor_Atravessavel()))
        fechar_janela(c);
}

void parar_no_solido(Criatura& c) {
    // Only a landing ends a jump; a bump of the head does not.
    if (c.pulo > 0 && c.world().place_meeting(c, c.x, c.y + 1, Colisor_Pai())) {
        if (fim_de_mergulho(c)) {
            c.poeira_de_mergulho();
            c.world().audio().play("snd_Stomp");
        }
        c.pulo = 0;
    }
    c.vs = 0;
}

void parar_na_plataforma(Criatura& c) {
    if (c.pulo > 0) {
        if (fim_de_mergulho(c)) c.poeira_de_mergulho();
        c.pulo = 0;
    }
    c.vs = 0;
}

void passo_vertical(Criatura& c) {
    c.Interracoes_Vertical();
    if (c.removed()) return;
    engine::World& w = c.world();
    const int s = num::sign(c.vs);
    abrir_janela_se_dentro(c);
    if (w.place_meeting(c, c.x, c.y + s, Colisor_Pai())) {
        parar_no_solido(c);
    } else if (w.place_meeting(c, c.x, c.y + s, Colisor_Atravessavel()) && !janela_aberta(c)) {
        parar_na_plataforma(c);
    } else {
        c.y += s;
        fechar_janela_se_acima(c);
    }
}

void aplicar_gravidade(Criatura& c) {
    if (c.escalando) return;
    // Upward speed is not limited; a fall is, less in water.
    const double limite = c.nadando ? 10 : 50;
    if (num::lt(c.vs, limite))
        c.vs += c.aceleracao_gravidade;
    else
        c.vs = limite;
}

}  // namespace

void Movimento_Vertical(Criatura& c) {
    // The nearest whole number; an exact half moves the extra pixel.
    const int passes = int(std::floor(std::fabs(c.vs) + 0.5 + num::kTolerance));
    for (int i = 0; i < passes && !c.removed(); ++i) passo_vertical(c);
    if (c.removed()) return;
    aplicar_gravidade(c);
    // Walking off an edge counts as being in the air once the fall is faster than 2.
    if (num::gt(c.vs, 2) && c.pulo == 0) c.pulo = 1;
}

}  // namespace game
