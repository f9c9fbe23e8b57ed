#pragma once

#include <cstddef>

/// Counts this thread's calls of `new` since the counter was made. What C libraries and the graphics
/// driver get from malloc is not ours and is left out. Under a sanitizer it sees only the code that is
/// linked into the test program itself; in other builds, shared libraries too.
class AllocationCounter {
public:
    size_t count() const { return total() - start_; }

private:
    static size_t total();

    size_t start_ = total();
};
