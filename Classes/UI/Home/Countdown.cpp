/*
 * Turns remaining seconds into text with its one or two largest units, and into a rounded-down
 * percentage of work done.
 */
#include "UI/Home/Countdown.h"

#include <algorithm>
#include <cmath>

#include "Common/Format.h"

std::string countdownText(int seconds) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    if (seconds < kMinute) return formatText("%d S", seconds);
    if (seconds < kHour) return formatText("%d M %d S", seconds / kMinute, seconds % kMinute);
    if (seconds < kDay) return formatText("%d H %d M", seconds / kHour, seconds % kHour / kMinute);
    return formatText("%d D %d H", seconds / kDay, seconds % kDay / kHour);
}

int countdownPercent(int totalSeconds, double secondsLeft) {
    if (totalSeconds <= 0) return 0;
    // Long work moves on in whole seconds: of 300 with 150.7 left, 150 count and the result is 50.
    if (totalSeconds > kLongestSmoothWork) secondsLeft = std::trunc(secondsLeft);
    return static_cast<int>(std::clamp((totalSeconds - secondsLeft) * 100 / totalSeconds, 0.0, 100.0));
}
