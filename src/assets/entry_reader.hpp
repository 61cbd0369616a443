#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace assets {

// Reads the keys of one JSON object of a manifest and turns every wrong or missing value into
// an AssetError "file: entry: key "k": expected ...".
class EntryReader {
  public:
    EntryReader(const nlohmann::json& object, std::string file, std::string entry);

    bool has(const char* key) const;
    double number(const char* key) const;
    double number_or(const char* key, double fallback) const;
    int integer(const char* key, int minimum) const;
    int integer_or(const char* key, int minimum, int fallback) const;
    std::string text(const char* key) const;
    std::string text_or(const char* key, const std::string& fallback) const;
    std::vector<double> numbers(const char* key, std::size_t count) const;
    std::vector<std::string> texts(const char* key) const;
    // Keys outside `known` are typing mistakes that would otherwise be ignored.
    void only_keys(std::initializer_list<const char*> known) const;

    [[noreturn]] void fail_key(const char* key, const std::string& expected) const;
    [[noreturn]] void fail_entry(const std::string& what) const;
    const std::string& file() const { return file_; }

  private:
    const nlohmann::json& at(const char* key) const;

    const nlohmann::json& object_;
    std::string file_, entry_;
};

// The entries of a manifest's top-level list `key`, each an object.
const nlohmann::json& manifest_list(const nlohmann::json& document, const char* key,
                                    const std::string& file);

}  // namespace assets
