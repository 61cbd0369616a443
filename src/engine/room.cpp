/*
 * Finds room definitions by name or number, reading an unread one when first asked and keeping the
 * result in its slot, and keeps start code by room name. Returned pointers stay good while other
 * rooms are added, but adding the same name again replaces what they point to.
 */
#include "engine/room.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

// Counts the fewest insertions, deletions and replacements that turn one name into the other,
// ignoring case, with a single row of the table: "Room1" and "rm1" are 2 apart.
std::size_t edit_distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, as the next column needs it as its diagonal.
            std::size_t above = row[j];
            bool same = std::tolower(a[i - 1]) == std::tolower(b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

void RoomRegistry::add(RoomDef room) {
    Slot& slot = rooms_[room.name];
    slot.number = room.number;
    slot.read = nullptr;
    slot.def = std::move(room);
}

void RoomRegistry::add_unread(const std::string& name, int number, Reader read) {
    Slot& slot = rooms_[name];
    slot.number = number;
    slot.read = std::move(read);
    slot.def.reset();
}

const RoomDef* RoomRegistry::read(const Slot& slot) const {
    if (!slot.def) slot.def = slot.read();
    return &*slot.def;
}

const RoomDef* RoomRegistry::find(const std::string& name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : read(it->second);
}

const RoomDef* RoomRegistry::find(int number) const {
    // The number is kept in the slot, so only the matching room is read.
    for (const auto& [name, slot] : rooms_)
        if (slot.number == number) return read(slot);
    return nullptr;
}

void RoomRegistry::read_all() const {
    for (const auto& [name, slot] : rooms_) read(slot);
}

std::vector<std::string> RoomRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, slot] : rooms_) out.push_back(name);
    return out;
}

std::vector<std::string> RoomRegistry::closest(const std::string& name, std::size_t count) const {
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (const auto& [candidate, slot] : rooms_)
        scored.emplace_back(edit_distance(name, candidate), candidate);
    // Pairs sort by distance and then by name, so ties come out in name order.
    std::sort(scored.begin(), scored.end());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scored.size() && i < count; ++i) out.push_back(scored[i].second);
    return out;
}

void RoomCodeRegistry::add(const std::string& room, RoomCode code) {
    if (!code_.emplace(room, std::move(code)).second)
        throw std::logic_error("start code registered twice for room " + room);
}

const RoomCode* RoomCodeRegistry::find(const std::string& room) const {
    auto it = code_.find(room);
    return it == code_.end() ? nullptr : &it->second;
}

RoomCodeRegistry& room_code() {
    // Built on first use, so start code can register from static objects whatever order they are
    // constructed in.
    static RoomCodeRegistry registry;
    return registry;
}

}  // namespace engine
