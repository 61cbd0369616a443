#pragma once

#include "engine/instance.hpp"

namespace game {

// The start line of the final chase: the first player to cross it starts the chase music
// and pulls the others to his side.
class Musica : public engine::Instance {
  public:
    void on_step() override;
};

}  // namespace game
