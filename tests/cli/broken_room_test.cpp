/*
 * Lays out a temporary assets folder made of symbolic links, writes one extra room into it, and
 * runs the real game binary against that folder. The constructor does all the building, so a
 * fixture is ready to run as soon as it exists, and its temporary folder also holds the save
 * folder. The test enters a good room first and then the broken one with the same assets, which
 * shows that the fault is reported on entry and not at startup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The game's assets with one more room, broken: its object has a type the game does not know.
// Everything else is the game's own files, linked.
struct AssetsComSalaQuebrada {
    clitest::TempDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this path
    // is built from dir.path.
    fs::path assets = dir.path / "assets";

    AssetsComSalaQuebrada() {
        const fs::path source = fs::path(CEREJEIRA_SOURCE_DIR) / "assets";
        fs::create_directories(assets / "rooms");
        // The rooms folder is left out because it was made above as a real folder. Were it a link,
        // the new room would be written through it into the source tree.
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "rooms")
                fs::create_symlink(entry.path(), assets / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(source / "rooms"))
            fs::create_symlink(entry.path(), assets / "rooms" / entry.path().filename());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game reads it.
        std::ofstream(assets / "rooms" / "rm_Quebrada.tmj") << R"({"type": "map",
 "orientation": "orthogonal", "width": 20, "height": 10, "tilewidth": 70, "tileheight": 70,
 "tilesets": [], "properties": [{"name": "number", "type": "int", "value": 977}],
 "layers": [{"id": 1, "name": "objects", "type": "objectgroup", "objects": [
   {"id": 5, "name": "", "type": "Ninguem_Conhece", "x": 10, "y": 10, "point": true}]}]})";
    }
    clitest::Result run(const std::string& room) const {
        return clitest::run_game(
            "--headless --room " + room + " --frames 3 --save-dir '" + dir.file("save") + "'", dir,
            "CEREJEIRA_ASSETS='" + assets.string() + "'");
    }
};

TEST(BrokenRoom, TheGameStartsAndStopsWithOneLineOnlyWhenTheRoomIsEntered) {
    AssetsComSalaQuebrada a;
    const clitest::Result other = a.run("rm_Teste");
    EXPECT_EQ(other.code, 0) << other.err;
    EXPECT_EQ(other.err, "");
    const clitest::Result broken = a.run("rm_Quebrada");
    EXPECT_EQ(broken.code, 1);
    EXPECT_THAT(broken.err, HasSubstr("rm_Quebrada.tmj: object 5 (Ninguem_Conhece): unknown"));
    EXPECT_EQ(std::count(broken.err.begin(), broken.err.end(), '\n'), 1) << broken.err;
}

}  // namespace
