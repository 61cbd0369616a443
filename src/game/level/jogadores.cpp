#include "game/level/jogadores.hpp"

namespace game {

const engine::ObjectType* tipo(const char* nome) {
    return engine::types().find(nome);
}

std::vector<engine::Instance*> instancias(engine::World& w, const char* nome) {
    const engine::ObjectType* t = tipo(nome);
    return t ? w.all_of(*t) : std::vector<engine::Instance*>{};
}

std::vector<Jogador*> jogadores(engine::World& w) {
    return w.all_of<Jogador>();
}

}  // namespace game
