#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace cli {

// Writes what a person plays as an input script with a header and check values.
class Recorder {
  public:
    static constexpr std::int64_t kCheckEvery = 60;

    explicit Recorder(const std::string& path);  // throws std::runtime_error
    void header(const std::string& key, const std::string& value);
    void events(std::int64_t frame, const std::vector<engine::InputEvent>& events);
    void check(std::int64_t frame, const std::string& value);
    void end(std::int64_t frame);

  private:
    std::ofstream out_;
    std::string path_;
};

}  // namespace cli
