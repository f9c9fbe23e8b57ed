/*
 * Pins two price formulas that round up, so that each step begun costs its full point.
 */
#include <gtest/gtest.h>

#include <climits>

#include "UI/MainUI/Prices.h"

TEST(Prices, AnyShortfallCostsAWholePoint) {
    // Fits units * 83 / 1'000'000 rounded up: 12'048 gives 0.99998, so 1, and 12'049 gives
    // 1.00007, so 2.
    constexpr std::pair<uint64_t, int> kCases[] = {{0, 0},        {1, 1},          {12'048, 1},          {12'049, 2},
                                                   {600'000, 50}, {1'000'000, 83}, {1ull << 32, 356'483}};
    for (const auto& [units, price] : kCases) EXPECT_EQ(resourcePrice(units), price) << units;
}

TEST(Prices, EachTenMinutesBegunCostOnePoint) {
    constexpr std::pair<int, int> kCases[] = {
        {-5, 0}, {0, 0}, {1, 1}, {600, 1}, {601, 2}, {1200, 2}, {INT_MAX, 3'579'140}};
    for (const auto& [seconds, price] : kCases) EXPECT_EQ(speedUpPrice(seconds), price) << seconds;
}
