/*
 * Records each event number handed to an instance's handler, then compares that list with what the
 * test fired, both for a live instance and a destroyed one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "test_world.hpp"

namespace {

struct T_Ouvinte : engine::Instance {
    std::vector<int> heard;
    void on_user(int event) override { heard.push_back(event); }
};
const engine::TypeDef<T_Ouvinte> ouvinte_def{"T_Ouvinte", ""};

TEST(UserEvents, SixteenEventsReachTheInstanceAndOthersAreIgnored) {
    enginetest::TestWorld tw;
    auto* o = tw.make<T_Ouvinte>(0, 0, tw.box32);
    // 15 and 16 straddle the upper limit, 0 and -1 the lower.
    for (int e : {0, 7, 15, 16, -1}) tw.world->fire_user_event(*o, e);
    EXPECT_EQ(o->heard, (std::vector<int>{0, 7, 15}));
}

TEST(UserEvents, ARemovedInstanceHearsNothing) {
    enginetest::TestWorld tw;
    auto* o = tw.make<T_Ouvinte>(0, 0, tw.box32);
    tw.world->destroy(*o);
    tw.world->fire_user_event(*o, 1);
    EXPECT_TRUE(o->heard.empty());
}

}  // namespace
