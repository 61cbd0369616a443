/*
 * Looks up live instances by registered type name or by C++ class, building a new list each call.
 */
#include "game/level/jogadores.hpp"

namespace game {

std::vector<engine::Instance*> instancias(engine::World& w, const char* nome) {
    const engine::ObjectType* t = tipo_opcional(nome);
    return t ? w.all_of(*t) : std::vector<engine::Instance*>{};
}

std::vector<Jogador*> jogadores(engine::World& w) {
    return w.all_of<Jogador>();
}

}  // namespace game
