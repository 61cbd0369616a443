#include "game/bosses/chefao3_destruido.hpp"

#include "engine/world.hpp"
#include "game/level/view.hpp"

namespace game {

const engine::TypeDef<Chefao3_Destruido> chefao3_destruido_def{
    "Chefao3_Destruido", "", [](auto& t) { campos_chefe_destruido(t); }};

void Chefao3_Destruido::on_destroy() {
    Chefe_Destruido::on_destroy();
    engine::World& w = world();
    if (View* camera = w.first<View>()) w.view().follow = camera->id();
}

}  // namespace game
