#pragma once

#include <span>

#include "engine/object_type.hpp"

namespace game {

// The collision families and ground kinds are level data, registered by name from the asset
// files; the movement code finds them by name.
const engine::ObjectType& Colisor_Pai();           // solids: block from every side
const engine::ObjectType& Colisor_Atravessavel();  // one-way platforms
const engine::ObjectType& Escada();
const engine::ObjectType& Nadando();

// Ground under the feet that decides friction.
std::span<const engine::ObjectType* const> chao_normal();
std::span<const engine::ObjectType* const> chao_gelo();

// A type of the game that may not exist in every build (it belongs to a later part of the
// level); nullptr when it is not registered.
const engine::ObjectType* tipo_opcional(const char* name);

}  // namespace game
