#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace assets {

// Bounds on the files the game reads from outside, each far above any real one, so that a
// device or a runaway file is refused instead of filling the memory.
inline constexpr std::size_t kMaxDataFile = std::size_t(64) << 20;     // rooms, manifests
inline constexpr std::size_t kMaxScriptFile = std::size_t(256) << 20;  // input scripts
inline constexpr std::size_t kMaxSaveFile = std::size_t(1) << 20;      // the save file

// The whole text of the regular file at `path` if it holds at most `limit` bytes. Otherwise
// nothing, and `error` says what was wrong ("is a directory", "is a FIFO, not a regular
// file", "holds more than 1048576 bytes", "No such file or directory"). Never waits on a FIFO
// or reads from a device.
std::optional<std::string> read_regular_file(const std::string& path, std::size_t limit,
                                             std::string& error);

// The first `count` bytes of the regular file at `path` (all of it when shorter), with the
// same refusals.
std::optional<std::string> read_regular_start(const std::string& path, std::size_t count,
                                              std::string& error);

}  // namespace assets
