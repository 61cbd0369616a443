#include "game/objects/pulador.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Pulador> pulador_def{
    "Pulador", "",
    [](auto& t) { t.sprite("spr_Pulador").contact("Jogador", &Pulador::tocar_jogador); }};

namespace {

constexpr int kTimerSoltar = 0;
constexpr double kQuedaMinima = 2, kArremesso = -30;

}  // namespace

void Pulador::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Pulador::on_alarm(int timer) {
    if (timer == kTimerSoltar) image_index = 0;
}

// Only a fall onto it throws: a player walking on or rising through it is let be.
void Pulador::tocar_jogador(Jogador& j) {
    if (!num::gt(j.vs, kQuedaMinima) || !num::eq(image_index, 0)) return;
    set_timer(kTimerSoltar, world().room_speed() / 4.0);
    image_index = 1;
    j.vs = kArremesso;
    world().audio().play("snd_Pulador");
}

}  // namespace game
