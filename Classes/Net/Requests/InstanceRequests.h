#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for ship repair, instances and the league.
struct InstanceBuilders {};

/// NetCtrl's operations that send them.
struct InstanceRequests {};
