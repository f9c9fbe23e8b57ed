/*
 * Formats numbers and money as text, and parses numbers, points and lists out of text. The money
 * formats differ in where the suffixes begin and in how many decimals remain, but those that take
 * a number choose the suffix through unitFor(). Apart from the two-decimal texts, amounts are cut
 * and not rounded. Splitting and replacing are passed on to QylUtils.
 */
#include "Common/StringTools.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "engine/core/Parse.h"

namespace {

struct Unit {
    int zeros;
    int64_t size;
    char suffix;
};

// Must stay in ascending order: unitFor() takes the first match, and moneyRounding() finds a unit
// by its index.
constexpr Unit kUnits[] = {{3, 1000, 'K'}, {6, 1'000'000, 'M'}, {9, 1'000'000'000, 'B'}, {12, 1'000'000'000'000, 'T'}};
constexpr const Unit& kLargestUnit = kUnits[3];

/// The first unit that leaves at most `digits` digits; null when none does.
const Unit* unitFor(double amount, int digits) {
    for (const Unit& unit : kUnits) {
        if (amount < std::pow(10.0, digits + unit.zeros)) return &unit;
    }
    return nullptr;
}

int64_t truncated(double value) {
    constexpr double kLimit = 9.2e18;  // just inside 64 bits
    // Casting a double that is NaN or out of range to an integer is undefined, and std::clamp()
    // would let NaN through, hence the separate test.
    return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

std::string whole(double value) { return std::to_string(truncated(value)); }

// Cuts the fraction: 12,999 with 4 digits gives "12K".
std::string wholeUnits(double amount, int digits) {
    const Unit* unit = unitFor(amount, digits);
    return unit ? whole(amount / unit->size) + unit->suffix : "0";
}

}  // namespace

std::string StringTools::converIntToString(int64_t value) { return std::to_string(value); }

std::string StringTools::converDoubleToString(double value) { return formatText("%.02f", value); }

std::string StringTools::converIntTo4Char(int value) { return formatText("%04d", value); }

std::string StringTools::converIntTo3Char(int value) { return formatText("%03d", value); }

std::string StringTools::converIntToTime(int seconds) {
    return formatText("%02d:%s", seconds / 3600, converIntToCountDown(seconds));
}

std::string StringTools::converIntToCountDown(int seconds) {
    // 7,325 seconds leaves 125 after the whole hours, which gives "02:05".
    return formatText("%02d:%02d", seconds % 3600 / 60, seconds % 60);
}

float StringTools::converStringToFloat(std::string_view text) { return engine::parseFloat(text); }

int StringTools::converStringToInt(std::string_view text) { return engine::parseInt(text); }

engine::Point StringTools::converCommaStringToPoint(std::string_view text) {
    // Without a comma, find() returns npos, and npos + 1 wraps to 0, so the second number is read
    // from the whole text again.
    return {engine::parseFloat(text), engine::parseFloat(text.substr(text.find(',') + 1))};
}

engine::Point StringTools::converCommaStringToPointWithMoveDis(std::string_view text, float dx, float dy) {
    return converCommaStringToPoint(text) + engine::Point(dx, dy);
}

void StringTools::replaceAllStringByNewStr(std::string& text, std::string_view from, std::string_view to) {
    QylUtils::ReplaceString(text, from, to);
}

std::vector<std::string> StringTools::splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // The added separator closes the last part like the others, so "a," is split as "a,," and its
    // empty end is kept.
    QylUtils::split(std::string(text).append(separator), separator, parts);
    return parts;
}

std::vector<int> StringTools::splitNumbers(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    QylUtils::split(text, separator, pieces);
    std::vector<int> numbers;
    numbers.reserve(pieces.size());
    for (const std::string& piece : pieces) numbers.push_back(engine::parseInt(piece));
    return numbers;
}

std::string StringTools::charFormatMoney(int64_t amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so an insertion doesn't shift the positions still to come. Stopping at
    // firstDigit keeps a comma from the front and from behind a minus sign: "-123456" becomes
    // "-123,456".
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string StringTools::expFormat(double amount) { return charFormatMoney(truncated(amount)); }

std::string StringTools::moneyRounding(std::string_view digits) {
    if (digits.size() <= 3) return std::string(digits);
    // Works on the length of the text alone. Seven digits give 6 / 3 = 2, the second unit, so
    // "1234567" becomes "1M". Texts too long for the table stay with T.
    const Unit& unit = kUnits[std::min((digits.size() - 1) / 3, std::size(kUnits)) - 1];
    return std::string(digits.substr(0, digits.size() - unit.zeros)) + unit.suffix;
}

std::string StringTools::moneyFormat(double amount) {
    // Suffixes begin only at 10^11 here; below that the whole amount is written out with commas.
    return amount < 100 ? converDoubleToString(amount) : moneyFormatByNum(truncated(amount), 11);
}

std::string StringTools::moneyFormatByNum(int64_t amount, int digits) {
    const auto value = static_cast<double>(amount);
    if (value < std::pow(10.0, digits)) return charFormatMoney(amount);
    const Unit* unit = unitFor(value, digits);
    // Counts of T are written without commas: 5 * 10^15 with 4 digits gives "5000T".
    if (!unit || unit == &kLargestUnit) return wholeUnits(value, digits);
    // 1,234,567 with 4 digits is below 10^7, so it is counted in K and gives "1,234K".
    return charFormatMoney(amount / unit->size) + unit->suffix;
}

std::string StringTools::convertNumToMoneyFormat(int64_t hundredths, int digits) {
    return convertDoubleToMoneyFormat(static_cast<float>(hundredths) / 100, digits);
}

std::string StringTools::convertDoubleToMoneyFormat(double amount, int digits) {
    if (amount < 1000) return amount < 100 ? converDoubleToString(amount) : whole(amount);
    return amount < std::pow(10.0, digits) ? converDoubleToString(amount) : wholeUnits(amount, digits);
}

std::string StringTools::convertNumToMoneyFormatNoDecimal(double amount, int digits) {
    // The switch to suffixes is fixed at 10,000; `digits` only decides which suffix is used from
    // there on.
    return amount < 10'000 ? whole(amount) : wholeUnits(amount, digits);
}

std::string StringTools::convertNumToMoneyDecimalFormat(double amount, int digits) {
    if (amount < 1000) return whole(amount);
    const Unit* unit = unitFor(amount, digits);
    if (!unit) return "0";
    const double count = amount / unit->size;
    // Decimals appear only if the first two aren't both zero: 1,500 gives "1.50K", but 1,004 gives
    // "1K".
    return (truncated(count * 100) % 100 == 0 ? whole(count) : converDoubleToString(count)) + unit->suffix;
}

std::string StringTools::convertPvpMoneyFormat(int64_t hundredths) {
    if (hundredths < 0) return "0";
    const int64_t amount = hundredths / 100;
    if (amount < 1000) return formatText("%d.%02d", amount, hundredths % 100);
    if (amount < 1'000'000) return charFormatMoney(amount);
    const auto value = static_cast<double>(amount);
    // The amount is at least a million here, and K ends at 10^6 with 3 digits, so M is the
    // smallest unit possible. From 10^15 on there is no unit, and the line below counts whole T.
    if (const Unit* unit = unitFor(value, 3)) return converDoubleToString(value / unit->size) + unit->suffix;
    return std::to_string(amount / kLargestUnit.size) + kLargestUnit.suffix;
}
