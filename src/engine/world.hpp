#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/canvas.hpp"
#include "engine/collision.hpp"
#include "engine/draw_order.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/random.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"
#include "engine/timeline.hpp"

namespace engine {

class Particles;

// What the game hangs on its world (its game state); the engine only keeps it.
class GameContext {
  public:
    virtual ~GameContext() = default;
};

struct View {
    Rect area{0, 0, 1920, 1080};  // the part of the room shown, room pixels
    InstanceId follow = kNoInstance;
    double hborder = 0, vborder = 0;
    double max_hspeed = -1, max_vspeed = -1;  // -1: no limit
};

struct TileLayer {
    std::string name;
    double depth = 0;
    bool visible = true;
    std::vector<Tile> tiles;
};

struct Background {
    BackgroundDef def;
    double offset_x = 0, offset_y = 0;  // scrolled so far
};

struct WorldSetup {
    const SpriteRegistry* sprites = nullptr;
    const SoundRegistry* sounds = nullptr;
    const RoomRegistry* rooms = nullptr;
    const TimelineRegistry* timelines = nullptr;  // the game's own when not given
    DeviceServices device;
    std::uint64_t seed = 1;
};

// One running game: the current room, its instances and everything they reach.
class World {
  public:
    explicit World(const WorldSetup& setup);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- running
    void set_output(Canvas& canvas, AudioOut& audio, Ads& ads);
    void enter_room(const std::string& name);  // at once, as at the start of a run
    void goto_room(const std::string& name);   // at the end of this frame
    // One whole frame in the engine's phase order, after this frame's input events.
    void step_frame(const std::vector<InputEvent>& events = {});
    std::int64_t frame() const { return frame_; }
    const RoomDef& room() const { return *room_; }
    double room_width() const { return room_width_; }
    double room_height() const { return room_height_; }
    int room_speed() const { return room_->speed; }
    void end_game() { ended_ = true; }
    bool ended() const { return ended_; }

    // --- instances
    Instance* create(const ObjectType& type, double x, double y);
    template <class T>
    T* create(double x, double y) {
        return static_cast<T*>(create(engine::type<T>(), x, y));
    }
    void destroy(Instance& inst);          // runs the destroy handler, then removes at once
    void remove_silently(Instance& inst);  // removes without the destroy handler
    Instance* get(InstanceId id) const;    // active and not removed, else nullptr
    Instance* get_even_inactive(InstanceId id) const;
    int count(const ObjectType& type) const;
    Instance* first(const ObjectType& type) const;
    Instance* first_even_inactive(const ObjectType& type) const;  // not removed
    std::vector<Instance*> all_of(const ObjectType& type) const;  // creation order
    template <class T>
    std::vector<T*> all_of() const {
        std::vector<T*> out;
        for (Instance* i : all_of(engine::type<T>())) out.push_back(static_cast<T*>(i));
        return out;
    }
    template <class T>
    T* first() const {
        return static_cast<T*>(first(engine::type<T>()));
    }
    template <class T>
    int count() const {
        return count(engine::type<T>());
    }
    void fire_user_event(Instance& inst, int event);

    // --- activation
    void deactivate(const ObjectType& type, const Instance* except = nullptr);
    void activate(const ObjectType& type);
    void deactivate_all(const Instance* except = nullptr);
    void activate_all();
    // Instances whose box (or position, without one) overlaps `area` (inside = true) or does
    // not (inside = false); `type` narrows it to one family.
    void deactivate_region(const Rect& area, bool inside, const ObjectType* type = nullptr,
                           const Instance* except = nullptr);
    void activate_region(const Rect& area, bool inside, const ObjectType* type = nullptr);
    // The same as deactivating every family of `regional`, activating `everywhere`, then
    // activating everything in `area`, in less time: what nobody else switched off is not
    // looked at.
    void activate_only_near(const std::vector<const ObjectType*>& regional,
                            const ObjectType* everywhere, const Rect& area);

    // --- collision queries; "first" is the earliest created; `except` is skipped
    Instance* collision_point(double x, double y, const ObjectType& type,
                              const Instance* except = nullptr);
    Instance* collision_rect(double x1, double y1, double x2, double y2, const ObjectType& type,
                             const Instance* except = nullptr);
    Instance* collision_line(double x1, double y1, double x2, double y2, const ObjectType& type,
                             const Instance* except = nullptr);
    Instance* collision_circle(double x, double y, double radius, const ObjectType& type,
                               const Instance* except = nullptr);
    bool place_meeting(const Instance& self, double x, double y, const ObjectType& type);
    bool place_meeting(const Instance& self, double x, double y, const Instance& other);
    Instance* instance_place(const Instance& self, double x, double y, const ObjectType& type);
    std::vector<Instance*> instances_place(const Instance& self, double x, double y,
                                           const ObjectType& type);
    Instance* nearest(double x, double y, const ObjectType& type,
                      const Instance* except = nullptr) const;
    bool overlapping(const Instance& a, const Instance& b) const;

    // --- view
    View& view() { return view_; }
    const View& view() const { return view_; }
    bool inside_view(double x, double y) const;  // strictly inside

    // --- tiles and backgrounds
    TileLayer* tile_layer_at_depth(double depth);
    TileLayer& tile_layer_create(double depth, const std::string& name = "");
    void tile_add(TileLayer& layer, const Tile& tile) { layer.tiles.push_back(tile); }
    std::vector<TileLayer>& tile_layers() { return tile_layers_; }
    std::vector<Background>& backgrounds() { return backgrounds_; }
    const PathDef* path(const std::string& name) const;  // the current room's

