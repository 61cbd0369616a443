#include "engine/object_type.hpp"

namespace game {

namespace {

// Bricks and ice blocks are solids with code of their own, so the families they belong to
// exist before any level data names them.
const engine::ObjectType& colisor_pai = engine::types().add_plain("Colisor_Pai", "");
const engine::ObjectType& colisor_atravessavel =
    engine::types().add_plain("Colisor_Atravessavel", "");

}  // namespace

}  // namespace game
