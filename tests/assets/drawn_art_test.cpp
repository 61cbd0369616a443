#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_test_support.hpp"

namespace {

using assettest::game_assets;
namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool drawn_art(const std::string& file) {
    return file.rfind("sprites/art/", 0) == 0;
}

// The frames a picture holds: the lines the art tools write one frame on each.
std::vector<std::string> frame_lines(const std::string& svg) {
    std::vector<std::string> frames;
    std::istringstream lines(svg);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("<g transform=\"translate(", 0) == 0) frames.push_back(line);
    return frames;
}

int shapes_in(const std::string& text) {
    static const std::regex shape("<(path|circle|ellipse|rect|polygon|polyline|line)[ />]");
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), shape),
                             std::sregex_iterator()));
}

// The characters' faces and caps take more shapes than any other sprite of their size; a tile
// set holds sixty tiles and a background a whole screen.
int shape_budget(const std::string& sprite) {
    if (sprite.rfind("spr_Tileset_", 0) == 0) return 600;
    if (sprite.rfind("spr_Fundo_", 0) == 0) return 150;
    if (sprite.rfind("spr_Jogador", 0) == 0 || sprite.rfind("spr_Mapa_Jogador", 0) == 0) return 56;
    return 40;
}

// SDL2_image reads SVG with nanosvg: what it cannot draw comes out missing or flat, with no
// error, so the drawn art must keep to what it reads; and every frame is rasterised at
// start-up, so each keeps to its budget of shapes.
TEST(DrawnArt, KeepsToWhatTheSvgReaderDrawsAndToItsBudget) {
    const assets::Assets& a = game_assets();
    static const std::regex gradient_end("<linearGradient[^>]*>");
    static const std::regex fraction(R"((x1|y1|x2|y2)="[0-9.]+")");
    int drawn = 0;
    for (const engine::SpriteInfo& s : a.sprites.all()) {
        if (s.files.empty() || !drawn_art(s.files[0])) continue;
        ++drawn;
        // Drawn art is one picture a frame, each of the sprite's size.
        ASSERT_EQ(int(s.files.size()), s.frames) << s.name;
        for (const std::string& file : s.files) {
            const std::string svg = read_text(fs::path(a.dir) / file);
            for (const char* unread : {"<text", "<use", "clip-path", "<mask", "<filter", "<image"})
                EXPECT_EQ(svg.find(unread), std::string::npos) << file << " uses " << unread;
            for (auto g = std::sregex_iterator(svg.begin(), svg.end(), gradient_end);
                 g != std::sregex_iterator(); ++g)
                EXPECT_FALSE(std::regex_search(g->str(), fraction))
                    << file << ": a gradient in fractions is drawn flat: " << g->str();
            const std::vector<std::string> frames = frame_lines(svg);
            ASSERT_EQ(frames.size(), 1u) << file;
            EXPECT_LE(shapes_in(frames[0]), shape_budget(s.name)) << file;
            const std::string size = "width=\"" + std::to_string(s.width) + "\" height=\"" +
                                     std::to_string(s.height) + "\"";
            EXPECT_NE(svg.find(size), std::string::npos) << file << " is not " << size;
        }
    }
    EXPECT_GT(drawn, 80);
}

// A sprite given drawn art no longer has a stand-in, and no drawn picture is left behind
// when its sprite is drawn again under another name.
TEST(DrawnArt, EveryDrawnPictureBelongsToOneEntryWithoutAStandIn) {
    const assets::Assets& a = game_assets();
    std::set<fs::path> used;
    for (const engine::SpriteInfo& s : a.sprites.all())
        for (const std::string& f : s.files)
            if (drawn_art(f)) used.insert((fs::path(a.dir) / f).lexically_normal());
    for (const auto& f : fs::recursive_directory_iterator(fs::path(a.dir) / "sprites" / "art")) {
        if (f.is_regular_file()) {
            EXPECT_TRUE(used.count(f.path().lexically_normal()))
                << "not in a manifest: " << f.path();
        }
    }
    for (const auto& manifest : fs::directory_iterator(fs::path(a.dir) / "sprites")) {
        if (manifest.path().extension() != ".json") continue;
        std::istringstream lines(read_text(manifest.path()));
        for (std::string line; std::getline(lines, line);) {
            if (line.find("\"sprites/art/") != std::string::npos) {
                EXPECT_EQ(line.find("\"standin\""), std::string::npos) << line;
            }
        }
    }
}

}  // namespace
