#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/canvas.hpp"
#include "engine/object_type.hpp"
#include "engine/timers.hpp"
#include "engine/tracked.hpp"
#include "engine/types.hpp"

namespace engine {

class World;
struct PathDef;
struct TimelineDef;

inline constexpr int kUserEvents = 16;

enum class PointerPhase { Pressed, Held, Released };

struct PointerEvent {
    PointerPhase phase;
    bool over;    // true: the pointer is over this instance; false: anywhere on the screen
    double x, y;  // room pixels
};

enum class PathEnd { Stop, Restart, Continue, Reverse };

struct PathState {
    const PathDef* path = nullptr;
    double position = 0;  // 0 at the start, 1 at the end
    double speed = 0;     // pixels per frame; negative runs backwards
    PathEnd end = PathEnd::Stop;
    bool absolute = true;  // relative paths are offset so their start is where the walk began
    double offset_x = 0, offset_y = 0;
};

struct TimelineState {
    bool running = false;
    bool loop = false;
    const TimelineDef* timeline = nullptr;
    double position = 0;  // in frames
    double speed = 1;
};

// One thing in a room. Object types derive from it and override the handlers they have;
// every handler is empty unless said otherwise.
class Instance {
  public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_room_start() {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int timer) {}
    virtual void on_pointer(const PointerEvent& e) {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    // Without a draw handler of its own an instance draws its sprite.
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
    virtual void on_draw_screen(Canvas& canvas) {}
    virtual void on_user(int event) {}

    void draw_self(Canvas& canvas) const;

    InstanceId id() const { return id_; }
    const ObjectType& type() const { return *type_; }
    bool is_a(const ObjectType& t) const { return type_->is_a(t); }
    template <class T>
    bool is_a() const {
        return type_->is_a(engine::type<T>());
    }
    World& world() const { return *world_; }
    bool active() const { return active_; }
    bool removed() const { return removed_; }

    // The collision box in room pixels; has_shape() is false without a sprite or mask.
    bool has_shape() const;
    Box bbox() const;
    Box bbox_at(double at_x, double at_y) const;

    // Speed and direction are another view of hspeed and vspeed; direction in degrees,
    // 0 to the right, 90 up.
    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double degrees);
    void motion_set(double degrees, double s);

    void set_timer(int timer, double frames);
    void destroy();  // runs the destroy handler and removes the instance at once

    // What the world's passes over every instance read each frame comes first, so that a pass
    // touches one or two cache lines of each instance instead of half a dozen.
  private:
    bool active_ = true;
    bool removed_ = false;
    bool destroying_ = false;
    bool shape_dirty_ = false;
    bool moving_ = false;     // in the world's list of what the motion phase visits
    bool timed_ = false;      // in the world's list of what the timer phase visits
    bool animating_ = false;  // in the world's list of what the animation phase visits

  public:
    Tracked<double> x{this, 0}, y{this, 0};
    double xprevious = 0, yprevious = 0;
    using Motion = Tracked<double, note_motion_changed>;
    Motion hspeed{this, 0}, vspeed{this, 0}, gravity{this, 0}, friction{this, 0};
    Tracked<SpriteId, note_sprite_changed> sprite_index{this, kNoSprite};
    using Animation = Tracked<double, note_animation_changed>;
    Animation image_index{this, 0}, image_speed{this, 1};
    Timers alarm{this};
    TimelineState timeline;
    PathState path;
    double xstart = 0, ystart = 0;
    Tracked<double> image_xscale{this, 1}, image_yscale{this, 1};
    double image_angle = 0, image_alpha = 1;
    Color image_blend = kWhite;
    bool visible = true;
    double depth = 0;
    Tracked<SpriteId> mask_index{this, kNoSprite};  // kNoSprite: the sprite is the mask
    double gravity_direction = 270;
    bool persistent = false;

  private:
    friend class World;
    friend void note_shape_changed(Instance&);
    friend void note_motion_changed(Instance&);
    friend void note_timer_set(Instance&);
    friend void note_animation_changed(Instance&);

    InstanceId id_ = kNoInstance;
    const ObjectType* type_ = nullptr;
    World* world_ = nullptr;
    std::uint64_t query_mark_ = 0;
    Box indexed_box_{};  // where the grid holds it
    bool indexed_ = false;
    // Its place in the world's nearby-query cache, when that cache's generation is this one.
    std::uint64_t near_generation_ = 0;
    std::uint32_t near_slot_ = 0;
};

}  // namespace engine
