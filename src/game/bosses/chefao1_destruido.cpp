#include "game/bosses/chefao1_destruido.hpp"

#include "engine/world.hpp"
#include "game/bosses/trilho_camera.hpp"
#include "game/level/jogadores.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

const engine::TypeDef<Chefao1_Destruido> chefao1_destruido_def{"Chefao1_Destruido", "",
                                                               [](auto& t) {
                                                                   t.sprite("spr_Chefao_1");
                                                                   campos_chefe_destruido(t);
                                                               }};

void Chefao1_Destruido::on_destroy() {
    Chefe_Destruido::on_destroy();
    engine::World& w = world();
    mover_trilho_da_camera(w, kVelocidadeTrilho);
    for (engine::Instance* cena : instancias(w, "Chefao_2_Cena"))
        escrever_campo(*cena, "ativado", 1);
}

}  // namespace game
