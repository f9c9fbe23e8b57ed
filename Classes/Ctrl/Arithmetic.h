#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Sums over numbers that a server sent, which may be anything.

/// The nearest value that fits `Number`. A fraction is cut towards zero, and NaN is 0.
template <std::integral Number = int32_t, class Wide>
constexpr Number saturated(Wide value) {
    static_assert(sizeof(Number) <= 4 && (std::is_floating_point_v<Wide> || std::is_signed_v<Wide>));
    using Limits = std::numeric_limits<Number>;
    if constexpr (std::is_floating_point_v<Wide>) {
        if (std::isnan(value)) return 0;
    }
    return static_cast<Number>(std::clamp<double>(static_cast<double>(value), Limits::min(), Limits::max()));
}

/// A stock with an amount added, wrapping at its own width as on the server.
template <std::integral Number>
constexpr Number increased(Number stock, int64_t amount) {
    return static_cast<Number>(static_cast<uint64_t>(stock) + static_cast<uint64_t>(amount));
}

/// A stock with an amount taken off, stopping at 0.
template <std::integral Number>
constexpr Number reduced(Number stock, int64_t amount) {
    return saturated<Number>(std::max<int64_t>(int64_t{stock} - amount, 0));
}
