/*
 * Tables of input and expected text are run through the string helpers: counts, times, splitting,
 * trimming, encodings, colours and number bases. Many helpers change their argument in place, so
 * the loops work on copies and often check both the result and the changed text. The cases lean on
 * the edges, such as empty input, missing or doubled separators and broken characters. The last
 * test needs the stage's frozen clock, on which the random seed depends.
 */
#include <set>

#include "Common/QylUtils.h"
#include "tests/support/StageTest.h"

using namespace std::literals;

namespace {

using Pieces = std::vector<std::string>;

// One decimal is kept and the rest cut: 999999 is 999.9K and not 1000K. A zero decimal goes, so
// 1050 is 1K. Negative counts stay as they are, and 4294967295 needs more than 32 signed bits.
TEST(QylUtilsTextTest, CountsAreCutNeverRounded) {
    const std::pair<int64_t, const char*> cases[] = {{-1500, "-1500"},   {999, "999"},        {1000, "1K"},
                                                     {1050, "1K"},       {1234, "1.2K"},      {123456, "123.4K"},
                                                     {999999, "999.9K"}, {1000000, "1M"},     {1999999, "1.9M"},
                                                     {2000000000, "2B"}, {UINT32_MAX, "4.2B"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(QylUtils::GetCountString(count), text);
        EXPECT_EQ(QylUtils::NormalCountString(std::to_string(count)), text);
    }
    // The flag set to false gives the unit in lower case.
    EXPECT_EQ(QylUtils::GetCountString(12345, false), "12.3k");
}

// Zeros go from the end of the decimals only, so 30 and 100 keep theirs and 1.05 its inner one.
// 0.001 is 0.00 at two decimals and ends up as "0".
TEST(QylUtilsTextTest, OnlyDecimalZerosAreDropped) {
    const std::tuple<double, int, const char*> cases[] = {
        {2.5, 2, "2.5"}, {30, 2, "30"}, {1.05, 2, "1.05"}, {100, 0, "100"}, {0.001, 2, "0"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(QylUtils::GetFloatCountString(value, decimals), text);
}

// Time below zero shows as zero. From 86400 seconds on, days and hours take over: 90000 is one day
// and 3600 seconds, hence "1D 01H".
TEST(QylUtilsTextTest, Countdowns) {
    const std::pair<int, const char*> cases[] = {{-5, "00:00:00"},   {59, "00:00:59"},    {3599, "00:59:59"},
                                                 {3600, "01:00:00"}, {86399, "23:59:59"}, {86400, "1D 00H"},
                                                 {90000, "1D 01H"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(QylUtils::GetTimeFormat(std::to_string(seconds)), text);
    // 3725 is one hour, two minutes and five seconds; the seconds are dropped.
    EXPECT_EQ(QylUtils::GetTimeFormatHM(3725), "01:02");
}

TEST(QylUtilsTextTest, Splitting) {
    // split() keeps empty parts, except for one after the last separator. stringToList() also
    // lists the separators and puts a space for an empty part. An empty separator leaves the text
    // in one piece.
    const std::tuple<const char*, const char*, Pieces, Pieces> cases[] = {
        {"a,,b,", ",", {"a", "", "b"}, {"a", ",", " ", ",", "b", ","}},
        {"<>a", "<>", {"", "a"}, {" ", "<>", "a"}},
        {"", ",", {}, {}},
        {"ab", "", {"ab"}, {"ab"}},
    };
    for (const auto& [text, separator, parts, partsAndSeparators] : cases) {
        Pieces split, list;
        QylUtils::split(text, separator, split);
        QylUtils::stringToList(text, separator, list);
        EXPECT_EQ(split, parts);
        EXPECT_EQ(list, partsAndSeparators);
    }

    // Each call takes the head and its separator off `rest`. The last piece has no separator and
    // still counts; after it the call returns false and the loop ends.
    std::string rest = "12||56", head;
    Pieces heads;
    while (QylUtils::divideStringByArg(rest, '|', head)) heads.push_back(head);
    EXPECT_EQ(heads, (Pieces{"12", "", "56"}));
}

TEST(QylUtilsTextTest, APairInBraces) {
    // Accepted parts are added behind what the list holds, and text before the brace is ignored.
    // Braces without exactly two filled parts empty the list, while text without one proper pair
    // of braces leaves it alone.
    const std::tuple<const char*, bool, Pieces> cases[] = {{"x{3,4}", true, {"old", "3", "4"}},
                                                           {"{3,}", false, {}},
                                                           {"{1,2,3}", false, {}},
                                                           {"3,4", false, {"old"}},
                                                           {"}3,4{", false, {"old"}},
                                                           {"{{3,4}}", false, {"old"}}};
    for (const auto& [text, accepted, expected] : cases) {
        Pieces pieces{"old"};
        EXPECT_EQ(QylUtils::splitWithForm(text, pieces), accepted) << text;
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(QylUtilsTextTest, ReplacingReachesEveryOccurrenceAndEnds) {
    // In the third case the new text contains the old one, so the search has to go on behind each
    // replacement or it would never end. An empty search text changes nothing.
    const std::array<std::string, 4> cases[] = {{"a\r\nb", "\r\n", "<br/>", "a<br/>b"},
                                                {"aaab", "a", "", "b"},
                                                {"a'b'", "'", "\\'", "a\\'b\\'"},
                                                {"ab", "", "x", "ab"},
                                                {"ab", "c", "x", "ab"}};
    for (auto [text, from, to, expected] : cases) {
        // Worked out before the call, which changes `text` in place.
        const bool changes = text != expected;
        EXPECT_EQ(QylUtils::ReplaceString(text, from, to), changes);
        EXPECT_EQ(text, expected);
    }
}

TEST(QylUtilsTextTest, Trimming) {
    std::string text = "-- a\r\nb\t--";
    // The result has lost the dashes at both ends, but the argument only those at its end.
    EXPECT_EQ(QylUtils::trim(text, "-"), " a\r\nb\t");
    EXPECT_EQ(text, "-- a\r\nb\t");
    // With two arguments split() takes characters out of the text in place: after both calls the
    // dashes and the inner line break are gone, and the tab is left for rtrim().
    QylUtils::split(text, "-");
    QylUtils::split(text, nullptr);
    EXPECT_EQ(QylUtils::ltrim(text), "ab\t");
    EXPECT_EQ(QylUtils::rtrim(text), "ab");
    EXPECT_EQ(QylUtils::trim(text, "ab"), "");
}

TEST(QylUtilsTextTest, Encodings) {
    // Characters of one, two and three bytes, then the first two bytes of a three-byte one.
    std::string text = "aé星\xE6\x98";
    // The result is the number of bytes cut from the broken end: 2 at first, then 0, as the text
    // is whole.
    EXPECT_EQ(QylUtils::NormalUtf8String(text), 2);
    EXPECT_EQ(QylUtils::NormalUtf8String(text), 0);
    EXPECT_EQ(QylUtils::GetUtf8WorldLength(text), 3);
    // Stops at the zero, so the "x" is left out.
    EXPECT_EQ(QylUtils::getUTF8(u"aé星\0x"sv), text);
    EXPECT_EQ(QylUtils::getUTF8(u"星星"), "星星");
    // Two of these characters would fill 6 bytes exactly, yet only one comes out, and it comes out
    // whole.
    EXPECT_EQ(QylUtils::UCS2LEToUTF8(u"星星", 6), "星");
    // A wide character above 255 gives its two bytes, high one first: 0x4142 becomes "AB". The
    // count of 2 leaves out the "z".
    EXPECT_EQ(QylUtils::wcharToChar(L"a\x4142z", 2), "aAB");
    // Each byte becomes one wide character and the zero is skipped. The 9 is more than the 4 bytes
    // there are, and reading stops at their end.
    EXPECT_EQ(QylUtils::charToWchar("a\0\xE9z"sv, 9), L"aéz");
}

TEST(QylUtilsTextTest, ColoursAndFonts) {
    // Each pair of digits is read up to the first bad one: "1G" is 1 and "zz" is 0. A short text
    // gives what it has, so "#FF8" ends in 8 and 0.
    const std::pair<const char*, engine::Color> cases[] = {
        {"#FF80a0", {255, 128, 160}}, {"#1Gzz0F", {1, 0, 15}}, {"#FF8", {255, 8, 0}}, {"", kBlack}};
    for (const auto& [text, color] : cases) EXPECT_EQ(QylUtils::GetTextColor(text), color) << text;
    // The "%d" has to come through as it is, so the text cannot be used as a format.
    EXPECT_EQ(QylUtils::addColorTag("5%d", {255, 10, 0}), "<font color='#FF0A00'>5%d</font>");

    for (auto [name, file] : {std::pair{"grammara"s, "MagistralC.ttf"},
                              {"Bank Gothic Light BT", "Bank Gothic Light BT.ttf"},
                              {"Arial", "Arial"}}) {
        QylUtils::NormalFontName(name);
        EXPECT_EQ(name, file);
    }
}

TEST(QylUtilsTextTest, NumbersInABaseAndCaseFolding) {
    // Base 16 shows a negative number as its 32 bits. Bases other than 10 and 16, such as 8 and 0
    // here, give an empty text.
    const std::tuple<int, int, const char*> numbers[] = {{255, 10, "255"},       {-7, 10, "-7"}, {255, 16, "0xFF"},
                                                         {-1, 16, "0xFFFFFFFF"}, {255, 8, ""},   {255, 0, ""}};
    for (const auto& [value, base, text] : numbers) EXPECT_EQ(QylUtils::intToString(value, base), text) << base;

    // Only ASCII letters are folded: the two bytes of the capital É stay.
    EXPECT_EQ(QylUtils::toLowerCase("MiXeD 42 \xC3\x89"), "mixed 42 \xC3\x89");
    EXPECT_EQ(QylUtils::strCompare("Orion", "oRION"), 0);
    EXPECT_LT(QylUtils::strCompare("alpha", "Beta"), 0);
    EXPECT_GT(QylUtils::strCompare("beta", "ALPHA"), 0);
    EXPECT_LT(QylUtils::strCompare("ab", "abc"), 0);
    // As strcasecmp, bytes above 127 count as large.
    EXPECT_GT(QylUtils::strCompare("\xC3", "z"), 0);
}

using QylUtilsChanceTest = StageTest;

TEST_F(QylUtilsChanceTest, UnderAFrozenClockDrawsVaryYetRepeatFromTheSeed) {
    const auto draws = [] {
        // Seeds anew each time. While the clock stands still the seed is the same, so the same
        // numbers follow.
        QylUtils::seedRand();
        std::vector<int> numbers(100);
        // The bounds may come in either order and the upper one is left out, so the draws run from
        // 0 to 3.
        for (int& number : numbers) number = QylUtils::randomBetweenInt(4, 0);
        return numbers;
    };
    const auto first = draws();
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{0, 1, 2, 3}));
    EXPECT_EQ(draws(), first);
    // Moves the clock on, which gives the next draws another seed.
    frames();
    EXPECT_NE(draws(), first);
    EXPECT_EQ(QylUtils::randomBetweenInt(5, 5), 5);
}

}  // namespace
