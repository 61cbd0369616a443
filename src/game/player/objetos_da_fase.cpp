/*
 * Reaches level objects by type and field name instead of through their classes, so a missing
 * type, instance or field ends in nullptr, 0 or false. The higher-level functions are built on
 * primeiro, ler_campo and escrever_campo, and those that write ignore the result, so an unknown
 * field is skipped silently.
 */
#include "game/player/objetos_da_fase.hpp"

#include <variant>

#include "engine/numbers.hpp"

namespace game {

engine::Instance* primeiro(engine::World& w, const char* tipo) {
    const engine::ObjectType* t = engine::types().find(tipo);
    return t ? w.first(*t) : nullptr;
}

double ler_campo(const engine::Instance& i, const std::string& nome) {
    const engine::Field* f = i.type().field(nome);
    if (!f) return 0;
    engine::Value v = f->get(i);
    const double* d = std::get_if<double>(&v);
    return d ? *d : 0;
}

bool escrever_campo(engine::Instance& i, const std::string& nome, double valor) {
    const engine::Field* f = i.type().field(nome);
    return f && f->set(i, valor);
}

bool fase_terminada(engine::World& w) {
    engine::Instance* controle = primeiro(w, "Controle_Fase");
    return controle && engine::num::truthy(ler_campo(*controle, "fase_terminada"));
}

void iluminar_inimigos(engine::World& w, int valor) {
    const engine::ObjectType* t = engine::types().find("Iluminacao");
    if (!t) return;
    for (engine::Instance* i : w.all_of(*t)) escrever_campo(*i, "iluminar_inimigos", valor);
}

// Returns nullptr when the Bola_Fogo type is not registered, so a caller has to check before using
// the shot.
engine::Instance* criar_tiro(engine::World& w, double x, double y, engine::InstanceId dono,
                             double hs, int frame) {
    const engine::ObjectType* t = engine::types().find("Bola_Fogo");
    if (!t) return nullptr;
    engine::Instance* tiro = w.create(*t, x, y);
    escrever_campo(*tiro, "dono", double(dono));
    escrever_campo(*tiro, "hs", hs);
    tiro->image_index = frame;
    return tiro;
}

}  // namespace game
