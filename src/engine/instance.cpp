/*
 * Holds the instance's side of its contract with the world, along with its box and motion
 * arithmetic. The note functions react to changes by putting the instance on one of the world's
 * work lists, with a flag per list so that it enters just once. The rest derives values on demand:
 * the box from the mask and scales, speed and direction from hspeed and vspeed.
 */
#include "engine/instance.hpp"

#include <cmath>
#include <numbers>

#include "engine/world.hpp"

namespace engine {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

}  // namespace

void note_shape_changed(Instance& owner) {
    // Without a world there is no list to join, and a removed instance must not get back onto one.
    if (!owner.world_ || owner.shape_dirty_ || owner.removed_) return;
    owner.shape_dirty_ = true;
    owner.world_->dirty_.push_back(&owner);
}

void note_motion_changed(Instance& owner) {
    if (!owner.world_ || owner.moving_ || owner.removed_) return;
    owner.moving_ = true;
    owner.world_->add_mover(owner);
}

void note_animation_changed(Instance& owner) {
    if (!owner.world_ || owner.animating_ || owner.removed_) return;
    owner.animating_ = true;
    owner.world_->add_animating(owner);
}

void note_sprite_changed(Instance& owner) {
    note_shape_changed(owner);
    note_animation_changed(owner);
}

void note_timer_set(Instance& owner) {
    if (!owner.world_ || owner.timed_ || owner.removed_) return;
    owner.timed_ = true;
    owner.world_->add_timed(owner);
}

void Instance::draw_self(Canvas& canvas) const {
    if (sprite_index == kNoSprite) return;
    canvas.sprite(sprite_index, int(std::floor(image_index)), x, y, image_xscale, image_yscale,
                  image_angle, image_blend, image_alpha);
}

bool Instance::has_shape() const {
    SpriteId mask = mask_index != kNoSprite ? mask_index.get() : sprite_index.get();
    return world_ && world_->sprites().valid(mask);
}

Box Instance::bbox() const {
    return bbox_at(x, y);
}

Box Instance::bbox_at(double at_x, double at_y) const {
    SpriteId mask = mask_index != kNoSprite ? mask_index.get() : sprite_index.get();
    if (!world_ || !world_->sprites().valid(mask)) return Box{at_x, at_y, at_x, at_y};
    const SpriteInfo& s = world_->sprites().get(mask);
    double x0 = at_x + (s.box.left - s.origin_x) * image_xscale;
    double x1 = at_x + (s.box.right - s.origin_x) * image_xscale;
    double y0 = at_y + (s.box.top - s.origin_y) * image_yscale;
    double y1 = at_y + (s.box.bottom - s.origin_y) * image_yscale;
    // A negative scale swaps the edges. With left 0, right 10, origin 0 and scale -1 at x 100, x0
    // is 100 and x1 is 90, so the box runs from 90 to 100.
    return Box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

double Instance::speed() const {
    return std::hypot(hspeed, vspeed);
}

double Instance::direction() const {
    if (hspeed == 0 && vspeed == 0) return 0;
    // Screen y grows downwards, so vspeed is negated: hspeed 0 and vspeed -3 give 90, straight up.
    // atan2 returns -180 to 180, and negative results are shifted up by 360.
    double d = std::atan2(-vspeed, hspeed) * kDegrees;
    return d < 0 ? d + 360 : d;
}

void Instance::motion_set(double degrees, double s) {
    hspeed = std::cos(degrees / kDegrees) * s;
    vspeed = -std::sin(degrees / kDegrees) * s;
}

void Instance::set_speed(double s) {
    // A stopped instance has direction 0, so it sets off to the right.
    motion_set(direction(), s);
}
void Instance::set_direction(double degrees) {
    motion_set(degrees, speed());
}

void Instance::set_timer(int timer, double frames) {
    if (timer < 0 || timer >= kTimers) return;
    alarm[timer] = frames < 0 ? -1 : int(std::lround(frames));
}

void Instance::destroy() {
    if (world_) world_->destroy(*this);
}

}  // namespace engine
