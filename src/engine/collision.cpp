/*
 * Builds small convex polygons for boxes, slopes, pixels and lines, and tests them for overlap
 * from the cheapest test to the dearest: bounds, then the shortcut for two boxes, then projection
 * on edge normals. The grid methods at the end file instances under the cells their boxes cover,
 * so that only near ones need those tests. Polygons that merely touch do not overlap, which kSlack
 * guards against rounding.
 */
#include "engine/collision.hpp"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Overlap smaller than this is touching, not overlapping.
constexpr double kSlack = 1e-7;

// The bounds start inside out, so the first point sets all four sides. The list may hold at most 8
// points, the size of Polygon::points.
Polygon from_points(std::initializer_list<Point> pts) {
    Polygon p;
    p.bounds = Box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (Point q : pts) {
        p.points[p.count++] = q;
        p.bounds.left = std::min(p.bounds.left, q.x);
        p.bounds.top = std::min(p.bounds.top, q.y);
        p.bounds.right = std::max(p.bounds.right, q.x);
        p.bounds.bottom = std::max(p.bounds.bottom, q.y);
    }
    return p;
}

struct Interval {
    double low, high;
};

Interval project(const Polygon& p, Point axis) {
    Interval r{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (int i = 0; i < p.count; ++i) {
        double d = p.points[i].x * axis.x + p.points[i].y * axis.y;
        r.low = std::min(r.low, d);
        r.high = std::max(r.high, d);
    }
    return r;
}

// Two convex polygons are apart exactly when their projections are apart on the normal of some
// edge of one of them. Only a's edges are tried here, so a full test needs a second call with the
// two swapped.
bool separated_on_edges_of(const Polygon& a, const Polygon& b) {
    for (int i = 0; i < a.count; ++i) {
        Point p = a.points[i], q = a.points[(i + 1) % a.count];
        Point axis{q.y - p.y, p.x - q.x};
        double len = std::hypot(axis.x, axis.y);
        // Repeated points make an edge of no length, which has no normal and would divide by zero
        // below. Scaling the others to length 1 makes the projected overlap a distance in pixels,
        // comparable with kSlack.
        if (len == 0) continue;
        axis = {axis.x / len, axis.y / len};
        Interval ia = project(a, axis), ib = project(b, axis);
        if (std::min(ia.high, ib.high) - std::max(ia.low, ib.low) <= kSlack) return true;
    }
    return false;
}

bool bounds_overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kSlack;
}

double distance_to_segment(Point c, Point p, Point q) {
    double dx = q.x - p.x, dy = q.y - p.y;
    double len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, 0 at p and 1 at q. For c (5,3) and a
    // segment from (0,0) to (4,0), 20/16 is clamped to 1, so the distance is measured to q.
    double t = len2 == 0 ? 0 : std::clamp(((c.x - p.x) * dx + (c.y - p.y) * dy) / len2, 0.0, 1.0);
    return std::hypot(c.x - (p.x + t * dx), c.y - (p.y + t * dy));
}

// A point inside a convex polygon lies on the same side of every edge, so cross products of both
// signs mean it is outside. Looking for mixed signs rather than one given sign makes the winding
// irrelevant. A point on an edge counts as inside.
bool contains(const Polygon& p, Point c) {
    bool any_positive = false, any_negative = false;
    for (int i = 0; i < p.count; ++i) {
        Point a = p.points[i], b = p.points[(i + 1) % p.count];
        double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        any_positive |= cross > kSlack;
        any_negative |= cross < -kSlack;
    }
    return !(any_positive && any_negative);
}

}  // namespace

// A slope is named after the corner that holds its right angle, so a flip swaps that corner's
// side: SlopeBR with flip_x becomes SlopeBL. Box must return early, as the two flags would
// otherwise turn it into SlopeTL.
Shape flipped(Shape shape, bool flip_x, bool flip_y) {
    bool bottom = shape == Shape::SlopeBR || shape == Shape::SlopeBL;
    bool right = shape == Shape::SlopeBR || shape == Shape::SlopeTR;
    if (shape == Shape::Box) return shape;
    bottom ^= flip_y;
    right ^= flip_x;
    if (bottom) return right ? Shape::SlopeBR : Shape::SlopeBL;
    return right ? Shape::SlopeTR : Shape::SlopeTL;
}

