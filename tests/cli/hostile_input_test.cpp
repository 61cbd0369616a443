#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;
using clitest::run_game;
using clitest::TempDir;

// A file that should have been refused at once must not be waited on for ever either.
constexpr const char* kNoHang = "timeout 60";

std::string headless(const TempDir& dir) {
    return "--headless --save-dir '" + dir.path.string() + "' ";
}

std::string recording(const std::string& seed, const std::string& platform,
                      const std::string& body) {
    return "#! format 2\n#! game 0.1.0\n#! room rm_Teste\n#! seed " + seed + "\n#! platform " +
           platform + "\n" + body;
}

// Each is refused before the game starts, with one line naming the file or the argument
// and what was wrong.
TEST(HostileInput, FilesAndArgumentsThatCannotServeAreRefusedInOneLine) {
    TempDir dir;
    fs::create_directory(dir.path / "a_folder");
    ASSERT_EQ(::mkfifo(dir.file("a_fifo").c_str(), 0600), 0);
    std::ofstream(dir.file("bad_seed.rec")) << recording("x7", "desktop", "10 end\n");
    std::ofstream(dir.file("huge_seed.rec"))
        << recording("99999999999999999999", "desktop", "10 end\n");
    std::ofstream(dir.file("tablet.rec")) << recording("3", "tablet", "10 end\n");
    std::ofstream(dir.file("cut.rec"))
        << recording("3", "desktop", "0 key down 68\n60 check 00ff\n121 key up 68\n");
    struct Case {
        std::string args;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {"--room rm_Teste --input '" + dir.file("a_folder") + "'", 2,
         "a_folder: cannot be read: is a directory, not a regular file"},
        {"--room rm_Teste --input /dev/zero", 2,
         "/dev/zero: cannot be read: is a character device, not a regular file"},
        {"--room rm_Teste --input '" + dir.file("a_fifo") + "'", 2,
         "a_fifo: cannot be read: is a FIFO, not a regular file"},
        {"--replay /dev/zero", 2, "/dev/zero: cannot be read: is a character device"},
        {"--replay '" + dir.file("bad_seed.rec") + "'", 2,
         "bad_seed.rec: '#! seed' expects a whole number from 0 to 18446744073709551615, not "
         "'x7'"},
        {"--replay '" + dir.file("huge_seed.rec") + "'", 2,
         "huge_seed.rec: '#! seed' expects a whole number"},
        {"--replay '" + dir.file("tablet.rec") + "'", 2,
         "tablet.rec: '#! platform' expects desktop, phone or console, not 'tablet'"},
        {"--replay '" + dir.file("cut.rec") + "'", 1,
         "cut.rec: the recording stops without its 'end' line (cut short?); the last frame it "
         "holds is 121"},
        {"--save-dir '' --frames 1", 2, "--save-dir expects a folder, not an empty name"},
        {"--room rm_Teste --frames 1 --set 'vidas[0]\n[1]=5'", 2,
         "--set 'vidas[0]\\n[1]=5': bad index in"},
    };
    for (const Case& c : cases) {
        auto r = run_game("--headless " + c.args, dir, kNoHang);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(fs::exists("save_one.ini"));
}

// A save that is a FIFO once hung the recorder, which copies the save into the recording's
// header: now the run plays from the boot state and leaves the FIFO where it is.
TEST(HostileInput, ARecordingBesideASaveThatIsAFifoPlaysFromTheBootState) {
    TempDir dir;
    const fs::path save = dir.path / "save_one.ini";
    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    const std::string rec = dir.file("run.rec");
    auto r = run_game(headless(dir) + "--frames 3 --record '" + rec + "'", dir, kNoHang);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "cerejeira: the save file " + save.string() +
                         " cannot be read (is a FIFO, not a regular file); it is left as it is, "
                         "and this run saves nothing\n");
    EXPECT_TRUE(fs::is_fifo(save));
    const std::string text = clitest::slurp(rec);
    EXPECT_EQ(text.find("save-line"), std::string::npos);
    EXPECT_NE(text.find("3 end\n"), std::string::npos);
}

// Backspace is a phone's pause key; its code, 8, was once written bare and read back as the
// digit key, so that the replay of a paused level failed.
TEST(HostileInput, AReplayOfBackspaceOnAPhonePlaysBackTheSame) {
    TempDir dir;
    std::ofstream(dir.file("moves.txt")) << "10 key down Backspace\n12 key up Backspace\n";
    const std::string rec = dir.file("run.rec");
    auto made = run_game(headless(dir) +
                             "--platform phone --room rm_Fase_GreenLands_1 --set 'jogador[0]=1' "
                             "--frames 70 --input '" +
                             dir.file("moves.txt") + "' --record '" + rec + "'",
                         dir);
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_NE(clitest::slurp(rec).find("10 key down 08\n"), std::string::npos);
    auto replayed = run_game("--headless --replay '" + rec + "'", dir);
    EXPECT_EQ(replayed.code, 0) << replayed.err;
}

}  // namespace
