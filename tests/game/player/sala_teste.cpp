/*
 * Registers Teste_Criatura, with the creature fields, once for the tests that share it.
 */
#include "sala_teste.hpp"

namespace playertest {

const engine::TypeDef<Teste_Criatura> teste_criatura_def{"Teste_Criatura", "",
                                                         [](auto& t) { game::campos_criatura(t); }};

}  // namespace playertest
