#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace assets {

// The parsed contents of a JSON file; AssetError names the file and the line of a syntax
// error.
nlohmann::json read_json_file(const std::string& path);

// The same for text already read, as from the file at `path`.
nlohmann::json parse_json_text(const std::string& text, const std::string& path);

// "path: what" as an AssetError.
[[noreturn]] void fail(const std::string& path, const std::string& what);

// Path joined to a folder, as the messages and the registries show it.
std::string join_path(const std::string& dir, const std::string& relative);

}  // namespace assets
