/*
 * Numbers devices by their position in owners_, a table of fixed size searched from the start.
 */
#include "platform/sdl/device_numbers.hpp"

namespace platform {

std::optional<int> DeviceNumbers::find(std::int64_t id) const {
    for (std::size_t n = 0; n < owners_.size(); ++n)
        if (owners_[n] == id) return int(n);
    return {};
}

std::optional<int> DeviceNumbers::take(std::int64_t id) {
    if (auto known = find(id)) return known;
    // The lowest free number wins: with 0 and 2 in use, a new device gets 1.
    for (std::size_t n = 0; n < owners_.size(); ++n) {
        if (!owners_[n]) {
            owners_[n] = id;
            return int(n);
        }
    }
    return {};
}

std::optional<int> DeviceNumbers::release(std::int64_t id) {
    auto n = find(id);
    if (n) owners_[std::size_t(*n)].reset();
    return n;
}

}  // namespace platform
