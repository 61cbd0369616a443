#pragma once

#include <string>

#include "engine/instance.hpp"

namespace game {

// The pulsing panel at the bottom of the map that offers the node or portal under the walker;
// a tap on it confirms for slot 1.
class Mapa_Info_Fase : public engine::Instance {
  public:
    std::string texto;
    double aumentar = 1;
    engine::Color cor = engine::kBlack;

    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_draw(engine::Canvas& canvas) override;
};

}  // namespace game
