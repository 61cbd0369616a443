/*
 * Reads and parses JSON files, and gives the loaders their common way to fail. A file is read
 * under the kMaxDataFile bound, then parsed, and either step reports through fail, which keeps the
 * message on one line.
 */
#include "assets/json_file.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "assets/assets.hpp"
#include "assets/one_line.hpp"
#include "assets/regular_file.hpp"

namespace assets {

void fail(const std::string& path, const std::string& what) {
    throw AssetError(one_line(path + ": " + what));
}

std::string join_path(const std::string& dir, const std::string& relative) {
    if (dir.empty()) return relative;
    // Normalised as text alone, without touching the disk: "data" and "./a/../b" give "data/b".
    return (std::filesystem::path(dir) / relative).lexically_normal().string();
}

nlohmann::json read_json_file(const std::string& path) {
    std::string error;
    std::optional<std::string> read = read_regular_file(path, kMaxDataFile, error);
    if (!read) fail(path, "cannot be read: " + error);
    return parse_json_text(*read, path);
}

nlohmann::json parse_json_text(const std::string& text, const std::string& path) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // An error at the end of the input can lie past the last character, hence the clamp.
        std::size_t upto = std::min(text.size(), std::size_t(e.byte));
        long line = 1 + std::count(text.begin(), text.begin() + long(upto), '\n');
        std::string reason = e.what();
        auto colon = reason.rfind(": ");
        if (colon != std::string::npos) reason = reason.substr(colon + 2);
        fail(path, "line " + std::to_string(line) + ": bad JSON: " + reason);
    }
}

}  // namespace assets
