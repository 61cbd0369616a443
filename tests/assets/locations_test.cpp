/*
 * Checks where the asset code looks for the assets folder and for a font. The font tests build
 * small folder trees in a temporary place and point the environment variables at them, while the
 * fixture saves the variables before each test and restores them after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "asset_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using namespace assettest;

TEST(AssetLocations, TheAssetsBesideTheBuildAreTheSourceTreesOwn) {
    EXPECT_TRUE(fs::equivalent(assets::find_assets_dir(), source_assets()));
}

// The font search reads these; each test puts them back as they were.
class FontEnvironment : public ::testing::Test {
  protected:
    // The flag keeps an unset variable apart from one set to an empty string. Entries follow the
    // order of kNames, which TearDown relies on.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.emplace_back(v != nullptr, v ? v : "");
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i].first)
                setenv(kNames[i], saved_[i].second.c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

  private:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    std::vector<std::pair<bool, std::string>> saved_;
};

TEST_F(FontEnvironment, TheUsersOwnFontFolderComesFirst) {
    TempDir dir;
    // The file is no real font, so the search must go by name and not by content.
    std::string font =
        dir.write("data/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "not really a font");
    setenv("XDG_DATA_HOME", dir.path("data").c_str(), 1);
    EXPECT_EQ(assets::find_font(), font);
}

TEST_F(FontEnvironment, FontsAreFoundInEveryDataFolderInTurn) {
    TempDir dir;
    // A font of another name must not end the search, and HOME points into the temporary folder to
    // keep the user's own fonts out.
    dir.write("one/fonts/other.ttf", "");
    std::string font = dir.write("two/fonts/deep/down/DejaVuSans.ttf", "");
    setenv("HOME", dir.path("home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    setenv("XDG_DATA_DIRS", (dir.path("one") + ":" + dir.path("two")).c_str(), 1);
    EXPECT_EQ(assets::find_font(), font);
}

// The three variables name folders that were never created, and the message must list where it
// looked.
TEST_F(FontEnvironment, NoFontAnywhereIsAnAssetError) {
    TempDir dir;
    setenv("HOME", dir.path("home").c_str(), 1);
    setenv("XDG_DATA_HOME", dir.path("data").c_str(), 1);
    setenv("XDG_DATA_DIRS", dir.path("system").c_str(), 1);
    std::string e = asset_error([] { assets::find_font(); });
    EXPECT_NE(e.find("font0: none of DejaVuSans-Bold.ttf"), std::string::npos) << e;
    EXPECT_NE(e.find(dir.path("system") + "/fonts"), std::string::npos) << e;
}

}  // namespace
