#pragma once

#include "engine/instance.hpp"

namespace game {

// The level-entry screen: names the world and the level, plays a short tune and, after four
// seconds or a press, fades into the level room.
class Intro_Fase : public engine::Instance {
  public:
    static constexpr engine::SoundId kMusicaIntroFase = 14;
    static constexpr int kSegundos = 4;

    void on_create() override;
    void on_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void fundos_do_mundo();
};

}  // namespace game
