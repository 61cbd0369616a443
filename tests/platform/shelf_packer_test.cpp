/*
 * Checks the packer's placement order, its bounds and its refusals, using only the spots that
 * place() returns and the sizes asked for.
 */
#include "platform/sdl/shelf_packer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    int x, y, w, h;
};

// Strict comparisons let rectangles that merely share an edge pass as separate, as neighbours on a
// shelf do.
bool overlap(const Placed& a, const Placed& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ShelfPacker, FillsRowsLeftToRight) {
    platform::ShelfPacker packer(100, 100);
    auto a = packer.place(40, 30);
    auto b = packer.place(40, 20);
    // 80 + 40 exceeds 100, so this opens a new shelf at y 30, below the taller of the first two.
    auto c = packer.place(40, 30);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->y, 0);
    EXPECT_EQ(b->x, 40);
    EXPECT_EQ(b->y, 0);
    EXPECT_EQ(c->x, 0);
    EXPECT_EQ(c->y, 30);
}

TEST(ShelfPacker, NeverOverlapsAndStaysInsideThePage) {
    platform::ShelfPacker packer(256, 256);
    std::vector<Placed> placed;
    for (int i = 0; i < 200; ++i) {
        // Widths run from 5 to 64 and heights from 5 to 49; pieces that are refused are skipped.
        const int w = 5 + (i * 37) % 60, h = 5 + (i * 53) % 45;
        if (auto spot = packer.place(w, h)) placed.push_back({spot->x, spot->y, w, h});
    }
    ASSERT_GT(placed.size(), 20u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE(placed[i].x, 0);
        EXPECT_LE(placed[i].x + placed[i].w, 256);
        EXPECT_LE(placed[i].y + placed[i].h, 256);
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " and " << j;
    }
}

TEST(ShelfPacker, RefusesWhatCannotFit) {
    platform::ShelfPacker packer(64, 64);
    EXPECT_FALSE(packer.place(65, 10));
    EXPECT_FALSE(packer.place(0, 10));
    EXPECT_TRUE(packer.place(64, 40));
    // Only 24 rows remain, and this refusal must not use them up: the next piece fits exactly.
    EXPECT_FALSE(packer.place(64, 40));
    EXPECT_TRUE(packer.place(64, 24));
}

}  // namespace
