#pragma once

#include <string>
#include <variant>

namespace engine {

// A field's value as rooms, the state dump and `--set` see it.
using Value = std::variant<double, std::string>;

}  // namespace engine
