#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Instance;

// An ordered list of moments (in frames) with the actions an instance runs at each.
struct TimelineDef {
    using Action = std::function<void(Instance&)>;

    std::string name;
    std::map<int, std::vector<Action>> moments;

    // Adds an action at `frame`; several at one frame run in the order they were added.
    TimelineDef& at(int frame, Action action);
};

class TimelineRegistry {
  public:
    TimelineDef& add(const std::string& name);
    const TimelineDef* find(const std::string& name) const;

  private:
    std::map<std::string, TimelineDef> timelines_;
};

// Every timeline the game declares; a world reads it unless its setup gives another.
TimelineRegistry& timelines();

// Declares a timeline at start-up:
//   const engine::TimelineDecl tl_x{"tl_x", [](engine::TimelineDef& t) { t.at(0, ...); }};
struct TimelineDecl {
    TimelineDecl(const std::string& name, const std::function<void(TimelineDef&)>& describe);
};

// Starts an instance's timeline from its first moment.
void timeline_start(Instance& inst, const TimelineDef& tl, double speed = 1, bool loop = false);
// Gives an instance a timeline without running it, as a room does.
void timeline_give(Instance& inst, const TimelineDef& tl);
// Runs the moments the timeline passes this frame and moves it on; called by the world.
void timeline_advance(Instance& inst);

}  // namespace engine
