#pragma once

#include <cstdint>
#include <functional>

/// The one source of chance, which tests can seed or replace. Safe on any thread.
namespace engine::random {

void seed(uint32_t value);

/// Draws from `source` instead of the generator, whatever is seeded later; an empty one undoes this.
void replace(std::function<uint32_t()> source);

/// From 0 to 2^31 - 1.
int32_t next();

/// From 0 up to, but never reaching, 1.
float fraction();

float between(float low, float high);

}  // namespace engine::random
