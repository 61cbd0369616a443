/*
 * Runs two kinds of goo ball on the shared motion, chosen by `comportamento`. After each move the
 * step spins the ball, removes it below the room and hands over to rolar() or jorrar(). The hop
 * and life alarms act only on the rolling kind, and its splash comes from on_destroy(), so a path
 * that removes it need only call destroy().
 */
#include "game/enemies/gosma_rolante.hpp"

#include <array>

#include "engine/numbers.hpp"
#include "game/enemies/derrota.hpp"
#include "game/player/familias.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Gosma_Rolante> gosma_rolante_def{
    "Gosma_Rolante", "Inimigo_Pai", [](auto& t) {
        t.sprite("spr_Gosma_Rolante");
        campos_inimigo(t);
        t.field("velocidade", &Gosma_Rolante::velocidade).field("angulo", &Gosma_Rolante::angulo);
    }};

namespace {

constexpr double kPulo = -10;
// Half seconds before the next hop.
constexpr std::array kMeiosSegundos = {2, 3, 4, 5};

}  // namespace

void Gosma_Rolante::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.2;
    set_timer(kTimerVida, 10 * world().room_speed());
}

void Gosma_Rolante::on_alarm(int timer) {
    if (comportamento != 0) return;
    if (timer == kTimerPulo) {
        pulo = 1;
        vs = kPulo;
    } else if (timer == kTimerVida) {
        destroy();
    }
}

void Gosma_Rolante::on_step() {
    Movimento_Simples(*this);
    if (removed()) return;
    // The default speed of 8 turns it 16 degrees a step; a negative speed turns it the other way.
    angulo -= 2 * velocidade;
    if (num::gt(y, world().room_height())) {
        destroy();
        return;
    }
    if (comportamento == 1)
        jorrar();
    else
        rolar();
}

void Gosma_Rolante::rolar() {
    // Set anew each step, so whatever friction took off in Movimento_Simples is given back.
    hs = velocidade;
    if (num::eq(hs, 0)) {
        destroy();
        return;
    }
    // After a hop `pulo` stays 1 until pousou() clears it, which keeps a new wait from starting in
    // mid-hop.
    if (pulo == 0 && alarm[kTimerPulo] == -1) {
        const int meios = kMeiosSegundos[world().random().integer(int(kMeiosSegundos.size()) - 1)];
        set_timer(kTimerPulo, meios * world().room_speed() / 2);
    }
}

void Gosma_Rolante::jorrar() {
    hs = 0;
    if (pulo == 0) {
        pulo = 1;
        // y grows downward, so only a negative `velocidade` throws the drop up.
        vs = velocidade;
    }
    engine::World& w = world();
    if (const engine::ObjectType* criador = tipo_opcional("Criador_Gosma_Rolante");
        criador && w.place_meeting(*this, x, y + 1, *criador)) {
        quieta_ = true;
        destroy();
    } else if (w.place_meeting(*this, x, y + 1, Colisor_Pai()) ||
               w.place_meeting(*this, x, y + 1, Colisor_Atravessavel())) {
        quieta_ = true;
        Derrotar(*this, Copia::Nada);
    }
}

// The rolling ball's removal leaves its splash, whatever removed it.
void Gosma_Rolante::on_destroy() {
    if (comportamento == 0 && !quieta_) Criar_Destruido(*this, Copia::EscalaX);
}

void Gosma_Rolante::pisado(Jogador&) {
    world().audio().play("snd_Stomp");
    if (comportamento == 0)
        destroy();
    else
        Derrotar(*this, Copia::Cor);
}

void Gosma_Rolante::on_draw(engine::Canvas& canvas) {
    canvas.sprite(sprite_index, int(image_index), x, y, image_xscale, image_yscale, angulo,
                  image_blend, 1);
}

}  // namespace game
