#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for ship designs, ship building and blueprints.
struct ShipBuilders {};

/// NetCtrl's operations that send them.
struct ShipRequests {};
