#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace cli {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> room;
    std::vector<std::string> sets;
    std::uint64_t seed = 1;
    bool seed_given = false;
    std::optional<std::string> save_dir;
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    bool platform_given = false;
    std::optional<std::string> input, record, replay, dump, screenshot;
    std::optional<std::int64_t> screenshot_at;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};

// Throws UsageError with one line saying what is wrong.
struct UsageError {
    std::string message;
};

Options parse_options(const std::vector<std::string>& args);

// The platform a name (desktop, phone, console) stands for.
std::optional<engine::PlatformKind> platform_from_name(const std::string& name);

// What --help prints: the usage line, then a line or two on every option.
const char* usage_text();

}  // namespace cli
