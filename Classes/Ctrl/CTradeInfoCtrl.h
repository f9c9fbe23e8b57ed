#pragma once

#include "Ctrl/CModuleBase.h"

/// The player's offers and purchases on the market.
class CTradeInfoCtrl : public CModuleBase {};
