/*
 * Checks the small numbers platform::DeviceNumbers gives to devices with arbitrary ids: take
 * assigns or repeats one, find looks it up and release frees it. The constructor argument sets how
 * many can be held at once.
 */
#include "platform/sdl/device_numbers.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DeviceNumbers, NumbersFromZeroInConnectionOrder) {
    platform::DeviceNumbers numbers(4);
    EXPECT_EQ(numbers.take(812), 0);
    EXPECT_EQ(numbers.take(17), 1);
    EXPECT_EQ(numbers.take(400), 2);
    EXPECT_EQ(numbers.find(17), 1);
}

TEST(DeviceNumbers, AFreedNumberGoesToTheNextArrival) {
    platform::DeviceNumbers numbers(4);
    numbers.take(1);
    numbers.take(2);
    numbers.take(3);
    EXPECT_EQ(numbers.release(2), 1);
    EXPECT_EQ(numbers.find(2), std::nullopt);
    EXPECT_EQ(numbers.take(9), 1);
    // Ids 1, 9 and 3 now hold 0, 1 and 2, so 3 is the lowest left.
    EXPECT_EQ(numbers.take(10), 3);
}

TEST(DeviceNumbers, ADeviceAnnouncedTwiceKeepsItsNumber) {
    platform::DeviceNumbers numbers(4);
    numbers.take(5);
    EXPECT_EQ(numbers.take(6), 1);
    EXPECT_EQ(numbers.take(6), 1);
    EXPECT_EQ(numbers.take(7), 2);
}

TEST(DeviceNumbers, NoNumberWhenAllAreTaken) {
    platform::DeviceNumbers numbers(2);
    numbers.take(1);
    numbers.take(2);
    EXPECT_EQ(numbers.take(3), std::nullopt);
    EXPECT_EQ(numbers.release(3), std::nullopt);
}

}  // namespace
