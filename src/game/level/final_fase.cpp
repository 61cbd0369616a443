/*
 * Registers the end marker and its sprite; Controle_Fase::testar_chegada does the test for
 * reaching it.
 */
#include "game/level/final_fase.hpp"

#include "engine/object_type.hpp"

namespace game {

namespace {
const engine::TypeDef<Final_Fase> final_fase_def{"Final_Fase", "",
                                                 [](auto& t) { t.sprite("spr_Final_Fase"); }};
}

}  // namespace game
