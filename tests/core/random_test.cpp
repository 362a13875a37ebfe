// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <vector>

namespace gradung {
namespace {

std::vector<int32_t> Draws(TRandom& random, int32_t bound, int n) {
    std::vector<int32_t> draws;
    for (int i = 0; i < n; ++i) {
        draws.push_back(random.Random(bound));
    }
    return draws;
}

TEST(Random, SameSeedRepeatsTheSequenceAndOtherSeedsDoNot) {
    TRandom a(42);
    TRandom b(42);
    TRandom c(43);
    const auto first = Draws(a, 1000, 50);
    EXPECT_EQ(first, Draws(b, 1000, 50));
    EXPECT_NE(first, Draws(c, 1000, 50));

    a.Seed(42); // reseeding starts over
    EXPECT_EQ(first, Draws(a, 1000, 50));
}

TEST(Random, NoBoundGivesZero) {
    TRandom random(1);
    for (int32_t bound : {1, 0, -1, std::numeric_limits<int32_t>::min()}) {
        EXPECT_EQ(random.Random(bound), 0) << bound;
    }
}

class RandomBoundTest : public testing::TestWithParam<int32_t> {};

// With a fixed seed the outcome is fixed, so this cannot fail by chance; it catches a value
// that is never drawn, one that is drawn too often, and draws outside the range.
TEST_P(RandomBoundTest, DrawsEveryValueBelowTheBoundEvenly) {
    const int32_t bound = GetParam();
    const int perValue = 2000;
    TRandom random(0); // seed 0 must work as well as any other
    std::vector<int> counts(static_cast<size_t>(bound));
    for (int i = 0; i < bound * perValue; ++i) {
        const int32_t value = random.Random(bound);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, bound);
        ++counts[static_cast<size_t>(value)];
    }
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += double(count - perValue) * (count - perValue) / perValue;
    }
    // Far above the 99.9 % point of the chi-square distribution for these degrees of freedom.
    EXPECT_LT(chiSquare, 2.0 * bound + 30) << "bound " << bound;
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomBoundTest, testing::Values(2, 3, 7, 8, 10, 37));

TEST(Random, LargestBoundStaysInRange) {
    TRandom random(7);
    const int32_t bound = std::numeric_limits<int32_t>::max();
    int32_t highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = random.Random(bound);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, bound);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest, bound / 2); // the upper half is reached
}

TEST(TickCount, CountsMilliseconds) {
    const uint64_t before = TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const uint64_t elapsed = TickCount() - before;
    EXPECT_GE(elapsed, 50u);
    EXPECT_LT(elapsed, 40000u); // microseconds would exceed this
}

} // namespace
} // namespace gradung
