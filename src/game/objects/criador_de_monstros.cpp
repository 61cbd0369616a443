/*
 * Creates a creature of a named type at its own position on a repeating timer. The timer starts at
 * creation, starts afresh at room start and is set again after each spawn.
 */
#include "game/objects/criador_de_monstros.hpp"

#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Criador_De_Monstros> criador_de_monstros_def{
    "Criador_De_Monstros", "", [](auto& t) {
        t.sprite("spr_Criador_De_Monstros")
            .field("tempo", &Criador_De_Monstros::tempo)
            .field("monstro", &Criador_De_Monstros::monstro);
    }};

namespace {

constexpr int kTimerCriar = 0;

}  // namespace

void Criador_De_Monstros::on_create() {
    set_timer(kTimerCriar, tempo * world().room_speed());
}

// A room may have given it its own interval since its creation.
void Criador_De_Monstros::on_room_start() {
    set_timer(kTimerCriar, tempo * world().room_speed());
}

void Criador_De_Monstros::on_alarm(int timer) {
    if (timer != kTimerCriar) return;
    // The name is looked up at each spawn; one that matches no type creates nothing, and the clock
    // keeps going.
    if (const engine::ObjectType* tipo = engine::types().find(monstro)) world().create(*tipo, x, y);
    set_timer(kTimerCriar, tempo * world().room_speed());
}

}  // namespace game
