#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

/// Numbers as texts and back, and the formats of money. For the short counts that most screens
/// show, see QylUtils::GetCountString().
class StringTools {
public:
    StringTools() = delete;

    static std::string converIntToString(int64_t value);
    /// Both round to two decimals.
    static std::string converDoubleToString(double value);
    static std::string converFloatToString(double value) { return converDoubleToString(value); }
    static std::string converIntTo4Char(int value);
    static std::string converIntTo3Char(int value);
    /// "100:02:05".
    static std::string converIntToTime(int seconds);
    /// "02:05": whole hours are dropped.
    static std::string converIntToCountDown(int seconds);

    static float converStringToFloat(std::string_view text);
    static int converStringToInt(std::string_view text);
    /// "x,y"; a lone number is both.
    static engine::Point converCommaStringToPoint(std::string_view text);
    static engine::Point converCommaStringToPointWithMoveDis(std::string_view text, float dx, float dy);

    static void replaceAllStringByNewStr(std::string& text, std::string_view from, std::string_view to);
    /// Keeps every empty part, so there is always one more part than there are separators.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separator);
    /// The numbers of a list such as "3,5,8", as QylUtils::split cuts it; a piece that is no number gives 0.
    static std::vector<int> splitNumbers(std::string_view text, std::string_view separator);

    // All texts are UTF-8 already, so these have nothing to convert.

    static std::string convertStringToUTF8String(std::string_view text) { return std::string(text); }
    static std::string convertUTF8ToString(std::string_view text) { return std::string(text); }
    static int wchartToUtf8() { return 0; }
    static int utf8ToWchar() { return 0; }
    static int charToUtf8() { return 0; }
    static int utf8ToChar() { return 0; }

    // Money. The suffixes K, M, B and T begin at 10^digits, and an amount too large for T gives "0".

    /// "1,234,567".
    static std::string charFormatMoney(int64_t amount);
    static std::string expFormat(double amount);
    static std::string charFormatMoneyByLetter(int64_t /*amount*/) { return ""; }
    /// "123456" gives "123K".
    static std::string moneyRounding(std::string_view digits);
    /// Does not round.
    static double converDoubleTo2Decimals(double value) { return value * 100 / 100; }
    /// "3.14", "1,234,567", "123,456,789M".
    static std::string moneyFormat(double amount);
    /// "9,999", "1,234K".
    static std::string moneyFormatByNum(int64_t amount, int digits);
    /// "99.99", "123", "1234.56", "12K".
    static std::string convertNumToMoneyFormat(int64_t hundredths, int digits);
    static std::string convertDoubleToMoneyFormat(double amount, int digits);
    /// "9999", "10K".
    static std::string convertNumToMoneyFormatNoDecimal(double amount, int digits);
    /// "999", "1K", "1.50K".
    static std::string convertNumToMoneyDecimalFormat(double amount, int digits);
    /// "999.99", "123,456", "1.23M".
    static std::string convertPvpMoneyFormat(int64_t hundredths);
};
