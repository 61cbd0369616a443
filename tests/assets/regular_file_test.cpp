/*
 * Checks the two bounded readers against real files in a temporary folder. read_regular_file gives
 * the whole text or refuses it, read_regular_start cuts it at the bound, and both report failure
 * as an empty optional plus a reason in `error`.
 */
#include "assets/regular_file.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "asset_test_support.hpp"

namespace {

using assettest::TempDir;

TEST(RegularFile, ReadsUpToItsBoundAndRefusesOneByteMore) {
    TempDir dir;
    struct Case {
        std::string text;
        std::size_t limit;
        bool read;
    };
    // The limit is inclusive: 70000 bytes pass a limit of 70000 and 70001 do not. An empty file
    // under limit 0 is a successful read of an empty string, not a failure.
    for (const Case& c : {Case{"", 0, true}, Case{"abc", 3, true}, Case{"abcd", 3, false},
                          Case{std::string(70000, 'x'), 70000, true},
                          Case{std::string(70001, 'x'), 70000, false}}) {
        std::string path = dir.write("f.txt", c.text);
        std::string error;
        auto text = assets::read_regular_file(path, c.limit, error);
        ASSERT_EQ(text.has_value(), c.read) << c.text.size() << " " << c.limit;
        if (c.read)
            EXPECT_EQ(*text, c.text);
        else
            EXPECT_EQ(error, "holds more than " + std::to_string(c.limit) +
                                 " bytes, far more than such a file needs");
    }
}

TEST(RegularFile, SaysWhatStandsInsteadOfAFile) {
    TempDir dir;
    // A plain blocking open of a FIFO for reading waits for a writer, and none ever comes here, so
    // the readers have to answer without waiting.
    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path("folder"));
    // The link is followed: the expected message names the device behind it, not the link.
    std::filesystem::create_symlink("/dev/zero", dir.path("zero"));
    struct Case {
        std::string path, error;
    };
    for (const Case& c : {Case{dir.path("fifo"), "is a FIFO, not a regular file"},
                          Case{dir.path("folder"), "is a directory, not a regular file"},
                          Case{dir.path("zero"), "is a character device, not a regular file"},
                          Case{dir.path("missing"), "No such file or directory"}}) {
        std::string error;
        EXPECT_FALSE(assets::read_regular_file(c.path, 1 << 20, error).has_value()) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        // Without this, the second comparison could pass on the text left by the first call.
        error.clear();
        EXPECT_FALSE(assets::read_regular_start(c.path, 16, error).has_value()) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
}

TEST(RegularFile, TheStartOfAFileIsItsFirstBytes) {
    TempDir dir;
    std::string path = dir.write("f.txt", "0123456789");
    std::string error;
    EXPECT_EQ(assets::read_regular_start(path, 4, error), "0123");
    // A bound past the end is no error here; the ten bytes there are come back.
    EXPECT_EQ(assets::read_regular_start(path, 40, error), "0123456789");
}

}  // namespace
