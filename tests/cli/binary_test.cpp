/*
 * Runs the game through run_game with a command line and judges it by its exit code, error text,
 * JSON dump and the files it leaves behind. Tests make their own TempDir for the save file,
 * scripts and pictures, so the results of one do not feed another. The helpers below build the
 * common arguments, fetch a screenshot and reduce it to numbers a test can compare. Where a dump
 * is wanted, the exit code is asserted first, because a run that failed need not have printed JSON
 * to parse.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SimpleIni.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/sdl/png_image.hpp"
#include "run_binary.hpp"

namespace {

using clitest::kInAWindow;
using clitest::run_game;
using clitest::TempDir;
using clitest::xvfb_installed;

// The trailing space lets callers append further options directly, and the single quotes keep a
// path with spaces in one piece.
std::string headless(const TempDir& dir) {
    return "--headless --save-dir '" + dir.path.string() + "' ";
}

// Runs the game (after `launcher`, if any) until frame `at`, where it saves what it drew, and
// reads the picture back, which must be of the whole logical screen.
void screenshot_at(int at, const std::string& args, const std::string& launcher,
                   platform::PngImage& image) {
    // The picture is decoded into `image` before this returns, so the caller needs neither the
    // directory nor the file afterwards.
    TempDir dir;
    const std::string png = dir.file("shot.png");
    // No --headless here: the picture tests go without it, whether or not a launcher supplies a
    // display.
    auto r = run_game("--save-dir '" + dir.path.string() + "' " + args + " --screenshot '" + png +
                          "' --at " + std::to_string(at),
                      dir, launcher);
    // ASSERT macros need a function returning void, which is why the picture comes back through a
    // reference. They also leave just this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(r.code, 0) << r.err;
    // A PNG starts with the byte 0x89 followed by the three letters, so the comparison begins at
    // index 1.
    ASSERT_EQ(clitest::slurp(png).substr(1, 3), "PNG");
    std::string error;
    ASSERT_TRUE(platform::read_png(png, image, error)) << error;
    ASSERT_EQ(image.width, 1920);
    ASSERT_EQ(image.height, 1080);
}

// Packs red, green and blue into one number and lets the set drop repeats: 255, 128, 0 becomes
// 0xFF8000. Alpha takes no part in the key.
std::size_t distinct_colours(const platform::PngImage& image) {
    std::unordered_set<std::uint32_t> seen;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Color c = image.at(x, y);
            seen.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    return seen.size();
}

// The box around the pixels of exactly one colour.
struct Extent {
    // The starting values are beyond any pixel, so the first match replaces all four sides. As x
    // is never negative, `right` stays at -1 exactly when nothing matched, which is what empty()
    // tests.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// The match is exact, so blended edge pixels are left out and the box can be slightly tighter than
// the shape looks. All four sides are inclusive: a single pixel at (5, 7) gives left and right 5,
// top and bottom 7.
Extent extent_of(const platform::PngImage& image, engine::Color colour) {
    Extent e;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == colour) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

// A copy of the game's assets whose rooms are only `room_text`, under the name `room_file`.
void assets_with_one_room(const TempDir& dir, const std::string& room_file,
                          const std::string& room_text) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(CEREJEIRA_SOURCE_DIR) / "assets";
    // Everything but the rooms is linked, not copied. "rooms" must be left out: were it linked
    // too, the write below would go through the link into the source tree. create_symlink makes no
    // parent directories, so the caller has to create `assets` under `dir` beforehand.
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "rooms")
            fs::create_symlink(entry.path(), dir.path / "assets" / entry.path().filename());
    fs::create_directories(dir.path / "assets" / "rooms");
    std::ofstream(dir.path / "assets" / "rooms" / room_file) << room_text;
}

TEST(Binary, ABrokenRoomFileStopsTheGameAtLoadNamingTheFileAndLine) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "assets");
    assets_with_one_room(dir, "rm_Quebrada.tmj", "{\n  \"type\": \"map\",,\n}");
    // The third argument goes in as the launcher; here it is an environment setting that points
    // the game at the assets just built.
    auto r = run_game(headless(dir) + "--frames 1", dir,
                      "CEREJEIRA_ASSETS='" + (dir.path / "assets").string() + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, ::testing::HasSubstr("rm_Quebrada.tmj: line 2: bad JSON"));
    // A single line break means one message and no trail of follow-up errors.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(Binary, DumpsTheWorldAfterTheLastFrame) {
    TempDir dir;
    // With "-" the dump goes to standard output, which comes back as r.out.
    auto r = run_game(headless(dir) + "--room rm_Teste --frames 10 --dump -", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    auto dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_EQ(dump["room"], "rm_Teste");
    EXPECT_TRUE(dump["estado"].is_object());
    EXPECT_EQ(dump["estado"]["lingua"], 1);
    ASSERT_TRUE(dump["instances"].is_array());
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_FALSE(dump["instances"].empty());
    for (const auto& inst : dump["instances"]) {
        for (const char* key :
             {"id", "type", "x", "y", "visible", "depth", "sprite", "frame", "alarm", "fields"})
            EXPECT_TRUE(inst.contains(key)) << key;
        // Twelve alarm slots, indices 0 to 11, are listed for an instance whether or not they are
        // running.
        EXPECT_EQ(inst["alarm"].size(), 12u);
    }
    EXPECT_TRUE(dump["sounds"].is_array());
    EXPECT_TRUE(dump["music"].contains("playing"));
}

TEST(Binary, APlayersDumpShowsItsLookAndTint) {
    TempDir dir;
    // Setting jogador[0] to 1 is what brings the first player into the room; the count at the end
    // of the test relies on it.
    auto r =
        run_game(headless(dir) + "--room rm_Teste --set 'jogador[0]=1' --frames 3 --dump -", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto dump = nlohmann::json::parse(r.out);
    int players = 0;
    for (const auto& inst : dump["instances"]) {
        if (inst["type"] != "Jogador") continue;
        ++players;
        const auto& f = inst["fields"];
        EXPECT_EQ(f["cor"], 0xFFFFFF);          // no power-up: untinted
        EXPECT_EQ(f["cor_jogador"], 0xFF0000);  // the first character's label colour
        EXPECT_TRUE(f.contains("cor_personagem"));
        for (const char* look :
             {"sprite_caindo", "sprite_andando", "sprite_pulando", "sprite_parado",
              "sprite_abaixado", "sprite_escorregando", "sprite_nadando", "sprite_escalando",
              "sprite_atingido", "sprite_frente"})
            EXPECT_GE(f[look], 0) << look;
    }
    // Guards the loop: with no player in the dump, none of the checks inside it would have run.
    EXPECT_EQ(players, 1);
}

TEST(Binary, SetChangesTheGameStateBeforeTheRoomStarts) {
    TempDir dir;
    // Covers two kinds of value: plain numbers put into two-index entries, and a room given by
    // name.
    auto r =
        run_game(headless(dir) +
                     "--room rm_Teste --frames 1 --set 'vidas[2][1]=5' --set "
                     "'fase_bloqueada[3][0]=0' --set 'fase_selecionada=rm_Fase_Ice_1' --dump -",
                 dir);
    ASSERT_EQ(r.code, 0) << r.err;
    auto e = nlohmann::json::parse(r.out)["estado"];
    EXPECT_EQ(e["vidas"][2][1], 5);
    EXPECT_EQ(e["fase_bloqueada"][3][0], 0);
    // The state holds rooms as numbers, so the name passed to --set reads back as 22.
    EXPECT_EQ(e["fase_selecionada"], 22);
}

// The first room boots the game state itself; what is set is set after that boot.
TEST(Binary, SetOutlivesTheBootOfTheFirstRoom) {
    // The empty string leaves the choice of room to the game, and the other names the intro
    // outright; both must keep the value.
    for (const std::string room : {"", "--room rm_Intro "}) {
        // A fresh directory on each pass keeps the save file of the first run from reaching the
        // second.
        TempDir dir;
        auto r = run_game(headless(dir) + room + "--frames 2 --set 'vidas[0][1]=5' --dump -", dir);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["estado"]["vidas"][0][1], 5) << room;
    }
}

// Portuguese set from the command line labels the menu's buttons in Portuguese, also when the
// menu is reached from the boot of the first room.
TEST(Binary, SetLanguageLabelsTheMenuInIt) {
    struct Case {
        std::string args;
        int frames;
    };
    // Opened directly, the menu has its buttons after one frame. From the first room the run needs
    // time to get there, and 240 frames are four seconds at 60 a second.
    const Case cases[] = {{"--room rm_Menu_Principal ", 1}, {"", 240}};
    for (const Case& c : cases) {
        TempDir dir;
        auto r = run_game(headless(dir) + c.args + "--set lingua=0 --frames " +
                              std::to_string(c.frames) + " --dump -",
                          dir);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto dump = nlohmann::json::parse(r.out);
        ASSERT_EQ(dump["room"], "rm_Menu_Principal") << c.args;
        // Keyed by type, so the order of the instances in the dump does not matter.
        std::map<std::string, std::string> labels;
        for (const auto& i : dump["instances"])
            if (i["fields"].contains("texto")) labels[i["type"]] = i["fields"]["texto"];
        // Comparing whole maps also fails on a labelled instance that is not expected, not just on
        // a missing or wrong label.
        EXPECT_EQ(labels, (std::map<std::string, std::string>{{"Botao_Creditos", "Creditos"},
                                                              {"Botao_Exit", "Sair"},
                                                              {"Botao_Jogar", "Jogar"}}))
            << c.args;
    }
}

TEST(Binary, SameSeedAndInputGiveTheSameDump) {
    TempDir dir;
    // A script line is a frame number and then an event. D is held from frame 0 to 90, with G
    // pressed over it from 30 to 40, so the run has overlapping keys to reproduce.
    std::ofstream(dir.file("moves.txt"))
        << "0 key down D\n30 key down G\n40 key up G\n90 key up D\n";
    const std::string args = "--room rm_Teste --frames 120 --seed 7 --input '" +
                             dir.file("moves.txt") + "' --set 'jogador[0]=1' --dump -";
    // Each run gets its own save directory; in a shared one, the second would start beside files
    // the first had written. The script stays in `dir` and is the same for both.
    TempDir a, b;
    auto first = run_game(headless(a) + args, a);
    auto second = run_game(headless(b) + args, b);
    ASSERT_EQ(first.code, 0) << first.err;
    // Compares the raw text, so the order of instances and the way numbers are printed have to
    // agree too.
    EXPECT_EQ(first.out, second.out);
}

TEST(Binary, BadArgumentsExitWithCodeTwoAndOneMessage) {
    TempDir dir;
    // The first line is valid and the second is not, so the expected "bad.txt:2" shows that lines
    // are counted from 1.
    std::ofstream(dir.file("bad.txt")) << "0 key down A\n7 pad 0 wobble\n";
    struct Case {
        std::string args;
        std::string says;
    };
    // `says` holds a fragment of the message, since the full text may include the path of the
    // temporary directory.
    const Case cases[] = {
        {"--frames x", "--frames expects a whole number"},
        {"--room rm_Fase_GrenLands_1 --frames 1",
         "unknown room 'rm_Fase_GrenLands_1'; the closest are rm_Fase_GreenLands_1"},
        {"--room rm_Teste --input '" + dir.file("missing.txt") + "'",
         "missing.txt: cannot be read"},
        {"--room rm_Teste --input '" + dir.file("bad.txt") + "'",
         "bad.txt:2: expected connect, disconnect, button or axis, not 'wobble'"},
        {"--room rm_Teste --frames 1 --set 'nao_existe=1'", "--set 'nao_existe=1'"},
    };
    for (const Case& c : cases) {
        auto r = run_game(headless(dir) + c.args, dir);
        // Code 2 marks a refused command line; a run that fails later, as with the broken room
        // file, ends with 1.
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Binary, ReplayChecksEveryCheckValueAndNamesTheFirstFrameThatDiffers) {
    TempDir dir;
    const std::string rec = dir.file("rec.txt");
    // 130 frames carry the recording past two check values, at frames 60 and 120.
    auto made = run_game(
        headless(dir) + "--room rm_Teste --frames 130 --seed 3 --record '" + rec + "'", dir);
    ASSERT_EQ(made.code, 0) << made.err;
    std::string text = clitest::slurp(rec);
    ASSERT_NE(text.find("60 check "), std::string::npos);
    ASSERT_NE(text.find("120 check "), std::string::npos);

    // The command gives no room, seed or frame count, so the replay has to take them from the
    // recording.
    auto replayed = run_game("--headless --replay '" + rec + "'", dir);
    EXPECT_EQ(replayed.code, 0) << replayed.err;

    // "120 check " is ten characters long, so `at` lands on the first character of the value.
    auto at = text.find("120 check ") + 10;
    // A '0' becomes '1' and anything else becomes '0', so the character is sure to change. The
    // value at frame 60 is left intact, and the error must therefore name 120.
    text[at] = text[at] == '0' ? '1' : '0';
    std::ofstream(dir.file("tampered.txt")) << text;
    auto tampered = run_game("--headless --replay '" + dir.file("tampered.txt") + "'", dir);
    EXPECT_EQ(tampered.code, 1);
    EXPECT_NE(tampered.err.find("at frame 120"), std::string::npos) << tampered.err;
}

TEST(Binary, FirstStartWritesTheSaveFileIntoTheSaveDir) {
    TempDir dir;
    // No --room is given: the save file comes from starting in the game's own first room.
    auto r = run_game(headless(dir) + "--frames 2", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "save_one.ini"));
}

TEST(Binary, ScreenshotShowsWhatWasDrawn) {
    platform::PngImage image;
    // The empty launcher means no virtual display is set up for this run.
    ASSERT_NO_FATAL_FAILURE(screenshot_at(5, "--room rm_Teste", "", image));
    // Sky, hills, tiles and objects, not a screen cleared to the room's colour.
    EXPECT_GT(distinct_colours(image), 100u);
}

TEST(Binary, AScreenshotOfAFrameTheRunNeverReachesIsAnError) {
    TempDir dir;
    // Two presses of S and one of G work the menu so that the run ends before frame 500, the frame
    // asked for below.
    std::ofstream(dir.file("exit.txt"))
        << "5 key down S\n8 key up S\n10 key down S\n13 key up S\n15 key down G\n17 key up G\n";
    auto r = run_game("--save-dir '" + dir.path.string() + "' --room rm_Menu_Principal --input '" +
                          dir.file("exit.txt") + "' --screenshot '" + dir.file("shot.png") +
                          "' --at 500",
                      dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, testing::HasSubstr("before frame 500 was drawn"));
    // The failure must not leave a picture that could be taken for the frame asked for.
    EXPECT_FALSE(std::filesystem::exists(dir.file("shot.png")));
}

TEST(Binary, TheFirstRoomInAWindowFadesInTheMakersLine) {
    if (!xvfb_installed()) GTEST_SKIP() << clitest::kNoVirtualDisplay;
    constexpr engine::Color kIntroBackground = engine::kBlack;
    constexpr engine::Color kMakersLine = engine::Color::hex(0xFFFF00);
    // At 60 frames a second the fade starts about frame 60 and is complete about frame 80, so
    // frame 30 lies clearly before it and frame 120 clearly after.
    struct Case {
        int at;
        bool line_shown;
    };
    // The line starts to fade in after one second and is whole a third of a second later.
    for (Case c : {Case{30, false}, Case{120, true}}) {
        // Both cases run the same checks, so the trace tells which frame a failure belongs to.
        SCOPED_TRACE("frame " + std::to_string(c.at));
        platform::PngImage image;
        // --frames ends the run should the screenshot never be taken.
        ASSERT_NO_FATAL_FAILURE(screenshot_at(c.at, "--frames 150", kInAWindow, image));
        EXPECT_EQ(image.at(0, 0), kIntroBackground);
        EXPECT_EQ(image.at(1919, 1079), kIntroBackground);
        const std::size_t colours = distinct_colours(image);
        const Extent line = extent_of(image, kMakersLine);
        if (!c.line_shown) {
            // One colour in all, together with the black corners above, means the whole screen is
            // black.
            EXPECT_EQ(colours, 1u);
            EXPECT_TRUE(line.empty());
            continue;
        }
        // The letters' edges blend the yellow into the black.
        EXPECT_GT(colours, 10u);
        ASSERT_FALSE(line.empty());
        // The middle of a 1920 by 1080 screen is 960, 540. Dividing by 2.0 keeps the half pixel:
        // columns 700 to 1219 give 959.5.
        EXPECT_NEAR((line.left + line.right) / 2.0, 960, 4);
        EXPECT_NEAR((line.top + line.bottom) / 2.0, 540, 8);
        // A stray yellow speck in the middle would meet the centring checks, but not this width.
        EXPECT_GT(line.right - line.left, 200);
    }
}

TEST(Binary, WithoutHeadlessTheGamePlaysInAWindowFromTheFirstRoom) {
    if (!xvfb_installed()) GTEST_SKIP() << "xvfb-run is not installed (tools/setup.sh installs it)";
    TempDir dir;
    // Without a display the window cannot open; on the virtual one it opens and the game runs.
    auto r =
        run_game("--save-dir '" + dir.path.string() + "' --frames 20 --dump -", dir, kInAWindow);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto dump = nlohmann::json::parse(r.out);
    // The run is long enough to show frames passing with the window open, yet too short to leave
    // the intro.
    EXPECT_EQ(dump["frame"], 20);
    EXPECT_EQ(dump["room"], "rm_Intro");
    EXPECT_TRUE(std::filesystem::exists(dir.path / "save_one.ini"));
}

TEST(Binary, TheIntroBootsTheGameStateAndSavesIt) {
    TempDir dir;
    auto r = run_game(
        "--headless --room rm_Intro --frames 2 --save-dir '" + dir.path.string() + "' --dump -",
        dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const auto estado = nlohmann::json::parse(r.out)["estado"];
    EXPECT_EQ(estado["salvo_escolhindo"], "save_one");
    EXPECT_EQ(estado["personagem_selecionado"], nlohmann::json({0, 1, 2, 3}));
    EXPECT_EQ(estado["numero_fase_selecionada"], -1);

    // The file is read back with SimpleIni, not through the game, so the state in the dump and the
    // values on disk are checked separately.
    CSimpleIniA ini;
    ASSERT_EQ(ini.LoadFile((dir.path / "save_one.ini").c_str()), SI_OK);
    // Ties one entry of the save file to its place in the dumped state; both must hold `at_boot`.
    struct Saved {
        const char* section;
        const char* key;
        const char* field;  // where the game state holds it
        double at_boot;
    };
    // `field` is a JSON pointer: "/vidas/3/1" means estado["vidas"][3][1]. For the levels, the
    // first index is the level and the second the world, so "fase1" under Greenlands is
    // "/fase_bloqueada/1/0".
    const Saved saved[] = {
        {"Vidas", "Player0_0", "/vidas/0/0", 0},
        {"Vidas", "Player3_1", "/vidas/3/1", 3},
        {"Power_Ups", "Player1", "/power_up/1", -1},
        {"Moedas", "1", "/moedas/1", 0},
        {"Geral", "Idioma", "/lingua", 1},
        {"Geral", "Jogador Mapa X", "/jogador_mapa_x", 328},
        {"Geral", "Jogador Mapa Y", "/jogador_mapa_y", 264},
        {"Geral", "Mapa Atual", "/mundo_Atual", 0},
        {"Fases Greenlands", "fase0", "/fase_bloqueada/0/0", 0},
        {"Fases Greenlands", "fase1", "/fase_bloqueada/1/0", 1},
        {"Fases Criancas", "fase11", "/fase_bloqueada/11/4", 0},
    };
    for (const Saved& s : saved) {
        EXPECT_EQ(estado.at(nlohmann::json::json_pointer(s.field)), s.at_boot) << s.field;
        // NAN is the default for a missing key and equals nothing, itself included. An absent
        // entry therefore fails even where 0 is expected.
        EXPECT_EQ(ini.GetDoubleValue(s.section, s.key, NAN), s.at_boot)
            << "[" << s.section << "] " << s.key;
    }
}

}  // namespace
