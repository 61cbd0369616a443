/*
 * Moves an instance along a polyline at constant speed. Progress is kept as a fraction of the
 * total length, from 0 to 1, which path_point_at() turns into a point. path_start() sets the state
 * and offset, path_advance() moves one step and applies the end rule, and a null path pointer
 * means that no path is being followed.
 */
#include "engine/path.hpp"

#include <cmath>

#include "engine/numbers.hpp"

namespace engine {

namespace {

double segment_length(const PathPoint& a, const PathPoint& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

int segment_count(const PathDef& p) {
    int n = int(p.points.size());
    if (n < 2) return 0;
    // A closed path has one more segment, from the last point back to the first; point() wraps the
    // index for it.
    return p.closed ? n : n - 1;
}

const PathPoint& point(const PathDef& p, int i) {
    return p.points[i % p.points.size()];
}

void place_on_path(Instance& inst) {
    PathPoint at = path_point_at(*inst.path.path, inst.path.position);
    inst.x = at.x + inst.path.offset_x;
    inst.y = at.y + inst.path.offset_y;
}

}  // namespace

double path_length(const PathDef& p) {
    double total = 0;
    for (int i = 0; i < segment_count(p); ++i)
        total += segment_length(point(p, i), point(p, i + 1));
    return total;
}

PathPoint path_point_at(const PathDef& p, double position) {
    if (p.points.empty()) return {};
    double total = path_length(p);
    if (total <= 0) return p.points.front();
    double left = std::clamp(position, 0.0, 1.0) * total;
    for (int i = 0; i < segment_count(p); ++i) {
        const PathPoint &a = point(p, i), &b = point(p, i + 1);
        double len = segment_length(a, b);
        // For points (0, 0), (10, 0) and (10, 30), position 0.5 is 20 along: 10 use up the first
        // segment and 10 of 30 remain, giving (10, 10). The last segment takes any rounding left
        // over.
        if (left <= len || i == segment_count(p) - 1) {
            double t = len > 0 ? std::min(left / len, 1.0) : 0;
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        left -= len;
    }
    return p.closed ? p.points.front() : p.points.back();
}

void path_start(Instance& inst, const PathDef& p, double speed, PathEnd end, bool absolute) {
    // Only the address of the path is kept, so it must outlive the movement. A negative speed
    // starts at the far end.
    inst.path = PathState{&p, speed < 0 ? 1.0 : 0.0, speed, end, absolute, 0, 0};
    if (!absolute && !p.points.empty()) {
        PathPoint first = path_point_at(p, inst.path.position);
        // The offset keeps a relative start in place: an instance at 100 on a path starting at 10
        // gets 90.
        inst.path.offset_x = inst.x - first.x;
        inst.path.offset_y = inst.y - first.y;
    }
    inst.hspeed = inst.vspeed = 0;
    note_motion_changed(inst);
    place_on_path(inst);
}

void path_end(Instance& inst) {
    inst.path.path = nullptr;
}

void path_advance(Instance& inst) {
    PathState& s = inst.path;
    if (!s.path) return;
    double total = path_length(*s.path);
    if (total <= 0) {
        path_end(inst);
        return;
    }
    // Speed is a distance per step: 5 on a path of length 200 adds 0.025.
    s.position += s.speed / total;
    // The end is reached when the position comes to it: a sum of fractions of the length
    // may stop a hair short of 1 (or of 0 going back).
    const bool past_end = s.speed > 0 && num::ge(s.position, 1);
    if (past_end || (s.speed < 0 && num::le(s.position, 0))) {
        switch (s.end) {
            case PathEnd::Stop:
                s.position = past_end ? 1 : 0;
                // Must come before path_end(), which clears the pointer this reads.
                place_on_path(inst);
                path_end(inst);
                return;
            case PathEnd::Restart:
                s.position += past_end ? -1 : 1;
                break;
            case PathEnd::Continue: {
                PathPoint from = path_point_at(*s.path, past_end ? 1 : 0);
                PathPoint to = path_point_at(*s.path, past_end ? 0 : 1);
                // Shifts the next lap to begin where this one ended; on a closed path the shift is
                // zero.
                s.offset_x += from.x - to.x;
                s.offset_y += from.y - to.y;
                s.position += past_end ? -1 : 1;
                break;
            }
            case PathEnd::Reverse:
                // Overshoot is reflected: 1.03 becomes 0.97, and -0.03 becomes 0.03.
                s.position = past_end ? 2 - s.position : -s.position;
                s.speed = -s.speed;
                break;
        }
    }
    place_on_path(inst);
}

}  // namespace engine
