#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/assets.hpp"
#include "engine/world.hpp"
#include "support/registries.hpp"

namespace assettest {

inline std::string source_assets() {
    // Built as a path: GCC 12 misreads the bounds of a string concatenated onto a literal here.
    return (std::filesystem::path(CEREJEIRA_SOURCE_DIR) / "assets").string();
}

// The game's own assets, loaded once for the whole test run.
inline const assets::Assets& game_assets() {
    static std::unique_ptr<assets::Assets> loaded = assets::load_assets(source_assets());
    return *loaded;
}

// What a world of the game's own sprites, sounds and rooms reads.
inline engine::WorldSetup game_world_setup() {
    const assets::Assets& a = game_assets();
    return testsupport::world_setup(a.sprites, a.sounds, a.rooms);
}

// A folder of its own under the temporary directory, removed at the end of the test.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("cerejeira_assets_" + std::to_string(::getpid()) + "_" +
                 std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& relative = "") const {
        return relative.empty() ? path_.string() : (path_ / relative).string();
    }
    std::string write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }

  private:
    std::filesystem::path path_;
};

// The message of the AssetError that `load` throws; fails the test when it throws none.
template <class F>
std::string asset_error(F&& load) {
    try {
        load();
    } catch (const assets::AssetError& e) {
        return e.what();
    }
    ADD_FAILURE() << "expected an AssetError";
    return "";
}

}  // namespace assettest
