#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Instance;

// An ordered list of moments (in frames) with the actions an instance runs at each.
struct TimelineDef {
    std::string name;
    std::map<int, std::vector<std::function<void(Instance&)>>> moments;
};

class TimelineRegistry {
  public:
    TimelineDef& add(const std::string& name);
    const TimelineDef* find(const std::string& name) const;

  private:
    std::map<std::string, TimelineDef> timelines_;
};

// Starts an instance's timeline from its first moment.
void timeline_start(Instance& inst, const TimelineDef& tl, double speed = 1, bool loop = false);
// Runs the moments the timeline passes this frame and moves it on; called by the world.
void timeline_advance(Instance& inst);

}  // namespace engine
