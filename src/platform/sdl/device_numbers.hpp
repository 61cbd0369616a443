#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Gives the devices SDL names by arbitrary ids (joystick instances, touch fingers) the small
// numbers the game knows them by: from 0 in connection order, a freed number going to the
// next device that arrives.
class DeviceNumbers {
  public:
    explicit DeviceNumbers(int capacity) : owners_(std::size_t(capacity)) {}

    // The number given to `id`; nothing when every number is taken. Asking again for a
    // device already numbered gives its number.
    std::optional<int> take(std::int64_t id);
    // Frees the device's number and says which it was.
    std::optional<int> release(std::int64_t id);
    std::optional<int> find(std::int64_t id) const;

  private:
    std::vector<std::optional<std::int64_t>> owners_;
};

}  // namespace platform
