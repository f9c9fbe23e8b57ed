#pragma once

#include <cstdint>

/// In mall points, for so many units of any mix of metal, He3 and gold. Any at all cost at least 1.
int resourcePrice(uint64_t units);

/// In mall points or vouchers, for finishing a timer at once: 1 for each ten minutes that have begun.
int speedUpPrice(int seconds);