Polygon shape_polygon(const Box& b, Shape shape) {
    Point tl{b.left, b.top}, tr{b.right, b.top}, br{b.right, b.bottom}, bl{b.left, b.bottom};
    switch (shape) {
        case Shape::SlopeBR:
            return from_points({tr, br, bl});
        case Shape::SlopeBL:
            return from_points({tl, br, bl});
        case Shape::SlopeTR:
            return from_points({tl, tr, br});
        case Shape::SlopeTL:
            return from_points({tl, tr, bl});
        case Shape::Box:
            break;
    }
    // A box with its sides swapped goes through from_points, which puts the bounds in order;
    // otherwise b already is the bounds.
    if (b.left > b.right || b.top > b.bottom) return from_points({tl, tr, br, bl});
    Polygon p;
    p.points = {tl, tr, br, bl};
    p.count = 4;
    p.bounds = b;
    return p;
}

Polygon pixel_polygon(double x, double y) {
    // Floor, not truncation, keeps this right left of zero: x = -0.5 lies in the pixel from -1 to
    // 0.
    double px = std::floor(x), py = std::floor(y);
    return shape_polygon(Box{px, py, px + 1, py + 1}, Shape::Box);
}

Polygon line_polygon(double x1, double y1, double x2, double y2) {
    double ax = std::floor(x1), ay = std::floor(y1), bx = std::floor(x2), by = std::floor(y2);
    // Puts the left end first, or the upper one in a shared column, so that only a falling and a
    // rising line remain to be handled below.
    if (ax > bx || (ax == bx && ay > by)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // The hull of the two end pixels: a hexagon (or a box when the line is straight).
    if (ax == bx || ay == by)
        return shape_polygon(
            Box{std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1},
            Shape::Box);
    // y grows downwards, so this line falls to the right. From (0,0) to (3,2) the hull is (0,0),
    // (1,0), (4,2), (4,3), (3,3), (0,1); the end pixels' corners (1,1) and (3,2) lie inside it and
    // are left out.
    if (by > ay)
        return from_points(
            {{ax, ay}, {ax + 1, ay}, {bx + 1, by}, {bx + 1, by + 1}, {bx, by + 1}, {ax, ay + 1}});
    return from_points(
        {{ax, ay + 1}, {ax, ay}, {bx, by}, {bx + 1, by}, {bx + 1, by + 1}, {ax + 1, ay + 1}});
}

// Relies on the corner order of shape_polygon, top left, top right, bottom right, bottom left: it
// checks only that the first edge is level and the second upright.
bool is_box(const Polygon& p) {
    return p.count == 4 && p.points[0].y == p.points[1].y && p.points[1].x == p.points[2].x;
}

bool overlap(const Box& a, const Box& b) {
    return bounds_overlap(a, b);
}

bool overlap(const Polygon& a, const Polygon& b) {
    if (!bounds_overlap(a.bounds, b.bounds)) return false;
    if (is_box(a) && is_box(b)) return true;  // two boxes: their bounds are the whole test
    return !separated_on_edges_of(a, b) && !separated_on_edges_of(b, a);
}

bool overlap_circle(double cx, double cy, double radius, const Polygon& p) {
    Point c{cx, cy};
    // Needed because a small circle deep inside a polygon is far from every edge: with radius 1 at
    // the middle of a 100 by 100 box, the nearest edge is 50 away.
    if (contains(p, c)) return true;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < p.count; ++i)
        best = std::min(best, distance_to_segment(c, p.points[i], p.points[(i + 1) % p.count]));
    return best < radius - kSlack;
}

// Adds an entry to each cell the box covers: one from x 200 to 300 goes into columns 0 and 1. The
// entry holds the box as it is now, so an instance that moves has to be erased with its old box
// and inserted with the new one.
void CollisionGrid::insert(Instance* inst, const Box& box) {
    visit_cells(
        box,
        [&](std::vector<Entry>& cell) {
            cell.push_back({inst, box});
        },
        true);
}

// The box picks the cells to search, so it must be the one given to insert, or entries stay behind
// in the cells it misses. Cells are not created here, and one that lacks the instance is left as
// it is.
void CollisionGrid::erase(Instance* inst, const Box& box) {
    visit_cells(
        box,
        [&](std::vector<Entry>& cell) {
            auto it = std::find_if(cell.begin(), cell.end(),
                                   [inst](const Entry& e) { return e.inst == inst; });
            // Overwriting with the last entry and dropping that one avoids shifting the rest, so
            // the order within a cell is not kept.
            if (it != cell.end()) {
                *it = cell.back();
                cell.pop_back();
            }
        },
        false);
}

}  // namespace engine
