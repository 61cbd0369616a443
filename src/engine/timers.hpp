#pragma once

#include <array>
#include <cstddef>

namespace engine {

class Instance;
void note_timer_set(Instance& owner);

inline constexpr int kTimers = 12;

// An instance's timers, each counting frames down to its handler; -1 is off. Setting one tells
// the world, so that the timer phase visits only what has a timer or a timeline running
// rather than every instance. Reads are plain numbers.
class Timers {
  public:
    explicit Timers(Instance* owner) : owner_(owner) { values_.fill(-1); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    class Ref {
      public:
        operator int() const { return timers_.values_[index_]; }
        Ref& operator=(int value) {
            timers_.set(index_, value);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = int(other); }
        Ref& operator--() { return *this = int(*this) - 1; }

      private:
        friend class Timers;
        Ref(Timers& timers, std::size_t index) : timers_(timers), index_(index) {}
        Timers& timers_;
        std::size_t index_;
    };

    Ref operator[](std::size_t timer) { return Ref(*this, timer); }
    int operator[](std::size_t timer) const { return values_[timer]; }
    const std::array<int, kTimers>& values() const { return values_; }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    // A timer that is off holds -1, every bit set, so the timers together hold every bit only
    // when all are off.
    bool all_off() const {
        int all_bits = -1;
        for (int t : values_) all_bits &= t;
        return all_bits == -1;
    }

  private:
    void set(std::size_t timer, int value) {
        values_[timer] = value;
        if (value != -1) note_timer_set(*owner_);
    }

    std::array<int, kTimers> values_;
    Instance* owner_;
};

}  // namespace engine
