#pragma once

namespace platform {

// Keeps every shared library loaded so far in memory until the process ends. SDL unloads the
// GL driver (and Mesa its helpers) when it shuts down, which leaves the memory the driver
// keeps for its whole life unnamed: LeakSanitizer then reports it as leaked by an unknown
// module, and no suppression can name it. Kept loaded, it stays reachable and is not reported;
// a window opened again in the same process also starts faster.
void pin_loaded_libraries();

}  // namespace platform
