#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for the galaxy map, the radar and fleet jumps.
struct GalaxyBuilders {};

/// NetCtrl's operations that send them.
struct GalaxyRequests {};
