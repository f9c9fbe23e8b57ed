#pragma once

#include <chrono>

/// The time of day, which tests can take over. Safe on any thread.
namespace engine::clock {

using Duration = std::chrono::microseconds;
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Duration>;

TimePoint now();

/// Whole seconds since 1970.
int64_t seconds();

/// Stops the clock at `time`. From then on only advance() moves it.
void freeze(TimePoint time);
void advance(Duration by);

/// Follows the system's clock again.
void thaw();

}  // namespace engine::clock
