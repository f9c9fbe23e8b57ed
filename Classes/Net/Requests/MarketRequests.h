#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for rankings, trading and territory.
struct MarketBuilders {};

/// NetCtrl's operations that send them.
struct MarketRequests {};
