#include "game/bosses/chefao2_destruido.hpp"

#include "engine/world.hpp"
#include "game/objects/blocker_azul.hpp"

namespace game {

const engine::TypeDef<Chefao2_Destruido> chefao2_destruido_def{
    "Chefao2_Destruido", "", [](auto& t) {
        t.sprite("spr_Chefao_2");
        campos_chefe_destruido(t);
        t.field("blocker", &Chefao2_Destruido::blocker);
    }};

namespace {

using namespace TimerChefao2Destruido;

constexpr double kSegundosDegrau = 0.5;
constexpr double kMeiaAltura = 0.5;

}  // namespace

void Chefao2_Destruido::on_create() {
    Chefe_Destruido::on_create();
    set_timer(Degrau, kSegundosDegrau * world().room_speed());
    blocker = 0;
}

void Chefao2_Destruido::on_alarm(int timer) {
    if (timer == Degrau)
        pousar_degrau();
    else
        Chefe_Destruido::on_alarm(timer);
}

void Chefao2_Destruido::pousar_degrau() {
    if (blocker >= kTotalDegraus) return;
    engine::World& w = world();
    const Lugar_Degrau& d = kDegraus[blocker];
    auto* b = w.create<Blocker_Azul>(d.x, d.y);
    b->image_yscale = kMeiaAltura;
    w.audio().play("snd_Parede_Metal");
    blocker += 1;
    if (blocker < kTotalDegraus) set_timer(Degrau, kSegundosDegrau * w.room_speed());
}

}  // namespace game
