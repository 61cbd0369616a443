#include "game/enemies/projetil_aranha.hpp"

#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/mira.hpp"
#include "game/enemies/rastro.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Projetil_Aranha> projetil_aranha_def{
    "Projetil_Aranha", "", [](auto& t) {
        t.sprite("spr_Projetil_Aranha")
            .field("alvo", &Projetil_Aranha::alvo)
            .contact("Jogador", &Projetil_Aranha::tocar_jogador);
    }};

namespace {

constexpr double kVelocidade = 7;
constexpr int kTimerVida = 0, kTimerMirar = 1;
constexpr int kSegundosVida = 7;

}  // namespace

void Projetil_Aranha::on_create() {
    set_timer(kTimerVida, kSegundosVida * world().room_speed());
}

void Projetil_Aranha::on_alarm(int timer) {
    if (timer == kTimerVida) destroy();
}

// Without its player it flies on along its last course.
void Projetil_Aranha::on_step() {
    engine::Instance* a = world().get(alvo.id);
    if (!a) return;
    deixar_rastro(*this, engine::kWhite);
    if (correndo(*this, kTimerMirar)) {
        set_speed(kVelocidade);
        return;
    }
    set_timer(kTimerMirar, world().room_speed() / 2.0);
    mover_para(*this, *a, kVelocidade);
}

// A star-powered or held player brushes it off; an invisible one is not touched at all.
void Projetil_Aranha::tocar_jogador(Jogador& j) {
    if (!j.visible || removed()) return;
    if (invencivel(j))
        quicar(j);
    else
        Jogador_Atingido(j, *this);
    destroy();
}

}  // namespace game
