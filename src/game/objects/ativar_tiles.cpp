/*
 * An invisible trigger: contact with a player calls mostrar_tiles_da_frente with true. It keeps no
 * state and does not remove itself, so a later contact repeats the call.
 */
#include "engine/world.hpp"
#include "game/objects/gatilhos_tiles.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace {

// Not drawn: only its box matters.
struct Ativar_Tiles : engine::Instance {
    void on_draw(engine::Canvas&) override {}
    void tocar_jogador(Jogador&) { mostrar_tiles_da_frente(world(), true); }
};

const engine::TypeDef<Ativar_Tiles> ativar_tiles_def{
    "Ativar_Tiles", "",
    [](auto& t) { t.sprite("spr_Ativar_Tiles").contact("Jogador", &Ativar_Tiles::tocar_jogador); }};

}  // namespace

}  // namespace game
