/*
 * Keeps one sorted list alive between frames: sync() pulls out the entries whose depth changed,
 * sorts them together with the new instances and merges them into the rest. drop_removed() has to
 * come first, since sync() reads every listed instance.
 */
#include "engine/draw_order.hpp"

#include <algorithm>
#include <iterator>

#include "engine/instance.hpp"

namespace engine {

namespace {

bool drawn_before(const DrawOrder::Entry& a, const DrawOrder::Entry& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.id < b.id;
}

}  // namespace

void DrawOrder::add(Instance& inst) {
    added_.push_back(&inst);
}

void DrawOrder::sync() {
    moving_.clear();
    for (Entry& e : entries_) {
        if (e.depth == e.inst->depth) continue;
        moving_.push_back(Entry{e.inst->depth, e.id, e.inst});
        // Null marks the stale entry for erasing. What remains kept its depth and so its order,
        // which std::merge needs of both inputs.
        e.inst = nullptr;
    }
    for (Instance* inst : added_) moving_.push_back(Entry{inst->depth, inst->id(), inst});
    added_.clear();
    if (moving_.empty()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.inst == nullptr; });
    std::sort(moving_.begin(), moving_.end(), drawn_before);
    merged_.clear();
    std::merge(entries_.begin(), entries_.end(), moving_.begin(), moving_.end(),
               std::back_inserter(merged_), drawn_before);
    entries_.swap(merged_);
}

void DrawOrder::drop_removed() {
    std::erase_if(entries_, [](const Entry& e) { return e.inst->removed(); });
    std::erase_if(added_, [](const Instance* i) { return i->removed(); });
}

}  // namespace engine
