#pragma once

#include <cstdint>
#include <string>

/// In mall points, for so many units of any mix of metal, He3 and gold. Any at all cost at least 1.
int resourcePrice(uint64_t units);

/// In mall points or vouchers, for finishing a timer at once: 1 for each ten minutes that have begun.
int speedUpPrice(int seconds);

/// Puts the cost in the place of the first "%d". The rest, which may hold an item's name, stays as it is.
std::string withCost(std::string text, int64_t cost);
/// A cost in mall points behind their icon, as rich text.
std::string priceMarkup(int64_t cost);
