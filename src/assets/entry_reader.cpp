/*
 * Wraps one JSON object of a manifest so that its values come out typed and checked. The typed
 * getters go through at(), which refuses a missing key, then test the JSON type and report a
 * mismatch through fail_key. The *_or forms use their fallback just when the key is absent.
 * manifest_list comes first in the usual path: it yields the list whose entries are then wrapped
 * one by one.
 */
#include "assets/entry_reader.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/json_file.hpp"

namespace assets {

// The object is held by reference, so it must outlive the reader; a temporary would dangle.
EntryReader::EntryReader(const nlohmann::json& object, std::string file, std::string entry)
    : object_(object), file_(std::move(file)), entry_(std::move(entry)) {
    // Uses the members, since the parameters have been moved from by now.
    if (!object_.is_object()) fail(file_, entry_ + ": expected a JSON object");
}

void EntryReader::fail_key(const char* key, const std::string& expected) const {
    fail(file_, entry_ + ": key \"" + key + "\": expected " + expected);
}

void EntryReader::fail_entry(const std::string& what) const {
    fail(file_, entry_ + ": " + what);
}

// A key whose value is null still counts as present, so the *_or getters refuse it instead of
// falling back.
bool EntryReader::has(const char* key) const {
    return object_.contains(key);
}

const nlohmann::json& EntryReader::at(const char* key) const {
    auto it = object_.find(key);
    if (it == object_.end()) fail_entry(std::string("missing key \"") + key + "\"");
    return *it;
}

double EntryReader::number(const char* key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_number()) fail_key(key, "a number");
    return v.get<double>();
}

double EntryReader::number_or(const char* key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

// Judged by value, not by JSON type: 3.0 passes as 3, while 2.5 differs from its floor and is
// refused.
int EntryReader::integer(const char* key, int minimum) const {
    const nlohmann::json& v = at(key);
    if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>() ||
        v.get<double>() < minimum)
        fail_key(key, "a whole number of at least " + std::to_string(minimum));
    return v.get<int>();
}

int EntryReader::integer_or(const char* key, int minimum, int fallback) const {
    return has(key) ? integer(key, minimum) : fallback;
}

std::string EntryReader::text(const char* key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_string() || v.get<std::string>().empty()) fail_key(key, "a non-empty string");
    return v.get<std::string>();
}

std::string EntryReader::text_or(const char* key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}

std::vector<double> EntryReader::numbers(const char* key, std::size_t count) const {
    const nlohmann::json& v = at(key);
    // Built up front because a wrong length and a wrong element share this message.
    std::string expected = "a list of " + std::to_string(count) + " numbers";
    if (!v.is_array() || v.size() != count) fail_key(key, expected);
    std::vector<double> out;
    for (const auto& n : v) {
        if (!n.is_number()) fail_key(key, expected);
        out.push_back(n.get<double>());
    }
    return out;
}

std::vector<std::string> EntryReader::texts(const char* key) const {
    const nlohmann::json& v = at(key);
    if (!v.is_array() || v.empty()) fail_key(key, "a non-empty list of strings");
    std::vector<std::string> out;
    for (const auto& s : v) {
        if (!s.is_string()) fail_key(key, "a non-empty list of strings");
        out.push_back(s.get<std::string>());
    }
    return out;
}

void EntryReader::only_keys(std::initializer_list<const char*> known) const {
    for (const auto& [key, value] : object_.items()) {
        bool found = false;
        // `key` is a std::string, so this compares characters, not pointers.
        for (const char* k : known) found |= key == k;
        if (!found) {
            std::string list;
            for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
            fail_entry("unknown key \"" + key + "\" (known keys: " + list + ")");
        }
    }
}

// The result points into `document`, which must stay alive while the list is used.
const nlohmann::json& manifest_list(const nlohmann::json& document, const char* key,
                                    const std::string& file) {
    if (!document.is_object() || !document.contains(key) || !document.at(key).is_array())
        fail(file, std::string("expected an object with a list \"") + key + "\"");
    return document.at(key);
}

}  // namespace assets
