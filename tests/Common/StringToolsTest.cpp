/*
 * Pins down the exact texts and values that the string helpers return, mostly as tables of an
 * input and its expected output. The tables run through expectTexts, and withDigits adapts
 * formatters that also take a digit count. The money formats look alike but differ in where they
 * switch to K, M, B or T, in whether they cut or round, and in whether the amount is in whole
 * units or hundredths, so each has its own table.
 */
#include "Common/StringTools.h"

#include "tests/support/StageTest.h"

namespace {

using Tools = StringTools;

// Amount has to be named by the caller, since it can't be deduced from nested braces. It also
// fixes the type that the formatter receives, which matters for limits such as INT64_MIN. A
// failure prints the amount that caused it.
template <class Amount>
void expectTexts(auto format, std::initializer_list<std::pair<Amount, const char*>> cases) {
    for (const auto& [amount, text] : cases) EXPECT_EQ(format(amount), text) << amount;
}

// Binds the digit count, so that a formatter with two parameters fits expectTexts. The lambda
// copies both captures because it outlives this call.
auto withDigits(auto format, int digits) {
    return [=](auto amount) { return format(amount, digits); };
}

TEST(StringToolsTest, GroupsThousands) {
    expectTexts<int64_t>(
        Tools::charFormatMoney,
        {{0, "0"}, {999, "999"}, {1000, "1,000"}, {-100000, "-100,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"}});
    // Small fractions are rounded to two places, so 99.999 becomes 100.00, but 1234567.89 loses
    // its fraction. From 1e10 to 1e11 the text changes from plain digits to thousands: 1e11 / 1000
    // is 100,000,000K.
    expectTexts<double>(Tools::moneyFormat, {{3.14159, "3.14"},
                                             {99.999, "100.00"},
                                             {100, "100"},
                                             {1234567.89, "1,234,567"},
                                             {1e10, "10,000,000,000"},
                                             {1e11, "100,000,000K"},
                                             {123456789012345, "123,456,789M"}});
    // With four digits, 9999 is still written out and 10000 turns into 10K. The quotient is cut,
    // not rounded: 9876543210 / 1e6 gives 9,876M. The groups lose their comma at T, and ten
    // quadrillion is out of range and gives 0.
    expectTexts<int64_t>(withDigits(Tools::moneyFormatByNum, 4), {{9999, "9,999"},
                                                                  {10000, "10K"},
                                                                  {1234567, "1,234K"},
                                                                  {9876543210, "9,876M"},
                                                                  {12345678901234, "12T"},
                                                                  {1234567890123456, "1234T"},
                                                                  {10'000'000'000'000'000, "0"}});
}

TEST(StringToolsTest, EachMoneyFormatHasItsOwnSteps) {
    expectTexts<const char*>(
        Tools::moneyRounding,
        {{"123", "123"}, {"1234", "1K"}, {"123456", "123K"}, {"1234567", "1M"}, {"1234567890123456", "1234T"}});
    // The amount is in hundredths: 1234567 stands for 12345.67 and shows as 12K, and 1LL << 40 is
    // about 10.99 billion, cut to 10B.
    expectTexts<int64_t>(withDigits(Tools::convertNumToMoneyFormat, 4), {{5, "0.05"},
                                                                         {9999, "99.99"},
                                                                         {12345, "123"},
                                                                         {123456, "1234.56"},
                                                                         {1234567, "12K"},
                                                                         {12345678901, "123M"},
                                                                         {1LL << 40, "10B"}});
    // NaN and numbers far too large for the units fall back to 0.
    expectTexts<double>(withDigits(Tools::convertDoubleToMoneyFormat, 4),
                        {{99.5, "99.50"}, {1234567, "1234K"}, {1e300, "0"}, {NAN, "0"}});
    expectTexts<double>(withDigits(Tools::convertNumToMoneyFormatNoDecimal, 3),
                        {{9999.9, "9999"}, {10000, "10K"}, {1234567, "1M"}, {1e10, "10B"}});
    // Decimals are rounded here, unlike in the format above: 1999.9 is 1.9999 thousand and becomes
    // 2.00K, while 9999.9 stays 9999 there.
    expectTexts<double>(withDigits(Tools::convertNumToMoneyDecimalFormat, 3), {{999.9, "999"},
                                                                               {1004, "1K"},
                                                                               {1500, "1.50K"},
                                                                               {1999.9, "2.00K"},
                                                                               {123456, "123.46K"},
                                                                               {2000000, "2M"},
                                                                               {1e15, "0"}});
    // Hundredths again: 123456789 is 1234567.89, hence 1.23M. Negative amounts show as 0.
    expectTexts<int64_t>(Tools::convertPvpMoneyFormat, {{-5, "0"},
                                                        {105, "1.05"},
                                                        {99999, "999.99"},
                                                        {100000, "1,000"},
                                                        {123456789, "1.23M"},
                                                        {100'000'000'000, "1.00B"},
                                                        {INT64_MAX, "92233T"}});
}

TEST(StringToolsTest, ConvertsTimesPointsAndLists) {
    // 360125 seconds are 100 hours and 125 seconds, and the hours may pass 99. The countdown drops
    // whole hours, so 3725 shows just 02:05.
    EXPECT_EQ(Tools::converIntToTime(360125), "100:02:05");
    EXPECT_EQ(Tools::converIntToCountDown(3725), "02:05");
    // A single number serves as both coordinates.
    EXPECT_EQ(Tools::converCommaStringToPoint("5"), engine::Point(5, 5));
    EXPECT_EQ(Tools::converCommaStringToPointWithMoveDis("3.5,4", 1, -1), engine::Point(4.5, 3));
    EXPECT_EQ(Tools::splitString("a,b,", ","), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Tools::splitString("", ","), std::vector<std::string>{""});
}

TEST(StringToolsTest, PlainNumbersAreWrittenAsPrintfWould) {
    // The sign counts towards the width, so -5 is padded to -05, and a longer number is never cut.
    expectTexts<int>(Tools::converIntTo3Char, {{7, "007"}, {-5, "-05"}, {1234, "1234"}});
    expectTexts<int>(Tools::converIntTo4Char, {{7, "0007"}, {-5, "-005"}, {12345, "12345"}});
    expectTexts<int64_t>(Tools::converIntToString, {{-1, "-1"}, {INT64_MIN, "-9223372036854775808"}});
    expectTexts<double>(Tools::converFloatToString, {{2.5, "2.50"}, {-0.004, "-0.00"}, {1e6, "1000000.00"}});
    // Truncated towards zero, never rounded.
    expectTexts<double>(Tools::expFormat, {{1234567.99, "1,234,567"}, {-999.9, "-999"}, {0.5, "0"}});
    expectTexts<int64_t>(Tools::charFormatMoneyByLetter, {{0, ""}, {1234567, ""}});
    EXPECT_EQ(Tools::converDoubleTo2Decimals(3.14159), 3.14159);
}

TEST(StringToolsTest, ReadsTheLeadingNumberOfAText) {
    // Leading blanks, a sign and an exponent are accepted, reading stops at the first character
    // that doesn't fit, and a text without a number gives 0.
    const std::pair<const char*, float> cases[] = {{"", 0},   {"2.5", 2.5F}, {" -1.5e3 metres", -1500},
                                                   {"+7", 7}, {"abc", 0},    {".25", 0.25F}};
    for (const auto& [text, number] : cases) EXPECT_FLOAT_EQ(Tools::converStringToFloat(text), number) << text;
}

TEST(StringToolsTest, ReplacingAndTheConversionsThatChangeNothing) {
    std::string text = "a_b_c";
    Tools::replaceAllStringByNewStr(text, "_", " and ");
    EXPECT_EQ(text, "a and b and c");
    Tools::replaceAllStringByNewStr(text, "x", "y");
    EXPECT_EQ(text, "a and b and c");

    // Neither the multi-byte character nor the percent sign may be touched: the text is not a
    // format.
    EXPECT_EQ(Tools::convertStringToUTF8String("星 %s"), "星 %s");
    EXPECT_EQ(Tools::convertUTF8ToString("星 %s"), "星 %s");
    EXPECT_EQ(Tools::wchartToUtf8() + Tools::utf8ToWchar() + Tools::charToUtf8() + Tools::utf8ToChar(), 0);
}

}  // namespace
