#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Only the SDL backend may see SDL: the engine and the game stay portable and testable.
TEST(Layout, NoSdlHeaderOutsideTheSdlBackend) {
    const fs::path src = fs::path(CEREJEIRA_SOURCE_DIR) / "src";
    const fs::path sdl = src / "platform" / "sdl";
    const std::regex include_sdl(R"(^\s*#\s*include\s*[<"]SDL)");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        if (p.string().rfind(sdl.string(), 0) == 0) continue;
        std::ifstream in(p);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            EXPECT_FALSE(std::regex_search(line, include_sdl)) << p << ":" << n << ": " << line;
    }
}

}  // namespace
