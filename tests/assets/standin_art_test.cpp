#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The stand-in art the game ships is drawn without the frame and background numbers that the
// generator can add for checking animations: a player reads those as debug output.
TEST(StandInArt, NoShippedPictureCarriesItsNumbers) {
    const fs::path pasta = fs::path(CEREJEIRA_SOURCE_DIR) / "assets" / "sprites" / "standin";
    int figuras = 0;
    for (const auto& entry : fs::directory_iterator(pasta)) {
        if (entry.path().extension() != ".svg") continue;
        ++figuras;
        std::ifstream in(entry.path());
        std::ostringstream texto;
        texto << in.rdbuf();
        EXPECT_EQ(texto.str().find("with frame numbers"), std::string::npos) << entry.path();
    }
    EXPECT_GT(figuras, 100);
}

}  // namespace
