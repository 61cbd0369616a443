/*
 * Checks that a seed fixes the whole sequence and that integers and reals keep to their ranges.
 * Seeds are constants throughout, so the statistical checks give the same result on every run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.hpp"

namespace {

std::vector<std::uint64_t> first(std::uint64_t seed, int n) {
    engine::Random r(seed);
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(Random, SameSeedSameSequenceAnotherSeedAnother) {
    EXPECT_EQ(first(7, 100), first(7, 100));
    EXPECT_NE(first(7, 100), first(8, 100));
    // Seed 0 has a sequence of its own and is not treated as seed 1.
    EXPECT_NE(first(0, 100), first(1, 100));
}

TEST(Random, ReseedStartsTheSequenceAgain) {
    engine::Random r(42);
    // Taken before the first draw, so it describes the state that reseed must restore.
    const auto hash = r.state_hash();
    const auto a = r.next();
    r.next();
    EXPECT_NE(r.state_hash(), hash);
    r.reseed(42);
    EXPECT_EQ(r.state_hash(), hash);
    EXPECT_EQ(r.next(), a);
}

TEST(Random, TheSequenceIsFixedOnEveryPlatform) {
    // Recordings made on one machine are replayed on another: these numbers must not change.
    EXPECT_EQ(first(1, 3), (std::vector<std::uint64_t>{0xB3F2AF6D0FC710C5ull, 0x853B559647364CEAull,
                                                       0x92F89756082A4514ull}));
    engine::Random r(7);
    EXPECT_EQ((std::vector<int>{r.integer(9), r.integer(9), r.integer(9)}),
              (std::vector<int>{4, 4, 8}));
}

TEST(Random, IntegersCoverTheirWholeRangeBothEndsIncluded) {
    engine::Random r(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.integer_range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    // Equality also proves that no value is left out, which the two bounds checks alone would not.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(r.integer(0), 0);
    EXPECT_EQ(r.integer_range(4, 4), 4);
}

TEST(Random, RealsStayInTheirHalfOpenRange) {
    engine::Random r(9);
    // Each extreme starts at the opposite end, so the first draw replaces both.
    double low = 1, high = 0, sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double v = r.real(1);
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
        const double w = r.range(10, 20);
        ASSERT_GE(w, 10);
        ASSERT_LT(w, 20);
    }
    EXPECT_GE(low, 0);
    EXPECT_LT(high, 1);
    // The mean of 10000 uniform draws strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
