#include "engine/world.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

// The collision grid, the queries it answers, and activation by region, which it speeds up.

namespace engine {

namespace {

Shape shape_of(const Instance& inst) {
    const SpriteId mask =
        inst.mask_index != kNoSprite ? inst.mask_index.get() : inst.sprite_index.get();
    return flipped(inst.world().sprites().get(mask).shape, inst.image_xscale < 0,
                   inst.image_yscale < 0);
}

Polygon polygon_of(const Instance& inst, double at_x, double at_y) {
    return shape_polygon(inst.bbox_at(at_x, at_y), shape_of(inst));
}

// A box or a slope that a query asks about. Against a box, a box needs only its bounds, so
// its polygon is built only when something that is not a box is met.
class Probe {
  public:
    Probe(const Box& box, Shape shape) : bounds_(box), is_box_(shape == Shape::Box) {
        if (is_box_) return;
        polygon_ = shape_polygon(box, shape);
        bounds_ = polygon_->bounds;
    }
    const Box& bounds() const { return bounds_; }
    // `box` is the instance's box as the grid holds it, which is its box once it is flushed.
    bool hits(const Instance& inst, const Box& box) {
        if (is_box_) {
            const SpriteId mask =
                inst.mask_index != kNoSprite ? inst.mask_index.get() : inst.sprite_index.get();
            if (inst.world().sprites().get(mask).shape == Shape::Box) return overlap(bounds_, box);
            if (!polygon_) polygon_ = shape_polygon(bounds_, Shape::Box);
        }
        return overlap(*polygon_, polygon_of(inst, inst.x, inst.y));
    }

