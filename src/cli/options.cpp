/*
 * Turns the command line into an Options value in one pass from left to right, then rejects flags
 * that contradict each other. Single values are checked as they are read, by helpers that throw
 * UsageError naming the flag and the text that failed. Rules about two flags wait until the pass
 * is over, so flags may come in either order. A repeated flag replaces its earlier value, except
 * --set, whose values are kept in the order given.
 */
#include "cli/options.hpp"

#include <charconv>

namespace cli {

namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// comparing its end pointer turns away "12x", and a leading space or '+' fails at once. A number
// too large for T comes back as an error code, and a minus sign fails when T is unsigned. With low
// 1, "60" gives 60 and "0" throws.
template <class T>
T parse_number(const std::string& flag, const std::string& text, T low) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low)
        throw UsageError{flag + " expects a whole number of at least " + std::to_string(low) +
                         ", not '" + text + "'"};
    return v;
}

engine::PlatformKind parse_platform(const std::string& text) {
    if (auto kind = platform_from_name(text)) return *kind;
    throw UsageError{"--platform expects desktop, phone or console, not '" + text + "'"};
}

// The first rule broken is the one reported, and the order matters: the second check dereferences
// screenshot_at on the strength of the first, which has shown that the file and the frame are both
// there or both missing.
void check_combinations(const Options& o) {
    if (o.screenshot.has_value() != o.screenshot_at.has_value())
        throw UsageError{"--screenshot FILE and --at N go together"};
    // --at counts from 1 and --frames is a total, so equal values are fine: --frames 10 --at 10
    // saves the last frame, while --at 11 throws.
    if (o.screenshot && o.frames && *o.screenshot_at > *o.frames)
        throw UsageError{"--at " + std::to_string(*o.screenshot_at) +
                         " is after the last frame (--frames " + std::to_string(*o.frames) + ")"};
    if (o.screenshot && o.headless)
        throw UsageError{"--screenshot draws with the real renderer; drop --headless"};
    if (o.replay && (o.input || o.record))
        throw UsageError{"--replay plays a recording alone; drop --input and --record"};
    // Seed and platform always hold a value, so the *_given flags are what tells an explicit
    // "--seed 1" from the default of 1.
    if (o.replay && (o.room || !o.sets.empty() || o.seed_given || o.platform_given))
        throw UsageError{
            "--replay takes the room, seed, platform and --set values from the recording"};
}

}  // namespace

// Names are compared with what engine::platform_name returns, so their spelling is not repeated
// here. A new kind has to join this list before --platform can accept it. No match gives nullopt
// and leaves the error to the caller, as parse_platform does.
std::optional<engine::PlatformKind> platform_from_name(const std::string& name) {
    for (auto kind : {engine::PlatformKind::Desktop, engine::PlatformKind::Phone,
                      engine::PlatformKind::Console})
        if (name == engine::platform_name(kind)) return kind;
    return std::nullopt;
}

// The result is a string literal: it lives as long as the program and must not be freed. Nothing
// ties it to parse_options, so a new flag has to be added in both.
const char* usage_text() {
    return "usage: cerejeira [--headless] [--frames N] [--room NAME] [--set FIELD=VALUE]...\n"
           "                 [--seed S] [--save-dir DIR] [--platform desktop|phone|console]\n"
           "                 [--input FILE | --record FILE | --replay FILE] [--dump FILE|-]\n"
           "                 [--screenshot FILE --at N] [--fullscreen] [--help] [--version]\n"
           "\n"
           "With no options the game opens its window and plays from the first room.\n"
           "\n"
           "  --headless            run without a window, sound or wall clock\n"
           "  --frames N            stop after N frames\n"
           "  --room NAME           boot the game state, then start in room NAME\n"
           "  --set FIELD=VALUE     set a game-state field before the room starts (repeatable)\n"
           "  --seed S              seed the game's random generator (default 1)\n"
           "  --save-dir DIR        keep the save file in DIR, made if missing, instead of the\n"
           "                        per-user data folder\n"
           "  --platform KIND       behave as a desktop (default), phone or console\n"
           "  --input FILE          apply an input script, one 'FRAME ACTION ...' a line\n"
           "  --record FILE         write what is played to FILE as a checked recording\n"
           "  --replay FILE         play a recording back, stopping at the first difference\n"
           "  --dump FILE|-         write the world's state as JSON after the last frame\n"
           "  --screenshot FILE     save frame N's picture (with --at N) as a PNG, then stop\n"
           "  --at N                the frame --screenshot saves, counted from 1\n"
           "  --fullscreen          start in full screen (F11 switches while playing)\n"
           "  --help, -h            print this help and stop\n"
           "  --version             print the game's version and stop\n"
           "\n"
           "Exit codes: 0 done, 1 a broken asset, a failed replay or screenshot, 2 a bad\n"
           "argument or input file.\n";
}

// Each element is read as a flag or as a flag's value, so args must not include the program name,
// which would throw as an unknown argument. --help and --version only set a field: a bad flag
// after them still throws.
Options parse_options(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i onto the value, so that the loop's own ++i then steps past the pair. The flag
        // reference was bound before the move and still names the flag in messages. The next
        // argument is taken whatever it looks like, which lets "--dump -" through.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError{flag + " needs a value"};
            return args[++i];
        };
        if (flag == "--headless")
            o.headless = true;
        else if (flag == "--fullscreen")
            o.fullscreen = true;
        else if (flag == "--help" || flag == "-h")
            o.help = true;
        else if (flag == "--version")
            o.version = true;
        else if (flag == "--frames")
            o.frames = parse_number<std::int64_t>(flag, value(), 0);
        else if (flag == "--room")
            o.room = value();
        else if (flag == "--set") {
            const std::string& a = value();
            // An empty argument has no '=', so the first test catches it before front() is called,
            // which needs a non-empty string. "=3" fails for lack of a field, while "lives="
            // passes with an empty value.
            if (a.find('=') == std::string::npos || a.front() == '=')
                throw UsageError{"--set expects FIELD=VALUE, not '" + a + "'"};
            o.sets.push_back(a);
        } else if (flag == "--seed") {
            o.seed = parse_number<std::uint64_t>(flag, value(), 0);
            o.seed_given = true;
        } else if (flag == "--save-dir") {
            o.save_dir = value();
            // value() checks only that an argument exists, so an empty one, as --save-dir ""
            // gives, has to be caught here.
            if (o.save_dir->empty())
                throw UsageError{"--save-dir expects a folder, not an empty name"};
        } else if (flag == "--platform") {
            o.platform = parse_platform(value());
            o.platform_given = true;
        } else if (flag == "--input")
            o.input = value();
        else if (flag == "--record")
            o.record = value();
        else if (flag == "--replay")
            o.replay = value();
        else if (flag == "--dump")
            o.dump = value();
        else if (flag == "--screenshot")
            o.screenshot = value();
        else if (flag == "--at")
            o.screenshot_at = parse_number<std::int64_t>(flag, value(), 1);
        else
            throw UsageError{"unknown argument '" + flag + "'"};
    }
    check_combinations(o);
    return o;
}

}  // namespace cli
