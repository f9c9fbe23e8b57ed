#pragma once

#include "Net/Record.h"

/// What a speed-up or a purchase is paid with.
enum class Payment : int32_t { MallPoints = 0, Vouchers = 1 };

/// A galaxy's id is x * kGalaxySide + y.
inline constexpr int kGalaxySide = 420;

/// In place of an item's id.
inline constexpr int kNoItem = -1;
