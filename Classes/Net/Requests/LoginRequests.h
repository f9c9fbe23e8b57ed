#pragma once

#include "Net/Requests/Request.h"

/// SendMsg's builders for logging in and staying connected.
struct LoginBuilders {};

/// NetCtrl's operations that send them.
struct LoginRequests {};
