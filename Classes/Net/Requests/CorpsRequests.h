#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for corps.
struct CorpsBuilders {};

/// NetCtrl's operations that send them.
struct CorpsRequests {};
