/*
 * Reads input scripts and recordings into events, check values and header lines, and writes single
 * events back as text. The parser goes line by line: header lines are kept as key and value, and
 * other lines are split into words that a LineReader hands out by position to the function for
 * their action. The first error throws a ScriptError with file and line. What format_event writes
 * must stay readable by the parse functions, since recordings are replayed through them.
 */
#include "cli/input_script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "assets/regular_file.hpp"

namespace cli {

namespace {

using Kind = engine::InputEvent::Kind;

// A name's position is the event code, both in reading and in writing, so the order must follow
// engine::PadButton. Too many names do not compile, but a missing one leaves a null pointer at the
// end, which the comparison in index_of cannot take. The same holds for the axis names below.
constexpr std::array<const char*, int(engine::PadButton::Count)> kButtonNames = {"a",
                                                                                 "b",
                                                                                 "x",
                                                                                 "y",
                                                                                 "back",
                                                                                 "guide",
                                                                                 "start",
                                                                                 "leftstick",
                                                                                 "rightstick",
                                                                                 "leftshoulder",
                                                                                 "rightshoulder",
                                                                                 "dpup",
                                                                                 "dpdown",
                                                                                 "dpleft",
                                                                                 "dpright"};
constexpr std::array<const char*, int(engine::PadAxis::Count)> kAxisNames = {
    "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright"};

// The position of the word in the list, or nothing if it is not there. The match is exact, so "A"
// does not find "a".
template <std::size_t N>
std::optional<int> index_of(const std::array<const char*, N>& names, const std::string& word) {
    for (std::size_t i = 0; i < N; ++i)
        if (word == names[i]) return int(i);
    return {};
}

// Gives out the words of one line by position and checks them as they are asked for. Word 0 is the
// frame and word 1 the action, so the arguments begin at 2. The caller passes the description of
// what it expects, which becomes the error message.
class LineReader {
  public:
    LineReader(std::vector<std::string> words, std::string where)
        : words_(std::move(words)), where_(std::move(where)) {}

    [[noreturn]] void fail(const std::string& expected) const {
        throw ScriptError{where_ + ": expected " + expected};
    }
    // The reference points into this reader, so it is good only as long as the reader is.
    const std::string& word(std::size_t i, const std::string& expected) const {
        if (i >= words_.size()) fail(expected);
        return words_[i];
    }
    // Both limits are included. The whole word has to be used up: "12a" reads as 12 but stops
    // before its end and is refused, and so is "+5", as from_chars takes no plus sign.
    std::int64_t integer(std::size_t i, const std::string& expected, std::int64_t low,
                         std::int64_t high) const {
        const std::string& w = word(i, expected);
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size() || v < low || v > high)
            fail(expected + ", not '" + w + "'");
        return v;
    }
    double real(std::size_t i, const std::string& expected, double low, double high) const {
        const std::string& w = word(i, expected);
        double v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // from_chars also reads "nan" and "inf". A nan is neither below the low limit nor above
        // the high one, so without the finite test it would pass the range.
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v) || v < low ||
            v > high)
            fail(expected + ", not '" + w + "'");
        return v;
    }
    // Refuses words beyond the count. It does not notice missing ones; those are caught when word
    // asks for them.
    void done(std::size_t count) const {
        if (words_.size() > count) fail("the end of the line, not '" + words_[count] + "'");
    }
    std::size_t size() const { return words_.size(); }

  private:
    std::vector<std::string> words_;
    std::string where_;
};

std::vector<std::string> split_words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Recordings of the first format wrote every key as its bare code, digits 1-9 included.
bool bare_digit(const std::string& word) {
    return word.size() == 1 && word[0] >= '1' && word[0] <= '9';
}

// Reads "key down Space" or "key up 65", with the frame standing before it as word 0.
engine::InputEvent parse_key(const LineReader& r, bool bare_codes) {
    const std::string& dir = r.word(2, "down or up after 'key'");
    if (dir != "down" && dir != "up") r.fail("down or up after 'key', not '" + dir + "'");
    const std::string& name = r.word(3, "a key name or code");
    // In a format 1 recording the word "8" is key code 8; elsewhere it goes to from_name as a key
    // name.
    auto code = bare_codes && bare_digit(name) ? std::optional<int>(name[0] - '0')
                                               : engine::key::from_name(name);
    if (!code)
        r.fail(
            "a key name or code (A-Z, 0-9, Space, Ctrl, Shift, Up, Down, Left, Right, "
            "F1-F12, Numpad0-Numpad9, Backspace or a code 01-255), not '" +
            r.word(3, "") + "'");
    r.done(4);
    return {dir == "down" ? Kind::KeyDown : Kind::KeyUp, *code};
}

