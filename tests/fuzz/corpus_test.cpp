/*
 * Replays stored fuzzing inputs as ordinary tests: each target's name picks a folder under the
 * corpus root, and the bytes of each file there go to that target's function, which must return
 * true.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/targets.hpp"

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    bool (*run)(const std::uint8_t*, std::size_t);
};

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

// Every input kept in a target's corpus (the seeds and what fuzzing found) still holds up.
TEST_P(FuzzCorpus, EveryKeptInputHoldsUp) {
    const fs::path dir = fs::path(CEREJEIRA_FUZZ_CORPUS) / GetParam().name;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Binary mode keeps line endings and control bytes from being translated on some
        // platforms.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        EXPECT_TRUE(GetParam().run(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()))
            << entry.path().filename();
        ++inputs;
    }
    // Without a minimum, an empty folder would pass having tested nothing.
    EXPECT_GE(inputs, 4) << dir;
}

// The name doubles as the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Target{"save_file", fuzz::save_file},
                                           Target{"input_script", fuzz::input_script},
                                           Target{"set_field", fuzz::set_field},
                                           Target{"room_file", fuzz::room_file}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
