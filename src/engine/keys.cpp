/*
 * Turns the name of a key into its code, trying single characters first, then the named keys, F
 * keys and numpad keys, and last a plain number.
 */
#include "engine/keys.hpp"

#include <charconv>
#include <string>

namespace engine::key {

namespace {

std::optional<int> number_in(std::string_view s, int low, int high) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number, so "12x" is refused rather than read as 12.
    if (ec != std::errc() || end != s.data() + s.size() || v < low || v > high) return {};
    return v;
}

}  // namespace

std::optional<int> from_name(std::string_view name) {
    if (name.empty()) return {};
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z') return A + (c - 'A');
        if (c >= 'a' && c <= 'z') return A + (c - 'a');
        // A lone digit means the digit key, not a code: "5" gives 53, while "13" reaches the last
        // line and gives 13, which is Enter.
        if (c >= '0' && c <= '9') return Num0 + (c - '0');
    }
    struct Named {
        std::string_view name;
        int code;
    };
    static constexpr Named kNamed[] = {
        {"Space", Space}, {"Ctrl", Ctrl},     {"Shift", Shift}, {"Up", Up},
        {"Down", Down},   {"Left", Left},     {"Right", Right}, {"Backspace", Backspace},
        {"Enter", Enter}, {"Escape", Escape}, {"Tab", Tab},     {"Alt", Alt}};
    for (const auto& n : kNamed)
        if (n.name == name) return n.code;
    if (name.size() >= 2 && name[0] == 'F' && name.size() <= 3) {
        // "F1" gives 112 + 1 - 1 = 112. "F13" is out of range, falls through and ends up with no
        // key.
        if (auto f = number_in(name.substr(1), 1, 12)) return F1 + *f - 1;
    }
    if (name.rfind("Numpad", 0) == 0) {
        if (auto n = number_in(name.substr(6), 0, 9)) return Numpad0 + *n;
    }
    return number_in(name, 1, kCount - 1);
}

}  // namespace engine::key
