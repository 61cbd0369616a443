/*
 * Flies a shot whose course is set once by an alarm, then left alone. on_step lays the trail and
 * destroys the shot outside the view or close to a solid; the life timer and contact with a
 * visible player end it too.
 */
#include "game/enemies/projetil.hpp"

#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/mira.hpp"
#include "game/enemies/rastro.hpp"
#include "game/player/dano.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Projetil> projetil_def{"Projetil", "", [](auto& t) {
                                                 t.sprite("spr_Projetil")
                                                     .field("alvo", &Projetil::alvo)
                                                     .field("comportamento",
                                                            &Projetil::comportamento)
                                                     .contact("Jogador", &Projetil::tocar_jogador);
                                             }};

namespace {

constexpr double kVelocidade = 14;
constexpr int kTimerMirar = 0, kTimerVida = 1;
constexpr int kSegundosVida = 10;

}  // namespace

void Projetil::on_create() {
    world().audio().play("snd_Tiro_Abelha");
    // The target is read in the alarm rather than here, so an alvo filled in after on_create still
    // counts.
    set_timer(kTimerMirar, 1);
    set_timer(kTimerVida, kSegundosVida * world().room_speed());
}

void Projetil::on_alarm(int timer) {
    if (timer == kTimerVida) {
        destroy();
        return;
    }
    // With a non-zero comportamento the shot is not aimed and keeps whatever speed it was given.
    if (timer != kTimerMirar || comportamento != 0) return;
    if (engine::Instance* a = world().get(alvo.id)) mover_para(*this, *a, kVelocidade);
}

void Projetil::on_step() {
    deixar_rastro(*this, engine::kBlack);
    // The box grows by the speed on all four sides: at 14, a solid within 14 pixels ends the shot
    // before it can fly into it.
    const double v = speed();
    const engine::Box b = bbox();
    if (!Dentro_View(*this) ||
        world().collision_rect(b.left - v, b.top - v, b.right + v, b.bottom + v, Colisor_Pai()))
        destroy();
}

void Projetil::tocar_jogador(Jogador& j) {
    // A shot already destroyed must not hit as well, and an invisible player does not use it up.
    if (!j.visible || removed()) return;
    if (invencivel(j))
        quicar(j);
    else
        Jogador_Atingido(j, *this);
    destroy();
}

}  // namespace game
