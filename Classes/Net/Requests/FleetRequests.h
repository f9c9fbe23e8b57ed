#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for fleets.
struct FleetBuilders {};

/// NetCtrl's operations that send them.
struct FleetRequests {};
