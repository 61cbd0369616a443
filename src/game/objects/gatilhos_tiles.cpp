/*
 * Shows or hides the tile layer at depth -2; a room without one is left unchanged.
 */
#include "game/objects/gatilhos_tiles.hpp"

#include "engine/world.hpp"

namespace game {

void mostrar_tiles_da_frente(engine::World& w, bool mostrar) {
    if (engine::TileLayer* camada = w.tile_layer_at_depth(kProfundidadeTilesFrente))
        camada->visible = mostrar;
}

}  // namespace game
