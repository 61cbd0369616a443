#pragma once

#include "engine/instance.hpp"

namespace game {

// A breakable wall block in an airplane's way: a solid that a plane's shot blows away, and
// with it the whole column it is stacked in.
struct Muro_Aviao : engine::Instance {
    void on_destroy() override;
};

// A fuel can: any plane that touches it refills every plane of the level.
struct Combustivel : engine::Instance {
    void tocar_aviao(engine::Instance& aviao);
};

inline constexpr double kCombustivelLata = 30;

}  // namespace game
