#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for commanders.
struct CommanderBuilders {};

/// NetCtrl's operations that send them.
struct CommanderRequests {};
