#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "asset_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using assettest::game_assets;

// Every sprite, sound, track and room the code names in a string literal (the game, the
// command line) is in the manifests or the rooms, so a missing asset is a failed test and
// never a blank on screen. A literal ending in "_" is the start of a name built in code.
TEST(CodeNames, EveryAssetNameInTheCodeExists) {
    const fs::path src = fs::path(CEREJEIRA_SOURCE_DIR) / "src";
    const std::regex literal(R"re("((spr|snd|mus|rm)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
    const assets::Assets& a = game_assets();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                std::string name = (*it)[1], kind = (*it)[2];
                bool found = kind == "spr"  ? a.sprites.find(name) != engine::kNoSprite
                             : kind == "rm" ? a.rooms.find(name) != nullptr
                                            : a.sounds.find(name) != engine::kNoSound;
                EXPECT_TRUE(found)
                    << entry.path().string() << ":" << n << ": " << name << " is in no manifest";
                ++checked;
            }
    }
    RecordProperty("names_checked", checked);
}

}  // namespace
