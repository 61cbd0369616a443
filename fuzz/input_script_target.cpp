#include <string>

#include "cli/input_script.hpp"
#include "fuzz/targets.hpp"

namespace fuzz {

bool input_script(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cli::InputScript script;
    try {
        script = cli::parse_input_script(text, "fuzz");
    } catch (const cli::ScriptError& e) {
        return !e.message.empty() && e.message.find('\n') == std::string::npos;
    }
    for (const auto& [frame, events] : script.events)
        if (frame > script.last_frame()) return false;

    // Every event read writes back as a line that reads as the same event, as a recording
    // of it does.
    std::string written = "#! format 2\n";
    for (const auto& [frame, events] : script.events)
        for (const auto& e : events)
            written += std::to_string(frame) + ' ' + cli::format_event(e) + '\n';
    try {
        return cli::parse_input_script(written, "written").events == script.events;
    } catch (const cli::ScriptError&) {
        return false;
    }
}

}  // namespace fuzz
