/*
 * Runs one_line over a table: printable and UTF-8 text passes through, while each control byte
 * becomes a backslash escape.
 */
#include "assets/one_line.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OneLine, WritesOutEveryControlCharacterAndKeepsTheRest) {
    struct Case {
        std::string in, out;
    };
    // The explicit length 5 keeps the NUL and the x behind it.
    for (const Case& c : {Case{"plain text, é", "plain text, é"}, Case{"a\nb", "a\\nb"},
                          Case{"\t\r", "\\t\\r"}, Case{std::string("nul\0x", 5), "nul\\x00x"},
                          Case{"\x1b[31m\x7f", "\\x1b[31m\\x7f"}, Case{"", ""}})
        EXPECT_EQ(assets::one_line(c.in), c.out) << c.out;
}

}  // namespace
