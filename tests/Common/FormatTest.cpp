#include "Common/Format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTest, FollowsPrintf) {
    EXPECT_EQ(formatText("%02d:%+d %5s|%-3s|%.2s %%", 7, 3, "ab", std::string("c"), "xyz"), "07:+3    ab|c  |xy %");
    EXPECT_EQ(formatText("%.02lf %0.1f %lld %llu", 1.005f, 2, INT64_MIN, UINT64_MAX),
              "1.00 2.0 -9223372036854775808 18446744073709551615");
    EXPECT_EQ(formatText("0x%X %d %c", -1, 4000000000u, 'a'), "0xFFFFFFFF 4000000000 a");
}

TEST(FormatTest, ShowsWhatDoesNotFitAsItIsWritten) {
    EXPECT_EQ(formatText("%s costs %d", 5, 6), "%s costs 6");
    EXPECT_EQ(formatText("%d and %s", "text"), "%d and %s");
    EXPECT_EQ(formatText("%n%*d 50% damage %d%", 1), "%n%*d 50% damage 1%");
    EXPECT_EQ(formatText("%999999999d", 1), "%999999999d");
    EXPECT_EQ(formatText("%s", "100%d"), "100%d");
}

}  // namespace
