#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;
using clitest::TempDir;

// What `cmake --install` puts under a prefix: the game, its assets in the data folder, a
// desktop entry and an icon; the installed game plays from the assets it was installed with.
TEST(Install, TheInstalledGamePlaysFromTheInstalledAssets) {
    TempDir dir;
    const fs::path prefix = dir.path / "prefix";
    const std::string install = "cmake --install '" + std::string(CEREJEIRA_BUILD_DIR) +
                                "' --prefix '" + prefix.string() + "' >'" +
                                dir.file("install.txt") + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << clitest::slurp(dir.file("install.txt"));

    const fs::path game = prefix / "bin" / "cerejeira";
    const fs::path data = prefix / "share" / "cerejeira";
    EXPECT_TRUE(fs::is_regular_file(game));
    EXPECT_TRUE(fs::is_regular_file(data / "types.json"));
    EXPECT_TRUE(fs::is_regular_file(data / "sounds" / "sounds.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/cerejeira.svg"));
    const std::string entry = clitest::slurp(prefix / "share/applications/cerejeira.desktop");
    EXPECT_THAT(entry, testing::StartsWith("[Desktop Entry]\n"));
    EXPECT_THAT(entry, testing::HasSubstr("\nExec=cerejeira\n"));
    EXPECT_THAT(entry, testing::HasSubstr("\nIcon=cerejeira\n"));

    // A room taken out of the installed copy is unknown to the installed game: it reads that
    // copy, not the source tree's.
    fs::path test_room;
    for (const auto& f : fs::recursive_directory_iterator(data / "rooms"))
        if (f.path().filename() == "rm_Teste.tmj") test_room = f.path();
    ASSERT_FALSE(test_room.empty());
    fs::remove(test_room);
    const std::string args = "--headless --save-dir '" + dir.file("saves") + "' --frames 3 ";
    const std::string command = "'" + game.string() + "' " + args;
    const std::string out = " >/dev/null 2>'" + dir.file("err.txt") + "'";
    EXPECT_EQ(std::system((command + "--room rm_Fase_GreenLands_1" + out).c_str()), 0)
        << clitest::slurp(dir.file("err.txt"));
    const int missing = std::system((command + "--room rm_Teste" + out).c_str());
    EXPECT_EQ(WEXITSTATUS(missing), 2);
    EXPECT_THAT(clitest::slurp(dir.file("err.txt")), testing::HasSubstr("unknown room 'rm_Teste'"));
}

}  // namespace
