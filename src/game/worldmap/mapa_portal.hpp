#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

// A way to another world's map. A way back is always open; a way forward opens when the
// world before its target is finished, and one marked not available never opens.
class Mapa_Portal : public engine::Instance {
  public:
    double mundo = 0;         // target world
    double _x_ = 0, _y_ = 0;  // where the walker arrives on the target's map
    double voltar = 0;
    double disponivel = 1;
    double ativado = 0;
    engine::InstanceRef info_mapa;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

    bool aberto();
    int indice_mundo() const;
};

}  // namespace game
