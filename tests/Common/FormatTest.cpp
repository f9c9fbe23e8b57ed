/*
 * Compares formatText with printf, and then pins down where it differs: an argument that does not
 * fit its placeholder leaves the placeholder in the text.
 */
#include "Common/Format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FormatTest, FollowsPrintf) {
    EXPECT_EQ(formatText("%02d:%+d %5s|%-3s|%.2s %%", 7, 3, "ab", std::string("c"), "xyz"), "07:+3    ab|c  |xy %");
    // As a float, 1.005 is slightly below that value, hence 1.00.
    EXPECT_EQ(formatText("%.02lf %0.1f %lld %llu", 1.005f, 2, INT64_MIN, UINT64_MAX),
              "1.00 2.0 -9223372036854775808 18446744073709551615");
    EXPECT_EQ(formatText("0x%X %d %c", -1, 4000000000u, 'a'), "0xFFFFFFFF 4000000000 a");
}

TEST(FormatTest, ShowsWhatDoesNotFitAsItIsWritten) {
    // The 5 does not fit %s but is used up all the same, so %d gets the 6.
    EXPECT_EQ(formatText("%s costs %d", 5, 6), "%s costs 6");
    EXPECT_EQ(formatText("%d and %s", "text"), "%d and %s");
    // A percent sign followed by a space starts no placeholder, so the 1 goes to the %d after
    // "damage".
    EXPECT_EQ(formatText("%n%*d 50% damage %d%", 1), "%n%*d 50% damage 1%");
    EXPECT_EQ(formatText("%999999999d", 1), "%999999999d");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(formatText("%s", "100%d"), "100%d");
    // A format read from a file that gets no argument at all still loses only its doubled percent signs.
    EXPECT_EQ(formatText("100%% sure, %d left, %s"), "100% sure, %d left, %s");
}

TEST(FormatTest, AgreesWithTheCLibraryOnEveryMixOfFlags) {
    const auto compare = [](std::string_view types, auto... values) {
        for (const char type : types) {
            for (const char* flags : {"", "-", "+", "0", "#", "-+0"}) {
                for (const char* size : {"", "1", "12", ".", ".3", "12.02", "256.256"}) {
                    const std::string format = std::string("<%") + flags + size + type + '>';
                    for (const auto value : {values...}) {
                        // Large enough for the longest case: 1.7e308 with 256 decimals takes 566
                        // characters.
                        char expected[1024];
                        std::snprintf(expected, sizeof expected, format.c_str(), value);
                        ASSERT_EQ(formatText(format, value), expected) << format;
                    }
                }
            }
        }
    };
    compare("diuxXo", 0, 7, -7, INT32_MIN, INT32_MAX);
    compare("diuxXo", 0u, 7u);
    compare("feEgG", 0.0, -1.5, 1e-9, 1.7e308, HUGE_VAL);
    compare("s", "", "a longer text than twelve");
    compare("c", 'a');
}

TEST(FormatTest, TakesEnumsWideNumbersAndLongTexts) {
    enum class Kind : uint8_t { Mine = 200 };
    // The enum prints as its number, and the wide value is not cut to 32 bits by %u.
    EXPECT_EQ(formatText("%d %u", Kind::Mine, int64_t{5'000'000'000}), "200 5000000000");
    EXPECT_EQ(formatText("%s!", std::string(5000, 'x')), std::string(5000, 'x') + '!');
}

}  // namespace
