#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_binary.hpp"

namespace {

using clitest::run_game;
using clitest::TempDir;

std::string headless(const TempDir& dir) {
    return "--headless --save-dir '" + dir.path.string() + "' ";
}

TEST(Binary, DumpsTheWorldAfterTheLastFrame) {
    TempDir dir;
    auto r = run_game(headless(dir) + "--room rm_Teste --frames 10 --dump -", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    auto dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_EQ(dump["room"], "rm_Teste");
    EXPECT_TRUE(dump["estado"].is_object());
    EXPECT_EQ(dump["estado"]["lingua"], 1);
    ASSERT_TRUE(dump["instances"].is_array());
    ASSERT_FALSE(dump["instances"].empty());
    for (const auto& inst : dump["instances"]) {
        for (const char* key :
             {"id", "type", "x", "y", "visible", "depth", "sprite", "frame", "alarm", "fields"})
            EXPECT_TRUE(inst.contains(key)) << key;
        EXPECT_EQ(inst["alarm"].size(), 12u);
    }
    EXPECT_TRUE(dump["sounds"].is_array());
    EXPECT_TRUE(dump["music"].contains("playing"));
}

TEST(Binary, SetChangesTheGameStateBeforeTheRoomStarts) {
    TempDir dir;
    auto r =
        run_game(headless(dir) +
                     "--room rm_Teste --frames 1 --set 'vidas[2][1]=5' --set "
                     "'fase_bloqueada[3][0]=0' --set 'fase_selecionada=rm_Fase_Ice_1' --dump -",
                 dir);
    ASSERT_EQ(r.code, 0) << r.err;
    auto e = nlohmann::json::parse(r.out)["estado"];
    EXPECT_EQ(e["vidas"][2][1], 5);
    EXPECT_EQ(e["fase_bloqueada"][3][0], 0);
    EXPECT_EQ(e["fase_selecionada"], 22);
}

TEST(Binary, SameSeedAndInputGiveTheSameDump) {
    TempDir dir;
    std::ofstream(dir.file("moves.txt"))
        << "0 key down D\n30 key down G\n40 key up G\n90 key up D\n";
    const std::string args = "--room rm_Teste --frames 120 --seed 7 --input '" +
                             dir.file("moves.txt") + "' --set 'jogador[0]=1' --dump -";
    TempDir a, b;
    auto first = run_game(headless(a) + args, a);
    auto second = run_game(headless(b) + args, b);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
}

TEST(Binary, BadArgumentsExitWithCodeTwoAndOneMessage) {
    TempDir dir;
    std::ofstream(dir.file("bad.txt")) << "0 key down A\n7 pad 0 wobble\n";
    struct Case {
        std::string args;
        std::string says;
    };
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
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Binary, ReplayChecksEveryCheckValueAndNamesTheFirstFrameThatDiffers) {
    TempDir dir;
    const std::string rec = dir.file("rec.txt");
    auto made = run_game(
        headless(dir) + "--room rm_Teste --frames 130 --seed 3 --record '" + rec + "'", dir);
    ASSERT_EQ(made.code, 0) << made.err;
    std::string text = clitest::slurp(rec);
    ASSERT_NE(text.find("60 check "), std::string::npos);
    ASSERT_NE(text.find("120 check "), std::string::npos);

    auto replayed = run_game("--headless --replay '" + rec + "'", dir);
    EXPECT_EQ(replayed.code, 0) << replayed.err;

    auto at = text.find("120 check ") + 10;
    text[at] = text[at] == '0' ? '1' : '0';
    std::ofstream(dir.file("tampered.txt")) << text;
    auto tampered = run_game("--headless --replay '" + dir.file("tampered.txt") + "'", dir);
    EXPECT_EQ(tampered.code, 1);
    EXPECT_NE(tampered.err.find("at frame 120"), std::string::npos) << tampered.err;
}

TEST(Binary, FirstStartWritesTheSaveFileIntoTheSaveDir) {
    TempDir dir;
    auto r = run_game(headless(dir) + "--frames 2", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "save_one.ini"));
}

TEST(Binary, ScreenshotShowsWhatWasDrawn) {
    TempDir dir;
    const std::string png = dir.file("shot.png");
    auto r = run_game(
        "--save-dir '" + dir.path.string() + "' --room rm_Teste --screenshot '" + png + "' --at 5",
        dir);
    ASSERT_EQ(r.code, 0) << r.err;
    std::string bytes = clitest::slurp(png);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

}  // namespace
