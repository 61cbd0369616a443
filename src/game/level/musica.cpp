/*
 * Watches a vertical line at this object's x, as tall as the view; the first player found on it
 * starts the stored track.
 */
#include "game/level/musica.hpp"

#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/musica_fase.hpp"

namespace game {

namespace {
const engine::TypeDef<Musica> musica_def{"Musica", ""};
}

void Musica::on_step() {
    // While that track plays the line does nothing, so later crossings don't gather the players
    // again.
    if (musica_tocando(world(), "mus_Fase_Final_Green")) return;
    const engine::Rect& v = world().view().area;
    engine::Instance* primeiro =
        world().collision_line(x, v.top(), x, v.bottom(), engine::type<Jogador>());
    if (!primeiro) return;
    world().audio().music_play(estado(world()).musica, false);
    for (Jogador* j : jogadores(world()))
        if (j != primeiro) j->x = primeiro->x.get();
}

}  // namespace game
