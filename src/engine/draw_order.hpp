#pragma once

#include <vector>

#include "engine/types.hpp"

namespace engine {

class Instance;

// The instances in the order they are drawn, deepest first and in creation order within a
// depth, kept from frame to frame: only a new instance or a changed depth moves anything.
class DrawOrder {
  public:
    struct Entry {
        double depth;  // as it was at the last sync
        InstanceId id;
        Instance* inst;
    };

    void add(Instance& inst);  // takes its place at the next sync
    // Takes in new instances and changed depths; removed ones must have been dropped.
    void sync();
    void drop_removed();
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_, moving_, merged_;
    std::vector<Instance*> added_;
};

}  // namespace engine
