/*
 * Gives the system's time in microseconds, or a held time between freeze() and thaw().
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace engine::clock {
namespace {

std::atomic<bool> frozen;
std::atomic<Duration::rep> frozenTime;

}  // namespace

TimePoint now() {
    if (frozen) return TimePoint(Duration(frozenTime));
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

int64_t seconds() { return std::chrono::floor<std::chrono::seconds>(now()).time_since_epoch().count(); }

void freeze(TimePoint time) {
    // The time is stored before the flag, so a thread that sees the clock newly frozen does not
    // read an older time.
    frozenTime = time.time_since_epoch().count();
    frozen = true;
}

void advance(Duration by) { frozenTime += by.count(); }

void thaw() { frozen = false; }

}  // namespace engine::clock
