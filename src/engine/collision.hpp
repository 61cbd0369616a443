#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/sprites.hpp"
#include "engine/types.hpp"

namespace engine {

class Instance;

struct Point {
    double x = 0, y = 0;
};

// A convex polygon: a box, a slope triangle, a pixel, or a line swept by a pixel.
struct Polygon {
    std::array<Point, 8> points{};
    int count = 0;
    Box bounds;
};

Shape flipped(Shape shape, bool flip_x, bool flip_y);
Polygon shape_polygon(const Box& box, Shape shape);
// The pixel that holds (x, y).
Polygon pixel_polygon(double x, double y);
// Every pixel the segment passes, as the segment swept by one pixel.
Polygon line_polygon(double x1, double y1, double x2, double y2);
// True when the two overlap with some area; touching edges do not count.
bool overlap(const Polygon& a, const Polygon& b);
// The same test for two boxes, which is all two boxes need.
bool overlap(const Box& a, const Box& b);
bool is_box(const Polygon& p);
bool overlap_circle(double cx, double cy, double radius, const Polygon& p);

// Instances by the cells of a fixed grid that their boxes cover, so that a query looks
// only at what is near it whatever the size of the room.
class CollisionGrid {
  public:
    static constexpr double kCell = 256;

    void insert(Instance* inst, const Box& box);
    void erase(Instance* inst, const Box& box);
    void clear() {
        for (auto& cell : flat_) cell.clear();
        cells_.clear();
    }

    // Calls f with every instance whose box reaches `area` or touches it, and that box (the
    // exact test decides about touching); one that spans several cells may come more than once.
    template <class F>
    void visit(const Box& area, F&& f) const {
        auto [x0, y0, x1, y1] = span(area);
        for (std::int64_t cy = y0; cy <= y1; ++cy)
            for (std::int64_t cx = x0; cx <= x1; ++cx) {
                const std::vector<Entry>* cell = find(cx, cy);
                if (!cell) continue;
                for (const Entry& e : *cell)
                    if (reaches(area, e.box)) f(e.inst, e.box);
            }
    }

    // The box is kept beside the instance so that a query can pass over the many in a cell
    // that are nowhere near it without reaching into each instance's memory.
    struct Entry {
        Instance* inst;
        Box box;
    };
    static bool reaches(const Box& a, const Box& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    }

  private:
    template <class F>
    void visit_cells(const Box& area, F&& f, bool create) {
        auto [x0, y0, x1, y1] = span(area);
        for (std::int64_t cy = y0; cy <= y1; ++cy)
            for (std::int64_t cx = x0; cx <= x1; ++cx) {
                if (in_flat(cx, cy)) {
                    f(flat_[flat_index(cx, cy)]);
                    continue;
                }
                if (create) {
                    f(cells_[key(cx, cy)]);
                    continue;
                }
                auto it = cells_.find(key(cx, cy));
                if (it != cells_.end()) f(it->second);
            }
    }
    struct Span {
        std::int64_t x0, y0, x1, y1;
    };
    // A box ends just before its right and bottom edges: one ending on a cell's edge does not
    // reach into the next cell.
    static Span span(const Box& b) {
        return {cell(b.left), cell(b.top), last_cell(b.left, b.right), last_cell(b.top, b.bottom)};
    }
    static std::int64_t cell(double v) { return floor_int(v * (1 / kCell)); }
    static std::int64_t last_cell(double low, double high) {
        const double q = high * (1 / kCell);
        const std::int64_t f = floor_int(q);
        return q == double(f) && high > low ? f - 1 : f;
    }
    // std::floor is a library call on the baseline instruction set, and the grid asks it
    // four times a query.
    static std::int64_t floor_int(double v) {
        const auto t = std::int64_t(v);
        return double(t) > v ? t - 1 : t;
    }
    static std::uint64_t key(std::int64_t cx, std::int64_t cy) {
        return (std::uint64_t(cx) << 32) ^ (std::uint64_t(cy) & 0xFFFFFFFFull);
    }
    // The cells of the largest rooms, and of what stands a little above or left of them, are
    // held in one array; a cell beyond them, in a map.
    static constexpr std::int64_t kFlatFirst = -16, kFlatColumns = 160, kFlatRows = 96;
    static bool in_flat(std::int64_t cx, std::int64_t cy) {
        return cx >= kFlatFirst && cx < kFlatFirst + kFlatColumns && cy >= kFlatFirst &&
               cy < kFlatFirst + kFlatRows;
    }
    static std::size_t flat_index(std::int64_t cx, std::int64_t cy) {
        return std::size_t((cy - kFlatFirst) * kFlatColumns + (cx - kFlatFirst));
    }
    const std::vector<Entry>* find(std::int64_t cx, std::int64_t cy) const {
        if (in_flat(cx, cy)) return &flat_[flat_index(cx, cy)];
        auto it = cells_.find(key(cx, cy));
        return it == cells_.end() ? nullptr : &it->second;
    }
    std::vector<std::vector<Entry>> flat_ =
        std::vector<std::vector<Entry>>(std::size_t(kFlatColumns * kFlatRows));
    std::unordered_map<std::uint64_t, std::vector<Entry>> cells_;
};

}  // namespace engine
