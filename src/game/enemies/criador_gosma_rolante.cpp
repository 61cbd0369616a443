/*
 * Lets out goo balls on an alarm that renews itself, handing each the pipe's velocidade and
 * comportamento. The first alarm comes after one second whatever tempo says.
 */
#include "game/enemies/criador_gosma_rolante.hpp"

#include "game/enemies/gosma_rolante.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Criador_Gosma_Rolante> criador_gosma_rolante_def{
    "Criador_Gosma_Rolante", "", [](auto& t) {
        t.sprite("spr_Criador_Gosma_Rolante")
            .field("tempo", &Criador_Gosma_Rolante::tempo)
            .field("velocidade", &Criador_Gosma_Rolante::velocidade)
            .field("comportamento", &Criador_Gosma_Rolante::comportamento);
    }};

namespace {

constexpr int kTimerCriar = 0;

}  // namespace

void Criador_Gosma_Rolante::on_create() {
    set_timer(kTimerCriar, world().room_speed());
}

void Criador_Gosma_Rolante::on_alarm(int timer) {
    if (timer != kTimerCriar) return;
    engine::World& w = world();
    if (Dentro_View(*this)) {
        // A sound still playing is not started again, so pipes that fire close together do not
        // pile it up.
        if (!w.audio().is_playing("snd_Criador_Gosma_Rolante"))
            w.audio().play("snd_Criador_Gosma_Rolante");
        // The ball is placed by its origin: with origin_y 16 and a box top at 200, it starts at
        // 183, a pixel clear.
        const double meia_bola = w.sprites().get(w.sprite("spr_Gosma_Rolante")).origin_y + 1;
        const engine::Box b = bbox();
        const double gy = image_yscale < 0 ? b.bottom + meia_bola : b.top - meia_bola;
        auto* g = w.create<Gosma_Rolante>(x, gy);
        g->velocidade = velocidade;
        g->comportamento = comportamento;
    }
    set_timer(kTimerCriar, tempo * w.room_speed());
}

}  // namespace game
