/*
 * Checks that the engine's comparisons and truth test allow for floating-point rounding error.
 */
#include "engine/numbers.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, TenAdditionsOfATenthEqualOne) {
    double v = 0;
    for (int i = 0; i < 10; ++i) v += 0.1;
    EXPECT_NE(v, 1.0);  // the plain comparison fails, which is why the rule exists
    EXPECT_TRUE(engine::num::eq(v, 1));
    EXPECT_TRUE(engine::num::ge(v, 1));
    EXPECT_FALSE(engine::num::lt(v, 1));
}

TEST(Numbers, FadeInTenthsEndsAfterTenSteps) {
    double fade = 0;
    int steps = 0;
    // A plain < would take an eleventh step, because ten additions leave fade just below 1.
    while (engine::num::lt(fade, 1)) {
        fade += 0.1;
        ++steps;
    }
    EXPECT_EQ(steps, 10);
}

TEST(Numbers, ConditionIsTrueAboveOneHalf) {
    struct Case {
        double v;
        bool truth;
    };
    // 0.5000000001 still counts as one half, while 0.51 is above it.
    for (Case c : {Case{0, false}, Case{0.5, false}, Case{0.5000000001, false}, Case{0.51, true},
                   Case{1, true}, Case{-1, false}})
        EXPECT_EQ(engine::num::truthy(c.v), c.truth) << c.v;
}

}  // namespace
