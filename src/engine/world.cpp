/*
 * Runs a room frame by frame. Instances are owned through by_id_, while plain pointers to them
 * stand in lists by creation order, type and phase, so that phases such as timers and motion walk
 * only what may have work. Removing an instance marks it and parks its memory in the graveyard;
 * the lists are swept at the end of the frame or on a room change, which lets handlers remove
 * instances while a list is walked. A room asked for through goto_room is entered after that
 * sweep.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "engine/null_canvas.hpp"
#include "engine/numbers.hpp"
#include "engine/particles.hpp"
#include "engine/path.hpp"

namespace engine {

namespace {

constexpr double kScreenWidth = 1920, kScreenHeight = 1080;
// Gives the cosmetic generator a different seed from the gameplay one, so particle draws do not
// shift the gameplay sequence.
constexpr std::uint64_t kCosmeticSalt = 0xC05E71Cull;

}  // namespace

World::World(const WorldSetup& setup)
    : sprites_(setup.sprites),
      sounds_(setup.sounds),
      rooms_(setup.rooms),
      timelines_(setup.timelines ? setup.timelines : &engine::timelines()),
      device_(setup.device),
      audio_(*setup.sounds, null_audio_),
      random_(setup.seed),
      cosmetic_(setup.seed ^ kCosmeticSalt),
      particles_(std::make_unique<Particles>(cosmetic_, setup.sprites)),
      null_canvas_(std::make_unique<NullCanvas>()) {
    // by_type_ is indexed by a type's index, so the types are finished before the table is sized.
    types().finish();
    by_type_.resize(types().all().size());
    // Until set_output gives a real canvas, drawing goes here and a world can run without a
    // display.
    canvas_ = null_canvas_.get();
    empty_room_.name = "";
    room_ = &empty_room_;
}

// Defined here, where Particles and NullCanvas are complete types, as unique_ptr needs in order to
// delete them.
World::~World() = default;

void World::set_output(Canvas& canvas, AudioOut& audio, Ads& ads) {
    // The canvas and the ads are held by address, so both must outlive their use by this world.
    canvas_ = &canvas;
    audio_.set_output(audio);
    ads_ = &ads;
}

// ---------------------------------------------------------------- rooms

void World::enter_room(const std::string& name) {
    // Changes room at once, which sweeps the lists and frees instances, so it belongs between
    // frames; a handler asks through goto_room instead. With no room registry, any name is
    // unknown.
    const RoomDef* def = rooms_ ? rooms_->find(name) : nullptr;
    if (!def) throw std::runtime_error("unknown room " + name);
    // Drops an earlier goto_room request, which would otherwise replace this room at the end of
    // the next frame.
    pending_room_.clear();
    change_room(*def);
}

void World::goto_room(const std::string& name) {
    // Only stored here: the last request in a frame wins, and an unknown name throws in
    // finish_frame rather than at this call.
    pending_room_ = name;
}

void World::change_room(const RoomDef& def) {
    // Persistent instances are carried over. The others go without their destroy handler, as
    // leaving a room does not count as being destroyed.
    for (Instance* inst : all_)
        if (!inst->removed_ && !inst->persistent) remove_silently(*inst);
    // Sweeps before the new room is filled, so the old instances are freed and the lists hold just
    // those carried over.
    finish_frame_bookkeeping();
    particles_->clear();

    // Set before anything is placed, because place() takes the source name for its messages and
    // path() takes its paths from here. The definition is held by address and must stay alive
    // while the room is current.
    room_ = &def;
    room_width_ = def.width;
    room_height_ = def.height;
    view_ = View{};
    view_.area = Rect{def.view.x, def.view.y, def.view.width, def.view.height};
    view_.hborder = def.view.hborder;
    view_.vborder = def.view.vborder;
    view_.max_hspeed = def.view.max_hspeed;
    view_.max_vspeed = def.view.max_vspeed;
    tile_layers_.clear();
    for (const TileLayerDef& l : def.tile_layers)
        tile_layers_.push_back(TileLayer{l.name, l.depth, l.visible, l.tiles});
    backgrounds_.clear();
    for (const BackgroundDef& b : def.backgrounds) backgrounds_.push_back(Background{b});

    // The instances come first, then the room's start code, then the room-start handlers, so each
    // stage can find what the earlier ones made. Carried-over instances get on_room_start too.
    for (const PlacedInstance& placed : def.instances) place(placed);
    if (const RoomCode* code = room_code().find(def.name)) (*code)(*this);
    for_each_active([](Instance& i) { i.on_room_start(); });
    preload_room_art();
}

// Runs last in a room change, so sprites chosen by create handlers and start code are included.
// Inactive instances count as well, since they may be shown later.
void World::preload_room_art() {
    for (const Background& b : backgrounds_) canvas_->preload(b.def.sprite);
    for (const TileLayer& l : tile_layers_)
        for (const Tile& t : l.tiles) canvas_->preload(t.tileset);
    for (const Instance* i : all_)
        if (!i->removed_) canvas_->preload(i->sprite_index);
}

void World::place(const PlacedInstance& placed) {
    const ObjectType* type = types().find(placed.type);
    if (!type)
        throw std::runtime_error(room_->source + ": object " + std::to_string(placed.source_id) +
                                 ": unknown object type " + placed.type);
    Instance* inst = create(*type, placed.x, placed.y);
    // The create handler has already run and may have removed the instance. What the room sets
    // from here on overrides what that handler set.
    if (!inst || inst->removed_) return;
    // A scale of 1 is taken as not given, which keeps a scale set by the create handler; the angle
    // is written in either case.
    if (placed.xscale != 1) inst->image_xscale = placed.xscale;
    if (placed.yscale != 1) inst->image_yscale = placed.yscale;
    inst->image_angle = placed.angle;
    for (const auto& [name, value] : placed.params) {
        const Field* f = type->field(name);
        // An unknown field and a value of the wrong kind both stop the room from loading, with the
        // object's id in the message.
        if (!f || !f->set(*inst, value))
            throw std::runtime_error(
                room_->source + ": object " + std::to_string(placed.source_id) + " (" +
                placed.type + "): " + (f ? "wrong kind of value for " : "unknown field ") + name);
    }
    for (const PlacedStatement& s : placed.statements) {
        switch (s.kind) {
            case PlacedStatement::Kind::SetTimer:
                inst->set_timer(s.timer, s.frames);
                break;
            case PlacedStatement::Kind::FollowView:
                view_.follow = inst->id_;
                break;
            case PlacedStatement::Kind::StartPath:
                // A name with no path in this room is passed over without an error, and so is an
                // unknown timeline below.
                if (const PathDef* p = path(s.path))
                    path_start(*inst, *p, s.speed, PathEnd(s.path_end), s.absolute);
                break;
            case PlacedStatement::Kind::GiveTimeline:
                if (const TimelineDef* t = timelines_->find(s.path)) timeline_give(*inst, *t);
                break;
        }
    }
}

const PathDef* World::path(const std::string& name) const {
    for (const PathDef& p : room_->paths)
        if (p.name == name) return &p;
    return nullptr;
}

// ---------------------------------------------------------------- instances

Instance* World::create(const ObjectType& type, double x, double y) {
    if (type.index >= int(by_type_.size())) {
        // A type registered after this world was made: resolve its parent before first use.
        types().finish();
        by_type_.resize(types().all().size());
    }
    std::unique_ptr<Instance> owned = type.make();
    Instance* inst = owned.get();
    // Ids only grow, so appending to the lists keeps them in id order, which the searches by id
    // rely on.
    inst->id_ = next_id_++;
    inst->type_ = &type;
    // Set before the position and sprite, as a tracked value reports its changes to the world.
    inst->world_ = this;
    inst->x = x;
    inst->y = y;
    // The previous position starts equal to the current one, so a new instance does not seem to
    // have moved.
    inst->xstart = inst->xprevious = x;
    inst->ystart = inst->yprevious = y;
    if (!type.sprite.empty()) {
        inst->sprite_index = sprites_->find(type.sprite);
        if (inst->sprite_index != kNoSprite)
            inst->image_speed = sprites_->get(inst->sprite_index).speed;
    }
    // A tracked value reports only a real change, so an instance made at the position its fields
    // already held would otherwise go unnoticed.
    note_shape_changed(*inst);
    // What its constructor set was set before it belonged to the world; the phases drop it
    // from their lists at once if it has nothing to do.
    note_motion_changed(*inst);
    note_timer_set(*inst);
    note_animation_changed(*inst);
    // Ownership moves into the map; the object itself stays where it is, so inst remains good.
    by_id_[inst->id_] = std::move(owned);
    all_.push_back(inst);
    if (type.begin_step) begin_steppers_.push_back(inst);
    if (type.step) steppers_.push_back(inst);
    if (type.end_step) end_steppers_.push_back(inst);
    if (!type.all_contacts().empty()) contacters_.push_back(inst);
    draw_order_.add(*inst);
    // Listed under its own type and each ancestor: with C derived from B and B from A, a C enters
    // three lists, and asking for A finds it.
    for (const ObjectType* t = &type; t; t = t->parent) by_type_[t->index].push_back(inst);
    // Runs last, when lookups already find the instance. It may remove it, but the memory lasts
    // until the sweep, so the returned pointer can still be tested.
    inst->on_create();
    return inst;
}

void World::destroy(Instance& inst) {
    // destroying_ stops a destroy handler that destroys its own instance from running again
    // without end.
    if (inst.removed_ || inst.destroying_) return;
    inst.destroying_ = true;
    // Runs while the instance is still linked, so the handler and whatever it calls can still look
    // it up.
    inst.on_destroy();
    unlink(inst);
}

void World::remove_silently(Instance& inst) {
    if (!inst.removed_) unlink(inst);
}

void World::unlink(Instance& inst) {
    // inactive_ counts only instances not yet removed, so an inactive one leaves the count here;
    // set_active leaves the count alone for removed ones.
    if (!inst.active_) --inactive_;
    inst.removed_ = true;
    grid_erase(inst);
    if (view_.follow == inst.id_) view_.follow = kNoInstance;
    auto it = by_id_.find(inst.id_);
    if (it != by_id_.end()) {
        // The memory is kept because the lists still point to the instance and one of its own
        // handlers may be running.
        graveyard_.push_back(std::move(it->second));
        by_id_.erase(it);
    }
    compact_needed_ = true;
}

Instance* World::get(InstanceId id) const {
    // A deactivated instance is treated as missing, so callers see null until it is activated
    // again.
    Instance* inst = get_even_inactive(id);
    return inst && inst->active_ ? inst : nullptr;
}

Instance* World::get_even_inactive(InstanceId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second.get();
}

int World::count(const ObjectType& type) const {
    int n = 0;
    // Removed instances stay listed until the sweep, so they are skipped here; the condition adds
    // 1 or 0.
    for (Instance* i : by_type_[type.index]) n += !i->removed_ && i->active_;
    return n;
}

Instance* World::first(const ObjectType& type) const {
    // The list is in creation order, so this is the oldest live instance of the type or of one
    // derived from it.
    for (Instance* i : by_type_[type.index])
        if (!i->removed_ && i->active_) return i;
    return nullptr;
}

Instance* World::first_even_inactive(const ObjectType& type) const {
    // A type registered after this world was made may have no list yet, which means it has no
    // instances.
    if (type.index >= int(by_type_.size())) return nullptr;
    for (Instance* i : by_type_[type.index])
        if (!i->removed_) return i;
    return nullptr;
}

std::vector<Instance*> World::all_of(const ObjectType& type) const {
    // A copy, so the caller may create or remove instances while walking it.
    std::vector<Instance*> out;
    for (Instance* i : by_type_[type.index])
        if (!i->removed_ && i->active_) out.push_back(i);
    return out;
}

void World::fire_user_event(Instance& inst, int event) {
    if (event >= 0 && event < kUserEvents && !inst.removed_) inst.on_user(event);
}

// ---------------------------------------------------------------- activation

void World::set_active(Instance& inst, bool active) {
    // Without this, deactivating an instance twice would count it twice in inactive_.
    if (inst.active_ == active) return;
    inst.active_ = active;
    if (!inst.removed_) inactive_ += active ? -1 : 1;
}

void World::deactivate(const ObjectType& type, const Instance* except) {
    // Covers derived types too, but only instances that exist now; one created later starts with
    // its own activity.
    for (Instance* i : by_type_[type.index])
        if (i != except) set_active(*i, false);
}

void World::activate(const ObjectType& type) {
    for (Instance* i : by_type_[type.index]) set_active(*i, true);
}

void World::deactivate_all(const Instance* except) {
    for (Instance* i : all_)
        if (i != except) set_active(*i, false);
}

void World::activate_all() {
    for (Instance* i : all_) set_active(*i, true);
}

// ---------------------------------------------------------------- view

bool World::inside_view(double x, double y) const {
    const Rect& v = view_.area;
    // The edges themselves are outside, within the tolerance of the comparisons.
    return num::gt(x, v.left()) && num::lt(x, v.right()) && num::gt(y, v.top()) &&
           num::lt(y, v.bottom());
}

namespace {

// Moves one axis of the view just enough to keep the target `border` away from both edges. With
// pos 0, size 1920, target 1600 and border 400 the right gap is 320, so the view wants 80; a
// max_speed of 10 gives 10 this frame.
double follow_axis(double pos, double size, double target, double border, double max_speed) {
    double wanted = pos;
    if (target - pos < border) wanted = target - border;
    if (pos + size - target < border) wanted = target + border - size;
    double step = wanted - pos;
    if (max_speed >= 0) step = std::clamp(step, -max_speed, max_speed);
    return pos + step;
}

double keep_inside(double pos, double size, double room) {
    // A room smaller than the view pins it at 0. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    return std::clamp(pos, 0.0, std::max(0.0, room - size));
}

}  // namespace

void World::follow_view() {
    Rect& v = view_.area;
    // With no target, or a deactivated one, the view stays where it is.
    if (Instance* target = get(view_.follow)) {
        v.x = follow_axis(v.x, v.w, target->x, view_.hborder, view_.max_hspeed);
        v.y = follow_axis(v.y, v.h, target->y, view_.vborder, view_.max_vspeed);
        v.x = keep_inside(v.x, v.w, room_width_);
        v.y = keep_inside(v.y, v.h, room_height_);
    }
}

// ---------------------------------------------------------------- tiles

TileLayer* World::tile_layer_at_depth(double depth) {
    for (TileLayer& l : tile_layers_)
        if (num::eq(l.depth, depth)) return &l;
    return nullptr;
}

TileLayer& World::tile_layer_create(double depth, const std::string& name) {
    // At most one layer is made per depth here: an existing one is returned under its old name,
    // and `name` is ignored.
    if (TileLayer* existing = tile_layer_at_depth(depth)) return *existing;
    tile_layers_.push_back(TileLayer{name, depth, true, {}});
    return tile_layers_.back();
}

// ---------------------------------------------------------------- the frame

template <class F>
void World::for_each_active(F&& f) {
    for_each_active_in(all_, f);
}

// What a handler creates is not visited until the next frame.
template <class F>
void World::for_each_active_in(const std::vector<Instance*>& list, F&& f) {
    // Walked by index, as a handler that creates an instance may make the vector move its storage.
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Instance* inst = list[i];
        if (!inst->removed_ && inst->active_) f(*inst);
    }
}

void World::step_frame(const std::vector<InputEvent>& events) {
    input_.begin_frame();
    for (const InputEvent& e : events) input_.apply(e);
    audio_.set_frame(frame_);
    // Recorded before any phase can move an instance, so xprevious and yprevious hold where the
    // last frame left it.
    for_each_active([](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
    });

    // The order below decides what each phase sees: pointer positions use the view of the last
    // frame, contacts are tested after motion, and the view follows only once everything has
    // moved, just before drawing.
    run_begin_step();
    run_timers();
    run_pointer();
    run_step();
    run_motion();
    run_contacts();
    run_end_step();
    run_animation();
    follow_view();
    draw();
    draw_screen();
    finish_frame();
}

void World::run_begin_step() {
    for_each_active_in(begin_steppers_, [](Instance& i) { i.on_begin_step(); });
}

namespace {

// A timer set to 2 drops to 1 on the first pass, reaches 0 and runs its handler on the second, and
// turns to -1 on the third unless it was set again. One set to 0 directly just turns off.
void count_down(Instance& i) {
    for (int t = 0; t < kTimers && !i.removed(); ++t) {
        if (i.alarm[t] == 0) {
            i.alarm[t] = -1;
        } else if (i.alarm[t] > 0 && --i.alarm[t] == 0) {
            i.on_alarm(t);
        }
    }
    // Checked after the timers, so a timeline started by one of their handlers takes its first
    // step in the same frame.
    if (!i.removed() && i.timeline.running) timeline_advance(i);
}

// Keeps a list in creation order, which is the order of ids.
void insert_by_id(std::vector<Instance*>& list, Instance& inst) {
    // A newly created instance has the highest id, so the search below is needed just for an older
    // one that rejoins.
    if (list.empty() || list.back()->id() < inst.id()) {
        list.push_back(&inst);
        return;
    }
    auto at = std::lower_bound(list.begin(), list.end(), inst.id(),
                               [](const Instance* i, InstanceId id) { return i->id() < id; });
    list.insert(at, &inst);
}

std::size_t first_after(const std::vector<Instance*>& list, InstanceId id) {
    return std::size_t(
        std::upper_bound(list.begin(), list.end(), id,
                         [](InstanceId id, const Instance* i) { return id < i->id(); }) -
        list.begin());
}

}  // namespace

void World::add_timed(Instance& inst) {
    insert_by_id(timed_, inst);
}

// A handler may set a timer of an instance that had none: it is counted down this frame if it
// comes later in creation order, as a pass over every instance would reach it, and not if it
// was made during the pass.
void World::run_timers() {
    const InstanceId newest = next_id_ - 1;
    InstanceId last = kNoInstance;
    std::size_t k = 0;
    for (;;) {
        // An insertion before k shifts the list, so the place is found again by id. With ids 3, 7,
        // 9 and 7 running, adding 5 puts 7 back at k; as 7 is not after last, the search moves on
        // to 9.
        if (k < timed_.size() && timed_[k]->id_ <= last) k = first_after(timed_, last);
        if (k >= timed_.size() || timed_[k]->id_ > newest) break;
        Instance& i = *timed_[k++];
        last = i.id_;
        // An inactive instance keeps its place in the list with its timers frozen, and they go on
        // when it is activated.
        if (!i.removed_ && i.active_) count_down(i);
    }
    std::erase_if(timed_, [](Instance* i) {
        if (i->removed_) return true;
        if (!i->alarm.all_off() || i->timeline.running) return false;
        // Cleared as it leaves the list, so the flag keeps matching membership and the instance
        // can be added again.
        i->timed_ = false;
        return true;
    });
}

void World::run_pointer() {
    const PointerState& p = input_.pointer(0);
    const bool pressed = input_.pointer_pressed(0), released = input_.pointer_released(0);
    if (!pressed && !released && !p.down) return;
    const Rect& v = view_.area;
    // Scales screen to room: with a view 960 wide at x 500, a pointer at 960 is at 500 + 960 * 960
    // / 1920 = 980.
    const double rx = v.x + p.x * v.w / kScreenWidth, ry = v.y + p.y * v.h / kScreenHeight;
    // A press and a release in the same frame are reported as a press.
    const PointerPhase phase =
        pressed ? PointerPhase::Pressed : (released ? PointerPhase::Released : PointerPhase::Held);
    for_each_active([&](Instance& i) {
        // Each instance first hears of the pointer wherever it is, then a second time if the
        // pointer is on its shape. The first call may remove it, hence the check between them.
        i.on_pointer(PointerEvent{phase, false, rx, ry});
        if (i.removed_ || !i.has_shape()) return;
        if (point_hits(i, rx, ry)) i.on_pointer(PointerEvent{phase, true, rx, ry});
    });
}

void World::run_step() {
    for_each_active_in(steppers_, [](Instance& i) { i.on_step(); });
}

void World::add_mover(Instance& inst) {
    insert_by_id(movers_, inst);
}

namespace {

bool still(const Instance& i) {
    // An instance on a path counts as moving even at zero path speed, so it stays listed until it
    // leaves the path.
    return !i.path.path && i.hspeed == 0 && i.vspeed == 0 && i.gravity == 0 && i.friction == 0;
}

void move_by_itself(Instance& i) {
    if (i.path.path) {
        // A path replaces ordinary motion, so speed, friction and gravity have no effect while it
        // lasts.
        path_advance(i);
        return;
    }
    if (i.friction != 0) {
        double s = i.speed();
        // Friction stops at rest and never reverses: speed 5 with friction 2 goes to 3, 1 and then
        // 0.
        if (s > 0) i.set_speed(std::max(0.0, s - i.friction));
    }
    if (i.gravity != 0) {
        double rad = i.gravity_direction * std::numbers::pi / 180.0;
        // Directions turn anticlockwise while y grows downwards, so the sine is subtracted: at 270
        // degrees it is -1, and gravity adds to vspeed.
        i.hspeed += std::cos(rad) * i.gravity;
        i.vspeed -= std::sin(rad) * i.gravity;
    }
    // Uses the speeds as just changed, so friction and gravity act on this frame's movement.
    if (i.hspeed != 0) i.x += i.hspeed;
    if (i.vspeed != 0) i.y += i.vspeed;
}

}  // namespace

// No handler runs here, so nothing joins the list or changes its activity during the pass.
void World::run_motion() {
    for (Instance* i : movers_) {
        if (i->removed_) continue;
        if (still(*i)) {
            // Only flagged here, as erasing would disturb the loop. An inactive instance that
            // still has speed keeps its place.
            i->moving_ = false;
            continue;
        }
        if (i->active_) move_by_itself(*i);
    }
    std::erase_if(movers_, [](const Instance* i) { return i->removed_ || !i->moving_; });
}

void World::run_contacts() {
    for_each_active_in(contacters_, [&](Instance& a) {
        if (!a.has_shape()) return;
        for (const ContactHandler* h : a.type_->all_contacts()) {
            if (a.removed_ || !a.active_) return;
            // The matches are gathered before any of their handlers run, so each is tested again
            // below: an earlier handler may have removed, deactivated or moved either one. Only
            // the handler of a runs; b's own runs on its turn.
            for (Instance* b : instances_place(a, a.x, a.y, *h->other)) {
                if (a.removed_ || !a.active_) return;
                if (b->removed_ || !b->active_ || !overlapping(a, *b)) continue;
                h->run(a, *b);
            }
        }
    });
}

void World::run_end_step() {
    for_each_active_in(end_steppers_, [](Instance& i) { i.on_end_step(); });
}

void World::add_animating(Instance& inst) {
    insert_by_id(animating_, inst);
}

namespace {

// A single picture shown at one frame a step from its first frame wraps back to it exactly.
bool animation_still(const Instance& i, int frames) {
    return i.sprite_index == kNoSprite || i.image_speed == 0 ||
           (frames == 1 && i.image_speed == 1 && i.image_index == 0);
}

void animate(Instance& i, int frames) {
    i.image_index += i.image_speed;
    // With 4 frames, 4.5 wraps to 0.5, and -0.5 running backwards wraps to 3.5, since floor rounds
    // down to -1.
    if (frames > 0 && (i.image_index >= frames || i.image_index < 0)) {
        // Most of what animates shows a single picture at one frame a step, and wraps every
        // step: its wrap is exactly a subtraction.
        if (frames == 1 && i.image_index >= 1 && i.image_index < 2)
            i.image_index -= 1;
        else
            i.image_index -= std::floor(i.image_index / frames) * frames;
    }
}

}  // namespace

// No handler runs here, so nothing joins the list or changes its activity during the pass.
void World::run_animation() {
    for (Instance* i : animating_) {
        if (i->removed_) continue;
        // Looked up each frame, as the sprite may have changed to one with a different number of
        // frames.
        const int frames = sprites_->frames_of(i->sprite_index);
        if (animation_still(*i, frames)) {
            i->animating_ = false;
            continue;
        }
        if (i->active_) animate(*i, frames);
    }
    std::erase_if(animating_, [](const Instance* i) { return i->removed_ || !i->animating_; });
}

void World::draw() {
    Canvas& c = *canvas_;
    c.set_view(view_.area);
    if (c.shows_nothing()) {
        draw_handlers_only();
    } else {
        draw_everything(c);
    }
    // Scrolled after drawing, so a background is first shown at its starting place, and moved even
    // when nothing is shown, so its offset does not depend on the canvas.
    for (Background& b : backgrounds_) {
        b.offset_x += b.def.hspeed;
        b.offset_y += b.def.vspeed;
    }
}

void World::draw_everything(Canvas& c) {
    layers_.clear();
    for (std::size_t i = 0; i < backgrounds_.size(); ++i)
        if (backgrounds_[i].def.visible) layers_.push_back({backgrounds_[i].def.depth, 0, i});
    for (std::size_t i = 0; i < tile_layers_.size(); ++i)
        if (tile_layers_[i].visible) layers_.push_back({tile_layers_[i].depth, 1, i});
    for (int i = 0; i < particles_->system_count(); ++i)
        layers_.push_back({particles_->system_depth(i), 2, std::size_t(i)});
    // A greater depth is farther back and is drawn first. The sort is stable, so at equal depth
    // backgrounds stay before tiles and tiles before particles.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const Layer& a, const Layer& b) { return a.depth > b.depth; });
    // Who is drawn is settled before anyone draws, as a draw handler may change another.
    draw_order_.sync();
    drawn_.clear();
    for (const DrawOrder::Entry& e : draw_order_.entries())
        if (!e.inst->removed_ && e.inst->active_ && e.inst->visible) drawn_.push_back(e);
    // At the same depth, backgrounds, tiles and particles are drawn before instances.
    std::size_t next = 0;
    // Merges two lists sorted by depth: layers at 100 and 0 with instances at 50 and 0 are drawn
    // as layer 100, instance 50, layer 0, instance 0.
    for (const DrawOrder::Entry& e : drawn_) {
        for (; next < layers_.size() && layers_[next].depth >= e.depth; ++next)
            draw_layer(layers_[next].kind, layers_[next].index);
        // An earlier draw handler may have removed this one. The view test applies only to types
        // that draw their plain sprite, as a handler of its own may draw anywhere.
        if (!e.inst->removed_ && !(e.inst->type_->draws_self && outside_view(*e.inst)))
            e.inst->on_draw(c);
    }
    // What remains lies in front of every instance drawn.
    for (; next < layers_.size(); ++next) draw_layer(layers_[next].kind, layers_[next].index);
}

// Where nothing is shown, drawing a sprite as it is changes nothing, and neither do layers;
// a draw handler of a type's own still runs, in the same order, as it may move cosmetic state.
void World::draw_handlers_only() {
    draw_order_.sync();
    drawn_.clear();
    for (const DrawOrder::Entry& e : draw_order_.entries())
        if (!e.inst->type_->draws_self && !e.inst->removed_ && e.inst->active_ && e.inst->visible)
            drawn_.push_back(e);
    for (const DrawOrder::Entry& e : drawn_)
        if (!e.inst->removed_) e.inst->on_draw(*canvas_);
}

bool World::outside_view(const Instance& inst) const {
    if (inst.sprite_index == kNoSprite) return true;  // draws nothing anywhere
    // An unknown sprite has no size to test, so it is left to the draw call.
    if (!sprites_->valid(inst.sprite_index)) return false;
    const SpriteInfo& s = sprites_->get(inst.sprite_index);
    if (s.width <= 0 || s.height <= 0) return false;  // drawn at the art's own size
    // Far enough either way for any flip, with a pixel to spare for filtering; turned, as far
    // as its farthest corner.
    double rx = std::max(s.origin_x, s.width - s.origin_x) * std::abs(inst.image_xscale) + 1;
    // A height of 100 with its origin at 20 and a scale of 2 reaches max(20, 80) * 2 + 1 = 161
    // pixels.
    double ry = std::max(s.origin_y, s.height - s.origin_y) * std::abs(inst.image_yscale) + 1;
    if (inst.image_angle != 0) rx = ry = std::hypot(rx, ry);
    const Rect& v = view_.area;
    return inst.x + rx <= v.left() || inst.x - rx >= v.right() || inst.y + ry <= v.top() ||
           inst.y - ry >= v.bottom();
}

void World::draw_layer(int kind, std::size_t index) {
    // The kinds are the numbers draw_everything puts in layers_: 0 background, 1 tiles, 2
    // particles.
    switch (kind) {
        case 0:
            draw_background(backgrounds_[index]);
            break;
        case 1:
            draw_tiles(tile_layers_[index]);
            break;
        case 2:
            particles_->draw_system(int(index), *canvas_);
            break;
    }
}

void World::draw_tiles(const TileLayer& layer) {
    // Tiles are drawn at their own size, so one wholly outside the view draws nothing.
    const Rect& v = view_.area;
    for (const Tile& t : layer.tiles) {
        if (t.x >= v.right() || t.y >= v.bottom() || t.x + t.width <= v.left() ||
            t.y + t.height <= v.top())
            continue;
        canvas_->sprite_part(t.tileset, 0, t.left, t.top, t.width, t.height, t.x, t.y);
    }
}

void World::draw_background(const Background& b) {
    if (!sprites_->valid(b.def.sprite)) return;
    const SpriteInfo& s = sprites_->get(b.def.sprite);
    // A zero size would divide by zero below and leave the tiling loops without a step forward.
    if (s.width <= 0 || s.height <= 0) return;
    const Rect& v = view_.area;
    double x0 = b.def.x + b.offset_x, y0 = b.def.y + b.offset_y;
    // Shifts by whole widths so that the first copy starts at the view's left edge or less than
    // one width before it: x0 50, left 1000 and width 300 give 950.
    if (b.def.tile_h) x0 -= std::ceil((x0 - v.left()) / s.width) * s.width;
    if (b.def.tile_v) y0 -= std::ceil((y0 - v.top()) / s.height) * s.height;
    for (double y = y0; y < v.bottom(); y += s.height) {
        for (double x = x0; x < v.right(); x += s.width) {
            // A sprite is placed by its origin, so the origin is added to put its top-left corner
            // at x, y.
            canvas_->sprite(b.def.sprite, 0, x + s.origin_x, y + s.origin_y);
            if (!b.def.tile_h) break;
        }
        if (!b.def.tile_v) break;
    }
}

void World::draw_screen() {
    Canvas& c = *canvas_;
    c.set_screen_space();
    draw_order_.sync();
    screen_drawn_.clear();
    // Unlike draw(), this does not ask for visible, so a hidden instance still draws on the
    // screen.
    for (const DrawOrder::Entry& e : draw_order_.entries())
        if (!e.inst->removed_ && e.inst->active_ && e.inst->type_->screen_draw)
            screen_drawn_.push_back(e.inst);
    for (Instance* i : screen_drawn_)
        if (!i->removed_) i->on_draw_screen(c);
    // Drawn last to cover the game, and called with a null canvas too, as ads may count frames
    // here.
    ads_->update_and_draw(c);
}

void World::finish_frame() {
    particles_->step();
    // Counted before a room change, so the new room's create handlers already see the next frame's
    // number.
    ++frame_;
    finish_frame_bookkeeping();
    if (!pending_room_.empty()) {
        // Emptied before the change, so a goto_room made while the new room is being set up is
        // kept for the end of the next frame.
        const std::string name = std::exchange(pending_room_, {});
        const RoomDef* def = rooms_ ? rooms_->find(name) : nullptr;
        if (!def) throw std::runtime_error("unknown room " + name);
        change_room(*def);
    }
}

void World::finish_frame_bookkeeping() {
    // Skips the pass over the lists in frames where nothing was removed.
    if (!compact_needed_) return;
    std::erase_if(dirty_, [](Instance* i) { return i->removed_; });
    std::erase_if(all_, [](Instance* i) { return i->removed_; });
    for (auto* list : {&begin_steppers_, &steppers_, &end_steppers_, &contacters_, &movers_,
                       &timed_, &animating_})
        std::erase_if(*list, [](Instance* i) { return i->removed_; });
    draw_order_.drop_removed();
    for (auto& list : by_type_) std::erase_if(list, [](Instance* i) { return i->removed_; });
    // Freed last, because the sweeps above read removed_ through pointers to these very instances.
    graveyard_.clear();
    compact_needed_ = false;
}

}  // namespace engine