  private:
    Box bounds_;
    bool is_box_;
    std::optional<Polygon> polygon_;
};

Box box_around(const Polygon& p) {
    return p.bounds;
}

// Most of what is asked about is a box against boxes, which needs no polygon built; `box` is
// the instance's box as the grid holds it, which is its box once the grid is flushed.
bool overlaps(const Polygon& p, bool p_is_box, const Instance& inst, const Box& box) {
    if (p_is_box) {
        const SpriteId mask =
            inst.mask_index != kNoSprite ? inst.mask_index.get() : inst.sprite_index.get();
        if (inst.world().sprites().get(mask).shape == Shape::Box) return overlap(p.bounds, box);
    }
    return overlap(p, polygon_of(inst, inst.x, inst.y));
}

}  // namespace

// ---------------------------------------------------------------- collision

namespace {

// How far around a query the nearby cache reaches, and how near the query before it must
// have been for the cache to be worth building.
constexpr double kNearMargin = 32, kNearRepeat = 16;

Box grown(const Box& b, double by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

bool holds(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

bool World::in_near_cache(const Instance& inst) const {
    return near_.valid && inst.near_generation_ == near_.generation;
}

void World::grid_insert(Instance& inst) {
    inst.indexed_box_ = inst.bbox();
    grid_.insert(&inst, inst.indexed_box_);
    inst.indexed_ = true;
    if (near_.valid && CollisionGrid::reaches(near_.area, inst.indexed_box_)) near_.valid = false;
}

void World::grid_erase(Instance& inst) {
    if (!inst.indexed_) return;
    grid_.erase(&inst, inst.indexed_box_);
    inst.indexed_ = false;
    if (in_near_cache(inst)) near_.valid = false;
}

// One the cache holds keeps its place there with its new box; one it does not hold that
// comes into its area makes it stale.
void World::grid_move(Instance& inst) {
    grid_.erase(&inst, inst.indexed_box_);
    inst.indexed_box_ = inst.bbox();
    grid_.insert(&inst, inst.indexed_box_);
    if (in_near_cache(inst))
        near_.entries[inst.near_slot_].box = inst.indexed_box_;
    else if (near_.valid && CollisionGrid::reaches(near_.area, inst.indexed_box_))
        near_.valid = false;
}

void World::grid_flush() {
    for (Instance* inst : dirty_) {
        inst->shape_dirty_ = false;
        if (inst->removed_) continue;
        if (!inst->has_shape()) {
            grid_erase(*inst);
            continue;
        }
        if (!inst->indexed_) {
            grid_insert(*inst);
        } else if (inst->bbox() != inst->indexed_box_) {
            grid_move(*inst);
        }
    }
    dirty_.clear();
}

void World::build_near(const Box& area) {
    near_.valid = true;
    near_.area = grown(area, kNearMargin);
    const std::uint64_t generation = ++near_.generation;
    near_.entries.clear();
    const std::uint64_t mark = ++query_mark_;
    grid_.visit(near_.area, [&](Instance* i, const Box& box) {
        if (i->query_mark_ == mark) return;
        i->query_mark_ = mark;
        i->near_generation_ = generation;
        i->near_slot_ = std::uint32_t(near_.entries.size());
        near_.entries.push_back({i, box});
    });
}

// Calls f once with every instance whose box reaches `area`, and that box, from the nearby
// cache when it holds the area, else from the grid.
template <class F>
void World::visit_near(const Box& area, F&& f) {
    if (!(near_.valid && holds(near_.area, area))) {
        const bool repeated = holds(grown(near_.last_query, kNearRepeat), area);
        near_.last_query = area;
        if (!repeated) {
            const std::uint64_t mark = ++query_mark_;
            grid_.visit(area, [&](Instance* i, const Box& box) {
                if (i->query_mark_ == mark) return;
                i->query_mark_ = mark;
                f(i, box);
            });
            return;
        }
        build_near(area);
    }
    for (const CollisionGrid::Entry& e : near_.entries)
        if (CollisionGrid::reaches(area, e.box)) f(e.inst, e.box);
}

template <class Test>
Instance* World::first_hit(const Box& area, const ObjectType& type, const Instance* except,
                           Test&& test) {
    grid_flush();
    Instance* best = nullptr;
    visit_near(area, [&](Instance* i, const Box& box) {
        if (i->removed_ || !i->active_ || i == except || !i->type_->is_a(type)) return;
        if (best && i->id_ > best->id_) return;
        if (test(*i, box)) best = i;
    });
    return best;
}

template <class Test>
void World::all_hits(const Box& area, const ObjectType& type, const Instance* except, Test&& test,
                     std::vector<Instance*>& out) {
    grid_flush();
    visit_near(area, [&](Instance* i, const Box& box) {
        if (i->removed_ || !i->active_ || i == except || !i->type_->is_a(type)) return;
        if (test(*i, box)) out.push_back(i);
    });
    std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->id_ < b->id_; });
}

Instance* World::collision_point(double x, double y, const ObjectType& type,
                                 const Instance* except) {
    Polygon p = pixel_polygon(x, y);
    const bool box = is_box(p);
    return first_hit(box_around(p), type, except,
                     [&](Instance& i, const Box& at) { return overlaps(p, box, i, at); });
}

Instance* World::collision_rect(double x1, double y1, double x2, double y2, const ObjectType& type,
                                const Instance* except) {
    Probe probe(Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)},
                Shape::Box);
    return first_hit(probe.bounds(), type, except,
                     [&](Instance& i, const Box& at) { return probe.hits(i, at); });
}

Instance* World::collision_line(double x1, double y1, double x2, double y2, const ObjectType& type,
                                const Instance* except) {
    Polygon p = line_polygon(x1, y1, x2, y2);
    const bool box = is_box(p);
    return first_hit(box_around(p), type, except,
                     [&](Instance& i, const Box& at) { return overlaps(p, box, i, at); });
}

Instance* World::collision_circle(double x, double y, double radius, const ObjectType& type,
                                  const Instance* except) {
    Box b{x - radius, y - radius, x + radius, y + radius};
    return first_hit(b, type, except, [&](Instance& i, const Box&) {
        return overlap_circle(x, y, radius, polygon_of(i, i.x, i.y));
    });
}

bool World::place_meeting(const Instance& self, double x, double y, const ObjectType& type) {
    return instance_place(self, x, y, type) != nullptr;
}

bool World::place_meeting(const Instance& self, double x, double y, const Instance& other) {
    if (!self.has_shape() || !other.has_shape() || other.removed_ || !other.active_ ||
        &self == &other)
        return false;
    grid_flush();
    return overlap(polygon_of(self, x, y), polygon_of(other, other.x, other.y));
}

