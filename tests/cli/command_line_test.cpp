/*
 * Runs the game binary with different arguments and checks its exit code and what it writes to its
 * two output streams. Help and version must succeed with code 0, a bad argument ends with code 2,
 * and a failure while running ends with code 1. The error tests also count lines and repeats of
 * the path, so that a message reported twice fails them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_binary.hpp"

namespace {

using clitest::run_game;
using clitest::TempDir;
using testing::HasSubstr;

int lines(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\n'));
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Every option is listed in the help on a line of its own with what it does beside it.
TEST(CommandLine, HelpDescribesEveryOption) {
    TempDir dir;
    auto r = run_game("--help", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* option :
         {"--headless", "--frames N", "--room NAME", "--set FIELD=VALUE", "--seed S",
          "--save-dir DIR", "--platform KIND", "--input FILE", "--record FILE", "--replay FILE",
          "--dump FILE|-", "--screenshot FILE", "--at N", "--fullscreen", "--help", "--version"}) {
        // The line break and the two spaces tie the match to the start of a help line, so an
        // option merely mentioned in another option's text does not count.
        const std::string line = "\n  " + std::string(option);
        const auto at = r.out.find(line);
        ASSERT_NE(at, std::string::npos) << option << " is not described";
        const auto end = r.out.find('\n', at + 1);
        const std::string rest = r.out.substr(at + line.size(), end - at - line.size());
        // At least 11 letters must follow the option on its own line, so a bare name or a few dots
        // would fail.
        EXPECT_GT(std::count_if(rest.begin(), rest.end(), ::isalpha), 10) << option;
    }
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(CommandLine, VersionPrintsTheGamesVersionAlone) {
    TempDir dir;
    auto r = run_game("--version", dir);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "cerejeira " CEREJEIRA_TEST_VERSION "\n");
}

// A save folder that cannot be made is a bad argument, told once before the game starts.
TEST(CommandLine, ASaveDirThatCannotBeMadeIsAnArgumentError) {
    TempDir dir;
    // A regular file stands where the parent folder would have to be, so making the folder fails
    // whatever the user's permissions are.
    std::ofstream(dir.file("a_file")) << "not a folder\n";
    const std::string wanted = dir.file("a_file") + "/saves";
    auto r = run_game("--headless --frames 5 --save-dir '" + wanted + "'", dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr("--save-dir " + wanted + ": cannot be made"));
    EXPECT_EQ(lines(r.err), 1) << r.err;
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenNamesItsPathOnce) {
    TempDir dir;
    const std::string shot = dir.file("no_such_folder") + "/shot.png";
    // This run is not headless, since it has a picture to take; SDL's offscreen driver lets it
    // draw without a display.
    auto r = run_game(
        "--save-dir '" + dir.path.string() + "' --room rm_Teste --screenshot '" + shot + "' --at 2",
        dir, "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(occurrences(r.err, shot), 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("No such file or directory"));
    EXPECT_EQ(lines(r.err), 1) << r.err;
}

}  // namespace
