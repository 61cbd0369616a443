#pragma once

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/assets.hpp"
#include "cli/input_script.hpp"
#include "engine/backend.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"

namespace bench {

// The resident memory of this process now, in megabytes.
inline double resident_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// This game as the binary runs it: its own assets (rooms read when entered), a save folder of
// its own, and the output of `backend` or none.
struct RealRun {
    std::unique_ptr<assets::Assets> assets;
    std::unique_ptr<engine::World> world;
    game::Jogo jogo;
    engine::NoAds ads;
    std::filesystem::path save_dir;

    explicit RealRun(engine::Backend* backend = nullptr) {
        assets = assets::load_assets(assets::find_assets_dir(), assets::RoomReading::WhenEntered);
        if (backend) backend->load(assets->sprites, assets->sounds);
        engine::WorldSetup setup;
        setup.sprites = &assets->sprites;
        setup.sounds = &assets->sounds;
        setup.rooms = &assets->rooms;
        setup.seed = 7;
        world = std::make_unique<engine::World>(setup);
        if (backend) world->set_output(backend->canvas(), backend->audio(), ads);
        save_dir = std::filesystem::temp_directory_path() /
                   ("cerejeira-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(save_dir);
        jogo.save_dir = save_dir.string();
        world->set_context(&jogo);
        game::create_globals(*world);
        game::boot_state(*world);
    }
    ~RealRun() {
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(save_dir, ignored);
    }
    RealRun(const RealRun&) = delete;
    RealRun& operator=(const RealRun&) = delete;

    void set(const std::string& assignment) {
        std::string error;
        if (!game::set_estado_field(game::estado(*world), assignment, assets->rooms, error))
            throw std::runtime_error(assignment + ": " + error);
    }
    void players(int n) {
        for (int i = 0; i < n; ++i) set("jogador[" + std::to_string(i) + "]=1");
    }
};

// Four players running right, jumping every so often: three on the keyboard, one on a pad.
inline cli::InputScript four_players_running() {
    std::string text =
        "0 key down D\n0 key down Right\n0 key down Numpad6\n"
        "0 pad 0 connect\n0 pad 0 axis leftx 1\n";
    for (int f = 20; f < 20000; f += 45) {
        const std::string at = std::to_string(f), up = std::to_string(f + 20);
        text += at + " key down G\n" + at + " key down Space\n" + at + " key down Numpad1\n" + at +
                " pad 0 button a down\n" + up + " key up G\n" + up + " key up Space\n" + up +
                " key up Numpad1\n" + up + " pad 0 button a up\n";
    }
    return cli::parse_input_script(text, "four players running");
}

// The frames of `script` one after another, from its first again once it is played out.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(cli::InputScript script) : script_(std::move(script)) {}
    const std::vector<engine::InputEvent>& next() {
        auto it = script_.events.find(frame_++);
        if (frame_ >= 20000) frame_ = 0;
        return it == script_.events.end() ? none_ : it->second;
    }

  private:
    cli::InputScript script_;
    std::int64_t frame_ = 0;
    std::vector<engine::InputEvent> none_;
};

}  // namespace bench