// The pad number comes first, and the word after it decides how many more must follow: none for
// connect and disconnect, two for a button or an axis. The count given to done includes the frame
// and the action, which makes 4 or 6.
engine::InputEvent parse_pad(const LineReader& r) {
    engine::InputEvent e;
    e.device = int(r.integer(2, "a gamepad number 0-" + std::to_string(engine::kMaxPads - 1), 0,
                             engine::kMaxPads - 1));
    const std::string& what = r.word(3, "connect, disconnect, button or axis");
    if (what == "connect" || what == "disconnect") {
        e.kind = what == "connect" ? Kind::PadConnect : Kind::PadDisconnect;
        r.done(4);
    } else if (what == "button") {
        auto b = index_of(kButtonNames, r.word(4, "a button name"));
        if (!b)
            r.fail(
                "a button name (a, b, x, y, start, back, leftshoulder, rightshoulder, dpup, "
                "dpdown, dpleft, dpright), not '" +
                r.word(4, "") + "'");
        const std::string& dir = r.word(5, "down or up after the button");
        if (dir != "down" && dir != "up") r.fail("down or up after the button, not '" + dir + "'");
        e.kind = dir == "down" ? Kind::PadButtonDown : Kind::PadButtonUp;
        e.code = *b;
        r.done(6);
    } else if (what == "axis") {
        auto a = index_of(kAxisNames, r.word(4, "an axis name"));
        if (!a)
            r.fail("an axis name (leftx, lefty, triggerleft, triggerright), not '" + r.word(4, "") +
                   "'");
        e.kind = Kind::PadAxis;
        e.code = *a;
        e.value = r.real(5, "an axis value from -1 to 1", -1, 1);
        r.done(6);
    } else {
        r.fail("connect, disconnect, button or axis, not '" + what + "'");
    }
    return e;
}

// Positions may have fractions and must lie within 1920 by 1080, edges included.
engine::InputEvent parse_pointer(const LineReader& r) {
    const std::string& what = r.word(2, "down, move or up after 'pointer'");
    engine::InputEvent e;
    if (what == "down")
        e.kind = Kind::PointerDown;
    else if (what == "move")
        e.kind = Kind::PointerMove;
    else if (what == "up")
        e.kind = Kind::PointerUp;
    else
        r.fail("down, move or up after 'pointer', not '" + what + "'");
    e.x = r.real(3, "a pointer x from 0 to 1920", 0, 1920);
    e.y = r.real(4, "a pointer y from 0 to 1080", 0, 1080);
    // The finger is optional. When it is absent the event keeps its default device, which matches
    // finger leaving out number 0 when writing.
    if (r.size() > 5)  // a finger other than the first
        e.device = int(r.integer(5, "a finger number 0-" + std::to_string(engine::kMaxPointers - 1),
                                 0, engine::kMaxPointers - 1));
    r.done(6);
    return e;
}

// Splits a line at the first space after its key: "#! seed 42" gives "seed" and "42". Later spaces
// belong to the value, so a saved line keeps its spacing. A key alone gets an empty value, and a
// bare "#!" adds nothing. The caller must have seen the "#!", as two characters are cut off
// unlooked at.
void parse_header_line(const std::string& line, InputScript& script) {
    std::string body = line.substr(2);
    std::size_t start = body.find_first_not_of(" \t");
    if (start == std::string::npos) return;
    body = body.substr(start);
    std::size_t space = body.find(' ');
    script.header.emplace_back(body.substr(0, space),
                               space == std::string::npos ? "" : body.substr(space + 1));
}

}  // namespace

// Gives the values in file order, which puts the lines of a recorded save back in sequence. An
// absent key gives an empty list, which is how take_replay_settings finds a missing line.
std::vector<std::string> InputScript::header_values(const std::string& key) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : header)
        if (k == key) out.push_back(v);
    return out;
}

// The largest frame named anywhere, or 0 for an empty script. Both maps are ordered by frame, so
// their last entry holds the highest: with events up to 90, checks up to 120 and no end line, the
// answer is 120.
std::int64_t InputScript::last_frame() const {
    std::int64_t last = end.value_or(0);
    if (!events.empty()) last = std::max(last, events.rbegin()->first);
    if (!checks.empty()) last = std::max(last, checks.rbegin()->first);
    return last;
}

