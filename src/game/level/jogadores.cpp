#include "game/level/jogadores.hpp"

#include <variant>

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

double ler_campo(const engine::Instance& i, const std::string& nome) {
    const engine::Field* f = i.type().field(nome);
    if (!f) return 0;
    engine::Value v = f->get(i);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : 0;
}

bool escrever_campo(engine::Instance& i, const std::string& nome, double valor) {
    const engine::Field* f = i.type().field(nome);
    return f && f->set(i, valor);
}

}  // namespace game
