#include <gtest/gtest.h>

#include <filesystem>

#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;

// Recordings of play kept in tests/replays guard how the game feels: a change that moves a
// player by one pixel makes its replay fail, and whoever meant the change records it again
// (see the README).
TEST(Replays, EveryKeptRecordingPlaysBackTheSame) {
    const fs::path dir = fs::path(CEREJEIRA_SOURCE_DIR) / "tests" / "replays";
    int played = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".rec") continue;
        clitest::TempDir scratch;
        auto r = clitest::run_game("--headless --replay '" + entry.path().string() + "'", scratch);
        EXPECT_EQ(r.code, 0) << entry.path().filename() << ": " << r.err;
        ++played;
    }
    EXPECT_GT(played, 0);
}

}  // namespace