// Takes the whole text and a name that is used only in messages. A missing end line is accepted
// here, since only a replay needs one.
InputScript parse_input_script(const std::string& text, const std::string& file_name) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    std::int64_t last_frame = 0;
    bool bare_codes = false;
    // The number goes up for blank, comment and header lines too, so that messages give the line
    // as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        // Header lines are taken before comments are cut, so a '#' inside a value, such as a line
        // of a save file, is kept.
        if (line.rfind("#!", 0) == 0) {
            parse_header_line(line, script);
            // The format takes effect from its own line on, so it has to stand before the key
            // lines it applies to.
            if (!script.header.empty() && script.header.back().first == "format")
                bare_codes = script.header.back().second == "1";
            continue;
        }
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto words = split_words(line);
        if (words.empty()) continue;
        LineReader r(words, file_name + ":" + std::to_string(number));
        std::int64_t frame =
            r.integer(0, "a frame number at the start of the line", 0, std::int64_t(1) << 40);
        // An equal frame is allowed: several events may share one, and they are kept in the order
        // written.
        if (frame < last_frame) r.fail("frame numbers in order (this line goes back in time)");
        last_frame = frame;
        const std::string& action = r.word(1, "an action (key, pad, pointer) after the frame");
        if (action == "key")
            script.events[frame].push_back(parse_key(r, bare_codes));
        else if (action == "pad")
            script.events[frame].push_back(parse_pad(r));
        else if (action == "pointer")
            script.events[frame].push_back(parse_pointer(r));
        else if (action == "check") {
            // A second check on the same frame replaces the first.
            script.checks[frame] = r.word(2, "a check value after 'check'");
            r.done(3);
        } else if (action == "end") {
            r.done(2);
            script.end = frame;
        } else {
            r.fail("an action (key, pad, pointer), not '" + action + "'");
        }
    }
    return script;
}

// Reads at most kMaxScriptFile bytes from a regular file, and reports a failed reading as a
// ScriptError, so that callers have one kind of error to catch.
InputScript load_input_script(const std::string& path) {
    std::string error;
    std::optional<std::string> text =
        assets::read_regular_file(path, assets::kMaxScriptFile, error);
    if (!text) throw ScriptError{path + ": cannot be read: " + error};
    return parse_input_script(*text, path);
}

namespace {

// The shortest text that reads back as exactly the same number, so replays match.
std::string exact(double v) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer is large enough and the error code needs no test.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// Two digits at least, so that codes 1-9 (Backspace, Tab...) do not read back as the digit
// keys.
std::string key_code(int code) {
    // Code 8 becomes "08", which bare_digit does not match, while 65 stays "65".
    return (code >= 0 && code < 10 ? "0" : "") + std::to_string(code);
}

// The first finger is left out, so a single touch reads "pointer down 960 540" and the second
// finger adds " 1".
std::string finger(const engine::InputEvent& e) {
    return e.device == 0 ? "" : " " + std::to_string(e.device);
}

}  // namespace

// Writes the part of a line after the frame number, which the caller has to put in front for the
// parser to accept it. Numbers that steer the game go through exact, as a stream would round them
// to six digits and the replay could drift.
std::string format_event(const engine::InputEvent& e) {
    std::ostringstream out;
    switch (e.kind) {
        case Kind::KeyDown:
            out << "key down " << key_code(e.code);
            break;
        case Kind::KeyUp:
            out << "key up " << key_code(e.code);
            break;
        case Kind::PadConnect:
            out << "pad " << e.device << " connect";
            break;
        case Kind::PadDisconnect:
            out << "pad " << e.device << " disconnect";
            break;
        case Kind::PadButtonDown:
        case Kind::PadButtonUp:
            // The at call throws for a code outside the list instead of reading past it.
            out << "pad " << e.device << " button " << kButtonNames.at(e.code)
                << (e.kind == Kind::PadButtonDown ? " down" : " up");
            break;
        case Kind::PadAxis:
            out << "pad " << e.device << " axis " << kAxisNames.at(e.code) << ' ' << exact(e.value);
            break;
        case Kind::PointerDown:
            out << "pointer down " << exact(e.x) << ' ' << exact(e.y) << finger(e);
            break;
        case Kind::PointerMove:
            out << "pointer move " << exact(e.x) << ' ' << exact(e.y) << finger(e);
            break;
        case Kind::PointerUp:
            out << "pointer up " << exact(e.x) << ' ' << exact(e.y) << finger(e);
            break;
    }
    return out.str();
}

}  // namespace cli
