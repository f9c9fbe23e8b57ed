#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations;

}  // namespace

size_t AllocationCounter::total() { return allocations; }

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer needs its own `new` and `new[]`, so the linker's --wrap leads our calls past the count.
extern "C" {

void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);

void* __wrap__Znwm(size_t size) {
    ++allocations;
    return __real__Znwm(size);
}

void* __wrap__Znam(size_t size) {
    ++allocations;
    return __real__Znam(size);
}

}  // extern "C"

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

#endif
