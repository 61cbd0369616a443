/*
 * Writes a recording straight to one stream, so the order of the calls is the order of the lines.
 * A failed write throws nothing until end, which tests the state the stream has kept since.
 */
#include "cli/recorder.hpp"

#include <stdexcept>

#include "cli/input_script.hpp"

namespace cli {

Recorder::Recorder(const std::string& path) : out_(path, std::ios::trunc), path_(path) {
    if (!out_) throw std::runtime_error(path + ": cannot be written");
    out_ << "# Cerejeira recording: an input script; replay it with --replay\n";
}

void Recorder::header(const std::string& key, const std::string& value) {
    out_ << "#! " << key << ' ' << value << '\n';
}

void Recorder::events(std::int64_t frame, const std::vector<engine::InputEvent>& events) {
    for (const auto& e : events) out_ << frame << ' ' << format_event(e) << '\n';
}

void Recorder::check(std::int64_t frame, const std::string& value) {
    out_ << frame << " check " << value << '\n';
}

void Recorder::end(std::int64_t frame) {
    out_ << frame << " end\n";
    // Pushes out buffered text first, so that a failure in writing it shows in the test below.
    out_.flush();
    if (!out_) throw std::runtime_error(path_ + ": writing the recording failed");
}

}  // namespace cli