Instance* World::instance_place(const Instance& self, double x, double y, const ObjectType& type) {
    if (!self.has_shape()) return nullptr;
    Probe probe(self.bbox_at(x, y), shape_of(self));
    return first_hit(probe.bounds(), type, &self,
                     [&](Instance& i, const Box& at) { return probe.hits(i, at); });
}

std::vector<Instance*> World::instances_place(const Instance& self, double x, double y,
                                              const ObjectType& type) {
    std::vector<Instance*> out;
    if (!self.has_shape()) return out;
    Probe probe(self.bbox_at(x, y), shape_of(self));
    all_hits(
        probe.bounds(), type, &self, [&](Instance& i, const Box& at) { return probe.hits(i, at); },
        out);
    return out;
}

Instance* World::nearest(double x, double y, const ObjectType& type, const Instance* except) const {
    Instance* best = nullptr;
    double best_d = 0;
    for (Instance* i : by_type_[type.index]) {
        if (i->removed_ || !i->active_ || i == except) continue;
        double d = std::hypot(i->x - x, i->y - y);
        if (!best || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

bool World::overlapping(const Instance& a, const Instance& b) const {
    if (!a.has_shape() || !b.has_shape() || &a == &b) return false;
    return overlap(polygon_of(a, a.x, a.y), polygon_of(b, b.x, b.y));
}

bool World::point_hits(const Instance& inst, double x, double y) {
    grid_flush();
    return overlap(pixel_polygon(x, y), polygon_of(inst, inst.x, inst.y));
}

// ---------------------------------------------------------------- activation by region

void World::activate_only_near(const std::vector<const ObjectType*>& regional,
                               const ObjectType* everywhere, const Rect& area) {
    grid_flush();
    const Box box{area.left(), area.top(), area.right(), area.bottom()};
    const std::uint64_t mark = ++query_mark_;
    int switched_off = 0;
    for (const ObjectType* t : regional)
        for (Instance* i : by_type_[t->index]) {
            if (i->removed_ || i->query_mark_ == mark) continue;
            i->query_mark_ = mark;
            const bool on = (everywhere && i->type_->is_a(*everywhere)) ||
                            (i->indexed_ ? i->indexed_box_.overlaps(box) : in_area(*i, area));
            set_active(*i, on);
            switched_off += !on;
        }
    if (everywhere) activate(*everywhere);
    // Only when something else is off does the area need looking at.
    if (inactive_ > switched_off) activate_region(area, true);
}

bool World::in_area(const Instance& inst, const Rect& area) const {
    if (!inst.has_shape()) return area.contains(inst.x, inst.y);
    return inst.bbox().overlaps(Box{area.left(), area.top(), area.right(), area.bottom()});
}

void World::deactivate_region(const Rect& area, bool inside, const ObjectType* type,
                              const Instance* except) {
    for (Instance* i : type ? by_type_[type->index] : all_)
        if (i != except && !i->removed_ && in_area(*i, area) == inside) set_active(*i, false);
}

void World::activate_region(const Rect& area, bool inside, const ObjectType* type) {
    grid_flush();
    if (!inside) {
        for (Instance* i : type ? by_type_[type->index] : all_)
            if (!i->removed_ && !in_area(*i, area)) set_active(*i, true);
        return;
    }
    // Everything with a shape is in the grid once it is flushed, so only the cells under the
    // area are looked at; what has no shape stands at its point and is not in the grid.
    const Box box{area.left(), area.top(), area.right(), area.bottom()};
    // Switching one on twice is the same as once, so one met in several cells needs no mark.
    grid_.visit(box, [&](Instance* i, const Box& at) {
        if (!at.overlaps(box) || i->active_ || i->removed_) return;
        if (!type || i->type_->is_a(*type)) set_active(*i, true);
    });
    for (Instance* i : type ? by_type_[type->index] : all_)
        if (!i->indexed_ && !i->removed_ && in_area(*i, area)) set_active(*i, true);
}

}  // namespace engine
