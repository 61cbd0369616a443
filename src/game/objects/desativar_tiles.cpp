/*
 * Asks for the front tiles to be hidden when a player touches this undrawn area, which stays in
 * place and so can ask again on later contacts.
 */
#include "engine/world.hpp"
#include "game/objects/gatilhos_tiles.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace {

// Not drawn: only its box matters.
struct Desativar_Tiles : engine::Instance {
    void on_draw(engine::Canvas&) override {}
    void tocar_jogador(Jogador&) { mostrar_tiles_da_frente(world(), false); }
};

const engine::TypeDef<Desativar_Tiles> desativar_tiles_def{
    "Desativar_Tiles", "", [](auto& t) {
        t.sprite("spr_Desativar_Tiles").contact("Jogador", &Desativar_Tiles::tocar_jogador);
    }};

}  // namespace

}  // namespace game