    // --- services
    Input& input() { return input_; }
    Audio& audio() { return audio_; }
    Canvas& canvas() { return *canvas_; }
    Ads& ads() { return *ads_; }
    Particles& particles() { return *particles_; }
    Random& random() { return random_; }
    Random& cosmetic_random() { return cosmetic_; }
    DeviceServices& device() { return device_; }
    const SpriteRegistry& sprites() const { return *sprites_; }
    SpriteId sprite(const std::string& name) const { return sprites_->find(name); }
    const SoundRegistry& sounds() const { return *sounds_; }
    const RoomRegistry& rooms() const { return *rooms_; }
    const TimelineRegistry& timelines() const { return *timelines_; }

    void set_context(GameContext* ctx) { context_ = ctx; }
    bool has_context() const { return context_ != nullptr; }
    template <class T>
    T& context() const {
        return static_cast<T&>(*context_);
    }

    // Every live instance in creation order, active or not.
    const std::vector<Instance*>& instances() const { return all_; }

  private:
    friend void note_shape_changed(Instance&);
    friend void note_motion_changed(Instance&);
    void add_mover(Instance& inst);
    friend void note_timer_set(Instance&);
    void add_timed(Instance& inst);
    friend void note_animation_changed(Instance&);
    void add_animating(Instance& inst);

    void run_begin_step();
    void run_timers();
    void run_pointer();
    void run_step();
    void run_motion();
    void run_contacts();
    void run_end_step();
    void run_animation();
    void follow_view();
    void draw();
    void draw_screen();
    void finish_frame();
    void finish_frame_bookkeeping();
    void draw_background(const Background& b);
    void draw_layer(int kind, std::size_t index);
    void draw_tiles(const TileLayer& layer);
    void draw_everything(Canvas& c);
    void draw_handlers_only();
    bool outside_view(const Instance& inst) const;

    void change_room(const RoomDef& room);
    void preload_room_art();
    void place(const PlacedInstance& placed);
    void set_active(Instance& inst, bool active);
    void unlink(Instance& inst);
    bool in_area(const Instance& inst, const Rect& area) const;
    bool point_hits(const Instance& inst, double x, double y);

    template <class F>
    void for_each_active(F&& f);
    template <class F>
    static void for_each_active_in(const std::vector<Instance*>& list, F&& f);

    void grid_flush();
    void grid_insert(Instance& inst);
    void grid_erase(Instance& inst);
    void grid_move(Instance& inst);
    bool in_near_cache(const Instance& inst) const;
    template <class F>
    void visit_near(const Box& area, F&& f);
    void build_near(const Box& area);
    template <class Test>
    Instance* first_hit(const Box& area, const ObjectType& type, const Instance* except,
                        Test&& test);
    template <class Test>
    void all_hits(const Box& area, const ObjectType& type, const Instance* except, Test&& test,
                  std::vector<Instance*>& out);

    const SpriteRegistry* sprites_;
    const SoundRegistry* sounds_;
    const RoomRegistry* rooms_;
    const TimelineRegistry* timelines_;
    DeviceServices device_;
    NullAudioOut null_audio_;
    NoAds no_ads_;
    Canvas* canvas_ = nullptr;
    Ads* ads_ = &no_ads_;
    Input input_;
    Audio audio_;
    Random random_, cosmetic_;
    std::unique_ptr<Particles> particles_;
    std::unique_ptr<Canvas> null_canvas_;
    GameContext* context_ = nullptr;

    const RoomDef* room_ = nullptr;
    RoomDef empty_room_;
    double room_width_ = 1920, room_height_ = 1080;
    std::string pending_room_;
    bool ended_ = false;
    std::int64_t frame_ = 0;

    InstanceId next_id_ = 1;
    std::vector<Instance*> all_;                   // creation order, removed ones until frame end
    std::vector<std::vector<Instance*>> by_type_;  // per type index: it and its descendants
    // In creation order, the instances whose type has a handler for the phase (or contacts).
    std::vector<Instance*> begin_steppers_, steppers_, end_steppers_, contacters_;
    // In creation order, what may move by itself: those whose speeds, gravity or friction have
    // been set, or that walk a path, until the motion phase finds them still.
    std::vector<Instance*> movers_;
    // In creation order, what has a timer or a timeline running, until the timer phase finds
    // all of them off.
    std::vector<Instance*> timed_;
    // In creation order, what may change its frame, until the animation phase finds it still.
    std::vector<Instance*> animating_;
    std::unordered_map<InstanceId, std::unique_ptr<Instance>> by_id_;  // owns the live ones
    std::vector<std::unique_ptr<Instance>> graveyard_;  // freed at the end of the frame
    bool compact_needed_ = false;

    View view_;
    std::vector<TileLayer> tile_layers_;
    std::vector<Background> backgrounds_;

    // What is drawn besides instances (backgrounds, tile layers, particle systems) and the
    // frame's snapshots of what is drawn, kept so that a frame allocates nothing.
    struct Layer {
        double depth;
        int kind;  // 0 background, 1 tile layer, 2 particles
        std::size_t index;
    };
    DrawOrder draw_order_;
    std::vector<Layer> layers_;
    std::vector<DrawOrder::Entry> drawn_;
    std::vector<Instance*> screen_drawn_;

    CollisionGrid grid_;
    std::vector<Instance*> dirty_;
    std::uint64_t query_mark_ = 0;
    int inactive_ = 0;  // instances not removed and switched off
    // What the grid holds around the last few queries, while they keep asking about the same
    // place (a creature moving pixel by pixel asks a dozen questions a pixel there): valid
    // until something the cache does not hold comes into its area or one it holds leaves the
    // grid.
    struct NearCache {
        bool valid = false;
        Box area, last_query;
        std::uint64_t generation = 0;
        std::vector<CollisionGrid::Entry> entries;
    } near_;
};

}  // namespace engine
