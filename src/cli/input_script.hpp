#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace cli {

// A plain-text list of input events, one per line: "FRAME ACTION ...", applied before that
// frame runs (frames count from 0). A recording is the same format with a header of "#!"
// lines, a "check" line every 60 frames and an "end" line.
struct InputScript {
    std::map<std::int64_t, std::vector<engine::InputEvent>> events;
    std::map<std::int64_t, std::string> checks;               // frame -> check value before it runs
    std::vector<std::pair<std::string, std::string>> header;  // "#! key value" lines in order
    std::optional<std::int64_t> end;                          // the frame a recording stopped at

    std::vector<std::string> header_values(const std::string& key) const;
    // The last frame that holds an event, a check or the end; 0 for an empty script.
    std::int64_t last_frame() const;
};

struct ScriptError {
    std::string message;  // "FILE:LINE: what was expected"
};

InputScript parse_input_script(const std::string& text, const std::string& file_name);
InputScript load_input_script(const std::string& path);  // throws ScriptError

// One event as a script line, without the frame number.
std::string format_event(const engine::InputEvent& e);

}  // namespace cli
