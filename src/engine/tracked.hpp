#pragma once

namespace engine {

class Instance;
void note_shape_changed(Instance& owner);
void note_motion_changed(Instance& owner);
void note_animation_changed(Instance& owner);
void note_sprite_changed(Instance& owner);

// A value of an instance that the world must hear of when it changes: one that decides where
// its collision shape is (position, sprite, scale), so that the collision grid stays right
// without scanning every instance, or one that moves it by itself (speeds, gravity, friction)
// or animates it (sprite, frame, animation speed), so that the motion and animation phases
// visit only what may move or animate. Reads convert to the plain value.
template <class T, void (*Notify)(Instance&) = note_shape_changed>
class Tracked {
  public:
    Tracked(Instance* owner, T value) : value_(value), owner_(owner) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    Tracked& operator=(T value) {
        if (value != value_) {
            value_ = value;
            Notify(*owner_);
        }
        return *this;
    }

    operator T() const { return value_; }
    T get() const { return value_; }

    Tracked& operator+=(T d) { return *this = value_ + d; }
    Tracked& operator-=(T d) { return *this = value_ - d; }
    Tracked& operator*=(T d) { return *this = value_ * d; }
    Tracked& operator/=(T d) { return *this = value_ / d; }
    Tracked& operator++() { return *this = value_ + 1; }
    Tracked& operator--() { return *this = value_ - 1; }

  private:
    T value_;
    Instance* owner_;
};

}  // namespace engine
