#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace clitest {

// A script of moves kept in tests/replays.
inline std::string replay_script(const std::string& name) {
    return std::string(CEREJEIRA_SOURCE_DIR) + "/tests/replays/" + name;
}

// A level of `world` entered as its map enters it, through its entry screen, played by player 1
// from a kept script, with `extra` arguments after.
inline std::string level_run(const std::string& room, int level, int world,
                             const std::string& moves, const std::string& extra = "") {
    const std::string w = std::to_string(world);
    return "--room rm_Intro_Fase --set 'jogador[0]=1' --set fase_selecionada=" + room +
           " --set numero_fase_selecionada=" + std::to_string(level) +
           " --set mundo_selecionado=" + w + " --set mundo_Atual=" + w + " --input '" +
           replay_script(moves) + "' " + extra;
}

// One run of `frames` frames with its own save folder, and the dump after its last one:
// headless, or in the window that `window` (such as kInAWindow) gives it a display for.
struct PlayedRun {
    TempDir dir;
    nlohmann::json dump;

    PlayedRun(const std::string& args, int frames, const std::string& window = "") {
        auto r = run_game(std::string(window.empty() ? "--headless " : "") + "--save-dir '" +
                              save_dir() + "' " + args + " --frames " + std::to_string(frames) +
                              " --dump -",
                          dir, window);
        EXPECT_EQ(r.code, 0) << r.err;
        dump = nlohmann::json::parse(r.out);
    }
    std::string save_dir() const { return dir.file("save"); }
};

inline std::vector<nlohmann::json> instances_of(const nlohmann::json& dump,
                                                const std::string& type) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& i : dump["instances"])
        if (i["type"] == type) found.push_back(i);
    return found;
}

inline int times_played(const nlohmann::json& dump, const std::string& sound) {
    int n = 0;
    for (const nlohmann::json& s : dump["sounds"]) n += s["name"] == sound;
    return n;
}

}  // namespace clitest
