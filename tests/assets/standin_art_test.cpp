#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// How many manifest entries still take their picture from the stand-in generator.
int standins_in_manifests(const fs::path& sprites) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(sprites)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json manifest = nlohmann::json::parse(in);
        for (const auto& sprite : manifest["sprites"]) count += sprite.contains("standin");
    }
    return count;
}

// The stand-in art the game ships is drawn without the frame and background numbers that the
// generator can add for checking animations: a player reads those as debug output. There is
// one picture for each entry that still has a stand-in, and none for an entry drawn since (with
// every sprite drawn the folder is gone: a checkout keeps no empty folder).
TEST(StandInArt, NoShippedPictureCarriesItsNumbers) {
    const fs::path sprites = fs::path(CEREJEIRA_SOURCE_DIR) / "assets" / "sprites";
    const fs::path pasta = sprites / "standin";
    int figuras = 0;
    const auto entries =
        fs::exists(pasta) ? fs::directory_iterator(pasta) : fs::directory_iterator();
    for (const auto& entry : entries) {
        if (entry.path().extension() != ".svg") continue;
        ++figuras;
        std::ifstream in(entry.path());
        std::ostringstream texto;
        texto << in.rdbuf();
        EXPECT_EQ(texto.str().find("with frame numbers"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(figuras, standins_in_manifests(sprites));
}

}  // namespace
