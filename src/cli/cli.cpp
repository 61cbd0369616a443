/*
 * Runs the game from the command line, from the parsed options to the exit code. The run function
 * handles usage errors, help and version, then calls play, which loads the input script, assets
 * and backend, builds the world and steps it frame by frame. A recording starts with a header of
 * settings and the save file, which a replay reads back before anything else is set up. Check
 * values written at intervals and at the end let a replay find the frame where it departs from the
 * recording. Errors travel up as Failure, which carries the exit code.
 */
#include "cli/cli.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "assets/assets.hpp"
#include "assets/one_line.hpp"
#include "assets/regular_file.hpp"
#include "cli/dump.hpp"
#include "cli/input_script.hpp"
#include "cli/options.hpp"
#include "cli/recorder.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace cli {

namespace {

namespace fs = std::filesystem;

// start_game treats this room apart, since entering it is what boots the game.
constexpr const char* kFirstRoom = "rm_Intro";
// write_recording_header reads the save under this name and ReplaySaveDir writes it back under the
// same one.
constexpr const char* kSaveFile = "save_one.ini";
// Format 2 writes key codes below 10 with two digits, as bare digits name the digit keys;
// format 1 recordings wrote them bare and are read as they were meant.
constexpr int kRecordingFormat = 2;
// parse_input_script recognises this format by a literal "1" of its own, so the two have to agree.
constexpr int kOldestRecordingFormat = 1;

// Ends a run with an exit code: 2 where the command line or an input given on it is wrong, 1 where
// the run itself fails. It does not derive from std::exception, so run needs a separate catch for
// it.
struct Failure {
    int code;
    std::string message;
};

std::string join(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

// A replay runs in a save folder of its own, holding the save file the recording started with.
class ReplaySaveDir {
  public:
    explicit ReplaySaveDir(const InputScript& script) {
        // The process id keeps replays running at the same time apart. A folder left by an earlier
        // process with the same id is cleared first, so no old save leaks into this replay.
        path_ = fs::temp_directory_path() / ("cerejeira-replay-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        auto lines = script.header_values("save-line");
        // Without save lines no file is made, and the replay starts without a save, as the
        // recording did.
        if (!lines.empty()) {
            std::ofstream out(path_ / kSaveFile, std::ios::binary);
            for (const auto& l : lines) out << l << '\n';
        }
    }
    ~ReplaySaveDir() {
        // The error code overload is used so that a folder that cannot be removed does not throw
        // out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }

  private:
    fs::path path_;
};

// Overwrites the options with what the recording was made with, so that the same events meet the
// same game. It must run before the options are used for the save folder, the backend or the
// world. The format is checked first, as the other lines are read by its rules.
void take_replay_settings(const InputScript& script, Options& o) {
    auto one = [&](const std::string& key) -> std::string {
        auto v = script.header_values(key);
        if (v.empty()) throw Failure{2, *o.replay + ": the recording has no '#! " + key + "' line"};
        return v.front();
    };
    const std::string format = one("format");
    if (format != std::to_string(kRecordingFormat) &&
        format != std::to_string(kOldestRecordingFormat))
        throw Failure{2, *o.replay + ": recording format " + format + " is not " +
                             std::to_string(kOldestRecordingFormat) + " or " +
                             std::to_string(kRecordingFormat)};
    if (!script.end)
        throw Failure{1, *o.replay + ": the recording stops without its 'end' line (cut short?); " +
                             "the last frame it holds is " + std::to_string(script.last_frame())};
    // A dash is what write_recording_header puts when no room was asked for; the option is then
    // left alone.
    if (auto room = one("room"); room != "-") o.room = room;
    const std::string seed = one("seed");
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), o.seed);
    // from_chars stops at the first character it cannot use, so "12x" reads 12 without an error
    // and only the end position shows that something is left over.
    if (ec != std::errc() || end != seed.data() + seed.size())
        throw Failure{2, *o.replay + ": '#! seed' expects a whole number from 0 to " +
                             std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '" +
                             seed + "'"};
    const std::string platform = one("platform");
    auto kind = platform_from_name(platform);
    if (!kind)
        throw Failure{2, *o.replay + ": '#! platform' expects desktop, phone or console, not '" +
                             platform + "'"};
    o.platform = *kind;
    // Replaces the list rather than adding to it, in the order the recording holds.
    o.sets = script.header_values("set");
}

// Writes the lines that take_replay_settings and ReplaySaveDir read back; a key changed here must
// change there too. It has to run before start_game, while the save file is still as the game will
// find it.
void write_recording_header(Recorder& r, const Options& o, const std::string& save_dir) {
    r.header("format", std::to_string(kRecordingFormat));
    r.header("game", CEREJEIRA_VERSION);
    r.header("room", o.room.value_or("-"));
    r.header("seed", std::to_string(o.seed));
    r.header("platform", engine::platform_name(o.platform));
    for (const auto& s : o.sets) r.header("set", s);
    // A save that cannot be read is left out: the game then starts without it, as the
    // replay does.
    std::string unreadable;
    auto text = assets::read_regular_file((fs::path(save_dir) / kSaveFile).string(),
                                          assets::kMaxSaveFile, unreadable);
    if (text) {
        std::istringstream lines(*text);
        for (std::string l; std::getline(lines, l);) r.header("save-line", l);
    }
}

// Headless returns before any window setting is looked at. The platform must be final by now, as a
// phone turns the mouse into touches, and a replay takes its platform from the recording.
std::unique_ptr<engine::Backend> make_backend(const Options& o, const assets::Assets& a) {
    if (o.headless) return platform::make_headless_backend();
    platform::SdlOptions so;
    so.assets_dir = a.dir;
    so.font_path = a.font_path;
    so.fullscreen = o.fullscreen;
    so.touch_from_mouse = o.platform == engine::PlatformKind::Phone;
    so.hidden_window = o.screenshot.has_value();
    std::string error;
    auto backend = platform::make_sdl_backend(so, error);
    if (!backend) throw Failure{1, "cannot open the game window: " + error};
    return backend;
}

nlohmann::json estado_json(engine::World& world) {
    nlohmann::json e;
    game::estado_to_json(game::estado(world), e);
    return e;
}

// A dash sends the dump to standard output. For a file, one test after the write also catches a
// failed opening, because writing to a stream that did not open leaves it in a failed state.
void write_dump(const std::string& target, engine::World& world) {
    std::string text = dump_world(world, estado_json(world)).dump(2) + "\n";
    if (target == "-") {
        std::cout << text << std::flush;
        return;
    }
    std::ofstream out(target, std::ios::binary);
    out << text;
    if (!out) throw Failure{1, target + ": the dump cannot be written"};
}

// Brings the world into its first room with the --set values applied. The room name is checked
// before any state is created, so a misspelt one fails with the closest names.
void start_game(engine::World& world, const Options& o, const assets::Assets& a) {
    if (o.room && !a.rooms.find(*o.room))
        throw Failure{
            2, "unknown room '" + *o.room + "'; the closest are " + join(a.rooms.closest(*o.room))};
    game::create_globals(world);
    auto apply_sets = [&] {
        for (const auto& s : o.sets) {
            std::string error;
            if (!game::set_estado_field(game::estado(world), s, a.rooms, error))
                throw Failure{2, "--set '" + s + "': " + error};
        }
    };
    // The first room's start code is the boot itself, which would overwrite the values set
    // before it; there they are set after it.
    if (o.room && *o.room != kFirstRoom) {
        // Entering another room skips the boot that the first room would do, so it is done here.
        // The values are set before the room is entered, so that its start code already sees them.
        game::boot_state(world);
        apply_sets();
        world.enter_room(*o.room);
    } else {
        world.enter_room(kFirstRoom);
        apply_sets();
    }
}

// Takes the options by value, since a replay changes its own copy of them.
int play(Options o) {
    InputScript script;
    if (o.input || o.replay) {
        try {
            script = load_input_script(o.input ? *o.input : *o.replay);
        } catch (const ScriptError& e) {
            throw Failure{2, e.message};
        }
    }
    // Declared ahead of the world so that it is destroyed after it: the folder stays until the
    // game is gone, and is removed when an exception ends the run too.
    std::unique_ptr<ReplaySaveDir> replay_dir;
    if (o.replay) {
        take_replay_settings(script, o);
        replay_dir = std::make_unique<ReplaySaveDir>(script);
        o.save_dir = replay_dir->path();
    }

    // A folder asked for on the command line that cannot be made is the caller's mistake, told
    // once before anything starts rather than at every save.
    const std::string save_dir = o.save_dir.value_or(game::default_save_dir());
    std::error_code made;
    fs::create_directories(save_dir, made);
    // Only a folder the user named stops the run. The default one may fail to be made, and the
    // game is played all the same.
    if (o.save_dir && !o.replay && !fs::is_directory(save_dir))
        throw Failure{2, "--save-dir " + save_dir +
                             ": cannot be made: " + (made ? made.message() : "it is not a folder")};

    std::unique_ptr<assets::Assets> a;
    try {
        // A room is read when it is first entered: a broken one stops the game then, naming
        // its file, as it would have at the start.
        a = assets::load_assets(assets::find_assets_dir(), assets::RoomReading::WhenEntered);
    } catch (const assets::AssetError& e) {
        throw Failure{1, e.what()};
    }
    auto backend = make_backend(o, *a);
    backend->load(a->sprites, a->sounds);

    engine::WorldSetup setup;
    // The world gets pointers into the loaded assets, so these must live longer than it does;
    // being declared earlier, they do.
    setup.sprites = &a->sprites;
    setup.sounds = &a->sounds;
    setup.rooms = &a->rooms;
    setup.seed = o.seed;
    setup.device.platform = o.platform;
    engine::World world(setup);
    engine::NoAds no_ads;
    engine::StandInAds phone_ads;
    engine::Ads& ads =
        o.platform == engine::PlatformKind::Phone ? static_cast<engine::Ads&>(phone_ads) : no_ads;
    world.set_output(backend->canvas(), backend->audio(), ads);

    game::Jogo jogo;
    jogo.save_dir = save_dir;
    world.set_context(&jogo);

    std::unique_ptr<Recorder> recorder;
    if (o.record) {
        try {
            recorder = std::make_unique<Recorder>(*o.record);
        } catch (const std::exception& e) {
            throw Failure{2, e.what()};
        }
        write_recording_header(*recorder, o, jogo.save_dir);
    }

    start_game(world, o, *a);

    // Live play counts only in a window and outside a replay; otherwise the events come from the
    // script alone.
    const bool live_input = !o.headless && !o.replay;
    std::vector<engine::InputEvent> events;
    for (;;) {
        const std::int64_t frame = world.frame();
        // Tested before the frame is polled or stepped: with a limit of 100 the loop leaves once
        // the counter reads 100.
        if (o.frames && frame >= *o.frames) break;
        // Check lines count only in a replay; in a plain input script they are passed over. The
        // comparison stands before the test for the end, because a recording holds its last check
        // at the same frame as its end line, and that check would otherwise be missed.
        if (auto check = script.checks.find(frame); o.replay && check != script.checks.end()) {
            if (state_check(world, estado_json(world)) != check->second)
                throw Failure{
                    1, "the replay differs from the recording at frame " + std::to_string(frame)};
        }
        if (o.replay && script.end && frame >= *script.end) break;
        // Taken at the same point of the loop as the comparison above, before the frame's events
        // are applied. Moving either one alone would make faithful replays fail.
        if (recorder && frame > 0 && frame % Recorder::kCheckEvery == 0)
            recorder->check(frame, state_check(world, estado_json(world)));

        events.clear();
        // In a window the script's keys are typed into it and its mouse clicked in it, and
        // they reach the game with what is played live; headless, or in a replay (which ignores
        // live play), the game takes the script's events as they are.
        if (auto it = script.events.find(frame); it != script.events.end()) {
            if (live_input)
                backend->deliver(it->second, events);
            else
                events = it->second;
        }
        // The window is polled even when a replay ignores what is played live, so that it
        // can still be closed.
        std::vector<engine::InputEvent> live;
        // Closing the window leaves before the step, so what was polled for this frame is neither
        // played nor recorded.
        if (!backend->poll(live)) break;
        if (live_input) events.insert(events.end(), live.begin(), live.end());
        // Recorded after the script's events and the live ones are joined, so that the recording
        // holds just what the step below receives.
        if (recorder) recorder->events(frame, events);

        backend->begin_frame(world.room().background);
        world.step_frame(events);
        // The counter is read again after the step, and the picture is taken before the frame is
        // presented. screenshot_at must hold a value whenever screenshot does, as it is used
        // without a test.
        if (o.screenshot && world.frame() == *o.screenshot_at) {
            std::string error;
            if (!backend->screenshot(*o.screenshot, error))
                throw Failure{1, "screenshot " + *o.screenshot + ": " + error};
            break;
        }
        backend->present();
        if (world.ended()) break;
        // Headless runs skip the pacing and go as fast as they can.
        if (!o.headless) backend->pace(world.room_speed());
    }
    // Reached however the loop ended. If frame 100 was wanted and the window was closed at 40, the
    // run fails and names both numbers.
    if (o.screenshot && world.frame() != *o.screenshot_at)
        throw Failure{1, *o.screenshot + ": the run ended at frame " +
                             std::to_string(world.frame()) + ", before frame " +
                             std::to_string(*o.screenshot_at) + " was drawn"};
    // Only a run that gets this far receives its end line; take_replay_settings refuses a
    // recording without one as cut short.
    if (recorder) {
        recorder->check(world.frame(), state_check(world, estado_json(world)));
        recorder->end(world.frame());
    }
    if (o.dump) write_dump(*o.dump, world);
    return 0;
}

}  // namespace

// Returns 0 after a complete run, help or version, 2 for wrong usage, and otherwise the code of
// the Failure or 1. Messages are passed through one_line before they are printed.
int run(int argc, char** argv) {
    Options o;
    try {
        o = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "cerejeira: " << assets::one_line(e.message) << " (see --help)\n";
        return 2;
    }
    if (o.help) {
        std::cout << usage_text();
        return 0;
    }
    if (o.version) {
        std::cout << "cerejeira " << CEREJEIRA_VERSION << "\n";
        return 0;
    }
    try {
        return play(o);
    } catch (const Failure& f) {
        std::cerr << "cerejeira: " << assets::one_line(f.message) << "\n";
        return f.code;
    } catch (const std::exception& e) {
        std::cerr << "cerejeira: " << assets::one_line(e.what()) << "\n";
        return 1;
    }
}

}  // namespace cli
