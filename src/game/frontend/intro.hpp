#pragma once

#include "engine/instance.hpp"

namespace game {

// The maker's line of the first room: it waits a second, fades in, holds two seconds, fades
// out and opens the main menu. No input shortens it.
class Intro : public engine::Instance {
  public:
    double alpha = 0;
    double aumentar = 1;  // 1 while fading in

    void on_create() override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void clarear();
    void escurecer();
};

}  // namespace game
