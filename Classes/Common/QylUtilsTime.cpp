/*
 * Turns Unix times and lengths of time into text, and draws the game's random numbers. The
 * functions that show a date go through localTime(), which applies the device's time zone, and
 * they give an empty text when it can't convert the time. The functions for lengths of time use
 * plain division and treat a negative length as zero.
 */
#include <ctime>
#include <optional>

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"

namespace {

constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// localtime_r() returns null when the year doesn't fit its field, and that becomes an empty
// optional.
std::optional<std::tm> localTime(int64_t time) {
    const std::time_t seconds = time;
    std::tm date{};
    return localtime_r(&seconds, &date) ? std::optional(date) : std::nullopt;
}

}  // namespace

std::string QylUtils::GetTimeFormat(std::string_view seconds) { return GetTimeFormat(engine::parseInt(seconds)); }

std::string QylUtils::GetTimeFormatP(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 90,000 seconds is one day and one hour and gives "1D 01H"; 3,661 seconds falls through and
    // gives "01:01:01".
    if (seconds >= kDay) return formatText("%dD %02dH", seconds / kDay, seconds % kDay / kHour);
    return formatText("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

// Hours don't wrap into days, so 90,000 seconds gives "25:00". Leftover seconds are dropped.
std::string QylUtils::GetTimeFormatHM(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return formatText("%02d:%02d", seconds / kHour, seconds % kHour / kMinute);
}

std::string QylUtils::getTimeStr(int64_t time) {
    return GetCurrentLanguage() == Language::Chinese ? getChineseTime(time) : getEnglishTime(time);
}

std::string QylUtils::getChineseTime(int64_t time) {
    const auto date = localTime(time);
    if (!date) return "";
    // The localized format has to take month, day, hour and minute in this order. tm_mon counts
    // from 0.
    return formatText(LocalizedString("TimeText1"), date->tm_mon + 1, date->tm_mday, date->tm_hour, date->tm_min);
}

std::string QylUtils::getEnglishTime(int64_t time) {
    const auto date = localTime(time);
    if (!date) return "";
    return formatText("%s %d, %02d:%02d", getEnglisgMonName(date->tm_mon + 1), date->tm_mday, date->tm_hour,
                      date->tm_min);
}

std::string QylUtils::getEnglisgMonName(int month) {
    static constexpr const char* kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= std::ssize(kNames) ? kNames[month - 1] : "";
}

std::string QylUtils::getFormatTime(int64_t time, std::string_view format) {
    const auto date = localTime(time);
    if (!date) return "";
    char text[100];
    // strftime() returns 0 when the result doesn't fit the buffer, so such a text comes back
    // empty.
    return {text, std::strftime(text, sizeof text, std::string(format).c_str(), &*date)};
}

void QylUtils::seedRand() {
    const auto now = engine::clock::now().time_since_epoch();
    const std::chrono::seconds second(1);
    // Dividing the durations gives whole seconds; adding the ticks left over lets starts within
    // one second differ.
    engine::random::seed(static_cast<uint32_t>(now / second + (now % second).count()));
}

int QylUtils::getRand() { return engine::random::next(); }

// No new seed for each draw: all draws within one tick of the clock would be the same.
int QylUtils::randomBetweenInt(int a, int b) {
    return a == b ? a : static_cast<int>(b + getRand() % std::abs(int64_t{a} - b));
}
