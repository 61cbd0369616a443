#pragma once

#include <cstdint>

namespace engine {

// A small seeded generator (xoshiro256**) whose sequence is the same on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next();
    double real(double upper);              // [0, upper)
    double range(double low, double high);  // [low, high)
    int integer(int upper);                 // 0..upper, both included
    int integer_range(int low, int high);   // low..high, both included
    std::uint64_t state_hash() const;

  private:
    std::uint64_t s_[4];
};

}  // namespace engine
