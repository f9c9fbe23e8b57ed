#pragma once

#include <string>

/// "59 S", "1 M 0 S", "1 H 2 M" or "1 D 0 H".
std::string countdownText(int seconds);

/// Work that takes longer is shown in whole seconds.
inline constexpr int kLongestSmoothWork = 299;

/// How much of some work is done, from 0 to 100. Work without a length has made no progress.
int countdownPercent(int totalSeconds, double secondsLeft);
