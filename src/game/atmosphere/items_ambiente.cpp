/*
 * Three decoration types differ only in their sprite and share one creation step, which freezes
 * them on a random picture.
 */
#include "game/atmosphere/items_ambiente.hpp"

#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Items_Ambiente> items_ambiente_def{
    "Items_Ambiente", "", [](auto& t) { t.sprite("spr_Items_Ambiente"); }};
const engine::TypeDef<Items_Ambiente_Gelo> items_ambiente_gelo_def{
    "Items_Ambiente_Gelo", "", [](auto& t) { t.sprite("spr_Items_Ambiente_Gelo"); }};
const engine::TypeDef<Items_Ambiente_Caverna> items_ambiente_caverna_def{
    "Items_Ambiente_Caverna", "", [](auto& t) { t.sprite("spr_Items_Ambiente_Caverna"); }};

// The picture comes from the cosmetic generator: a decoration never changes what happens.
void Items_Ambiente::on_create() {
    // An invalid sprite counts as one picture, which leaves 0 as the only choice below.
    const int quadros =
        world().sprites().valid(sprite_index) ? world().sprites().get(sprite_index).frames : 1;
    // The upper bound is included, hence the minus one: five pictures give 0 to 4.
    image_index = world().cosmetic_random().integer(quadros - 1);
    image_speed = 0;
}

}  // namespace game
