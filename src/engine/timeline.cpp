/*
 * Keeps named timelines and plays them on instances. An instance holds a pointer to the shared
 * definition with its own position and speed, so the definition must outlive its use. Each advance
 * runs the moments just passed and then stores the new position.
 */
#include "engine/timeline.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/instance.hpp"
#include "engine/numbers.hpp"

namespace engine {

TimelineDef& TimelineDef::at(int frame, Action action) {
    moments[frame].push_back(std::move(action));
    return *this;
}

TimelineDef& TimelineRegistry::add(const std::string& name) {
    TimelineDef& t = timelines_[name];
    t.name = name;
    return t;
}

const TimelineDef* TimelineRegistry::find(const std::string& name) const {
    auto it = timelines_.find(name);
    return it == timelines_.end() ? nullptr : &it->second;
}

TimelineRegistry& timelines() {
    static TimelineRegistry registry;
    return registry;
}

TimelineDecl::TimelineDecl(const std::string& name,
                           const std::function<void(TimelineDef&)>& describe) {
    // add() hands back an existing timeline, so without this check a second declaration would
    // append its actions to the first.
    if (timelines().find(name)) throw std::logic_error("timeline declared twice: " + name);
    TimelineDef& t = timelines().add(name);
    if (describe) describe(t);
}

void timeline_start(Instance& inst, const TimelineDef& tl, double speed, bool loop) {
    inst.timeline = TimelineState{true, loop, &tl, 0, speed};
    // Tells the world that the instance now needs the timer phase; timeline_give does not, as
    // nothing runs yet.
    note_timer_set(inst);
}

void timeline_give(Instance& inst, const TimelineDef& tl) {
    inst.timeline = TimelineState{false, false, &tl, 0, 1};
}

void timeline_advance(Instance& inst) {
    TimelineState& s = inst.timeline;
    if (!s.timeline || !s.running || s.timeline->moments.empty()) return;
    const TimelineDef& tl = *s.timeline;
    // At speed 0.5, position 1 covers [1, 1.5) and runs moment 1; the next frame covers [1.5, 2)
    // and runs none.
    const double from = s.position, to = s.position + s.speed;
    // Moments in [from, to): each runs once as the timeline passes it. The bounds are
    // tolerant, as a position that is a sum of fractions lands a hair off the whole numbers.
    for (auto it = tl.moments.lower_bound(int(std::ceil(from - num::kTolerance)));
         it != tl.moments.end() && num::lt(it->first, to); ++it) {
        for (const auto& action : it->second) {
            action(inst);
            // An action may remove the instance or give it another timeline, whose new position
            // must not be overwritten below.
            if (inst.removed() || inst.timeline.timeline != &tl) return;
        }
    }
    s.position = to;
    // With the last moment at 10 and speed 1, position 10 is not past it: that moment runs next
    // frame, and the timeline stops or wraps on reaching 11.
    if (num::gt(s.position, tl.moments.rbegin()->first)) {
        if (s.loop)
            s.position = 0;
        else
            s.running = false;
    }
}

}  // namespace engine
