/*
 * Patrols by setting hs, which Movimento_Simples turns into movement, and breaks off to shoot.
 * Each step moves, then tries to sting, then patrols unless the hover alarm is running. picar
 * starts two alarms together: one holds the patrol back, the other spaces out the shots.
 */
#include "game/enemies/abelha.hpp"

#include "game/enemies/mira.hpp"
#include "game/enemies/projetil.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Abelha> abelha_def{"Abelha", "Inimigo_Pai", [](auto& t) {
                                             t.sprite("spr_Abelha");
                                             campos_inimigo(t);
                                             t.field("inicialX", &Abelha::inicialX);
                                         }};

namespace {

constexpr double kVelocidade = 6;
constexpr double kPatrulha = 200;
constexpr double kMiraLados = 500, kMiraAbaixo = 400;
constexpr int kTimerPairar = 1, kTimerRecarga = 2;
constexpr int kSegundosRecarga = 3;

}  // namespace

void Abelha::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    inicialX = x;
    hs = kVelocidade;
}

void Abelha::on_step() {
    Movimento_Simples(*this, {.gravidade = 0});
    // The movement can remove the bee, and a removed one must not shoot.
    if (removed()) return;
    if (Dentro_View(*this)) picar();
    if (!correndo(*this, kTimerPairar)) patrulhar();
}

void Abelha::picar() {
    if (correndo(*this, kTimerPairar) || correndo(*this, kTimerRecarga)) return;
    engine::World& w = world();
    // The sight box starts at the bee's own y, so a player wholly above it is not seen.
    auto* j = static_cast<Jogador*>(w.collision_rect(x - kMiraLados, y, x + kMiraLados,
                                                     y + kMiraAbaixo, engine::type<Jogador>()));
    if (!j) return;
    olhar_para(lado_de(*this, *j));
    set_timer(kTimerPairar, w.room_speed());
    set_timer(kTimerRecarga, kSegundosRecarga * w.room_speed());
    hs = 0;
    auto* p = w.create<Projetil>(x, y);
    p->alvo.id = j->id();
    p->comportamento = 0;
}

void Abelha::patrulhar() {
    // Between the limits hs stays as it is: placed at 1000, the bee turns right at 800 and left at
    // 1200.
    if (x <= inicialX - kPatrulha) {
        hs = kVelocidade;
        olhar_para(1);
    } else if (x >= inicialX + kPatrulha) {
        hs = -kVelocidade;
        olhar_para(-1);
    }
}

void Abelha::on_alarm(int timer) {
    // hs is 0 after the hover and has no sign left to go by, so lado() gives the heading.
    if (timer == kTimerPairar) hs = lado() * kVelocidade;
}

}  // namespace game
