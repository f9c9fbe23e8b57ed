/*
 * Draws numbers from one shared Mersenne Twister, or from a replacement function while one is set.
 * Both sit behind one mutex, and fraction() and between() are built on next().
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

#include "engine/core/Object.h"

namespace engine::random {
namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
    std::function<uint32_t()> replacement;
};

}  // namespace

void seed(uint32_t value) {
    auto& source = service<Source>();
    const std::lock_guard lock(source.mutex);
    source.generator.seed(value);
}

void replace(std::function<uint32_t()> replacement) {
    auto& source = service<Source>();
    const std::lock_guard lock(source.mutex);
    source.replacement = std::move(replacement);
}

int32_t next() {
    auto& source = service<Source>();
    // The lock is held while the replacement runs, so a replacement must not call back into these
    // functions.
    const std::lock_guard lock(source.mutex);
    // Dropping the top bit keeps the signed result from being negative.
    return static_cast<int32_t>((source.replacement ? source.replacement() : source.generator()) & 0x7FFFFFFF);
}

// Only as many bits as a float holds are kept, so that rounding cannot reach 1.
float fraction() { return static_cast<float>(next() >> 7) / (1 << 24); }

float between(float low, float high) { return low + (high - low) * fraction(); }

}  // namespace engine::random
