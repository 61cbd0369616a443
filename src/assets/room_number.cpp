#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "assets/loaders.hpp"

namespace assets {

namespace {

// Where the JSON string starting at `at` (its opening quote) ends, one past its closing quote.
std::size_t past_string(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The text of the map's own "properties" list (not a layer's or an object's), found by
// walking the nesting without building the document.
std::optional<std::string_view> map_properties(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const std::size_t end = past_string(text, i);
            const std::string_view word = text.substr(i, end - i);
            i = end - 1;
            if (depth != 1 || word != "\"properties\"") continue;
            std::size_t v = text.find_first_not_of(" \t\r\n", end);
            if (v == std::string_view::npos || text[v] != ':') continue;
            v = text.find_first_not_of(" \t\r\n", v + 1);
            if (v == std::string_view::npos || text[v] != '[') return std::nullopt;
            int inner = 0;
            for (std::size_t j = v; j < text.size(); ++j) {
                if (text[j] == '"') {
                    j = past_string(text, j) - 1;
                } else if (text[j] == '[' || text[j] == '{') {
                    ++inner;
                } else if ((text[j] == ']' || text[j] == '}') && --inner == 0) {
                    return text.substr(v, j + 1 - v);
                }
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Reads up to `limit` more bytes of the file onto `text`.
void read_more(std::ifstream& in, std::string& text, std::size_t limit) {
    const std::size_t had = text.size();
    text.resize(had + limit);
    in.read(text.data() + had, std::streamsize(limit));
    text.resize(had + std::size_t(in.gcount()));
}

// The map's properties usually come before its layers, so the start of the file is read first
// and the rest only if they are not found whole in it: walked from the start, a beginning of
// the text gives the same answer as the whole wherever it gives one.
constexpr std::size_t kGlance = 16 * 1024;

}  // namespace

int read_room_number(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    std::string text;
    read_more(in, text, kGlance);
    std::optional<std::string_view> list = map_properties(text);
    if (!list && in) {
        in.seekg(0, std::ios::end);
        const auto size = std::size_t(in.tellg());
        in.seekg(std::streamoff(text.size()));
        read_more(in, text, size > text.size() ? size - text.size() : 0);
        list = map_properties(text);
    }
    if (!list) return -1;
    const nlohmann::json properties = nlohmann::json::parse(*list, nullptr, false);
    if (!properties.is_array()) return -1;
    for (const nlohmann::json& p : properties) {
        if (!p.is_object() || p.value("name", "") != "number") continue;
        const auto v = p.find("value");
        if (v == p.end() || !v->is_number()) return -1;
        const double n = v->get<double>();
        return n >= 0 && n == std::floor(n) ? int(n) : -1;
    }
    return -1;
}

}  // namespace assets
