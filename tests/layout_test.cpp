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

// Each pair says a folder of src/ that must not include from another: the screens' shared
// pieces (text, buttons, panels) live in game/ui so that the world map and the level need
// nothing of the front end, and the engine knows nothing of the game.
TEST(Layout, FoldersIncludeOnlyDownwards) {
    struct Regra {
        const char* pasta;
        const char* proibida;
    };
    const Regra regras[] = {
        {"game/worldmap", "game/frontend/"}, {"game/level", "game/frontend/"},
        {"game/ui", "game/frontend/"},       {"game/ui", "game/worldmap/"},
        {"engine", "game/"},
    };
    const fs::path src = fs::path(CEREJEIRA_SOURCE_DIR) / "src";
    for (const Regra& r : regras) {
        const std::regex proibido(std::string(R"(^\s*#\s*include\s*")") + r.proibida);
        int arquivos = 0;
        for (const auto& entry : fs::recursive_directory_iterator(src / r.pasta)) {
            if (!entry.is_regular_file()) continue;
            ++arquivos;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, proibido))
                    << entry.path() << ":" << n << ": " << line;
        }
        EXPECT_GT(arquivos, 0) << r.pasta;
    }
}

}  // namespace
