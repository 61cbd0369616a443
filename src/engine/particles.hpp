#pragma once

#include "engine/canvas.hpp"
#include "engine/random.hpp"

namespace engine {

// Particle types, systems, emitters, bursts and streams. Everything random in here uses the
// cosmetic generator, so that particle effects never change what the game does.
class Particles {
  public:
    explicit Particles(Random& cosmetic);
    ~Particles();

    void clear();  // a room change ends every system
    void step();   // one frame of every system
    int system_count() const;
    double system_depth(int index) const;
    void draw_system(int index, Canvas& canvas) const;
};

}  // namespace engine
